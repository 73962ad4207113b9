/*
 * Starts the program and runs its one window. StartUp works out demo mode and language from the
 * file name and arguments, then checks that neither this program nor its sibling is running. Only
 * if that passes does InitInstance build the sheet and show it modally. The variant given to the
 * constructor is used throughout and must outlive the application object.
 */
#include "maintenance/WukeToolApp.h"

#include "kit/Language.h"
#include "kit/UiTexts.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "ui/SingleInstance.h"

namespace maintenance {

CWukeToolApp::CWukeToolApp(const Variant& variant) : variant_(variant) {}

CWukeToolApp::~CWukeToolApp() = default;

// Gives null when there is no current application or it is of another class.
CWukeToolApp* CWukeToolApp::Current() { return dynamic_cast<CWukeToolApp*>(ui::App::Current()); }

bool CWukeToolApp::StartUp() {
  if (executablePath_.empty()) executablePath_ = ExecutablePath();
  const std::u16string fileName = kit::LowerCaseFileName(executablePath_);
  // The arguments without the program's own path: a folder named "-demo" on the way to the
  // program is not a request.
  std::u16string arguments;
  for (size_t i = 1; i < Arguments().size(); ++i) arguments += Arguments()[i] + u' ';
  demo_ = kit::IsDemoRequested(fileName, arguments);
  language_ = kit::ChooseUiLanguage(fileName);
  // Set before the instance check, so that its error messages can use the chosen language and
  // title.
  kit::SetProgramTexts(*variant_.module(), language_, std::u16string(variant_.title));
  SetTitle(std::u16string(variant_.title));

  instanceCheck_ = kit::CheckSingleInstance(variant_.otherMutex, variant_.ownMutex, instanceLock_);
  switch (instanceCheck_) {
    case kit::InstanceCheck::Started: return true;
    case kit::InstanceCheck::OtherProgramRuns: kit::ShowErrorMessage(variant_.otherRunningString, 0); return false;
    case kit::InstanceCheck::AlreadyRunning: kit::ShowErrorMessage(variant_.ownRunningString, 0); return false;
    case kit::InstanceCheck::Failed: return false;
  }
  return false;
}

bool CWukeToolApp::InitInstance() {
  if (!StartUp()) return false;
  std::u16string caption;
  kit::LoadUiString(kCaptionString, caption);
  CWukeSheet sheet(*this, caption);
  SetMainWindow(&sheet);
  sheet.DoModal();
  // The sheet is a local object, so the main window pointer is cleared before it is destroyed.
  SetMainWindow(nullptr);
  // False after a normal run too: the modal sheet has already done all the work by then.
  return false;
}

}  // namespace maintenance
