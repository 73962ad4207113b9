/*
 * Starts the firmware update program and runs its one window. InitInstance first has StartUp
 * settle demo mode, language and texts and take the single-instance lock, then shows the sheet as
 * a modal dialog. It returns false on both paths, also after a normal run.
 */
#include "firmware/FirmUpApp.h"

#include "firmware/FirmUpSheet.h"
#include "firmware/ResourceIds.h"
#include "kit/Language.h"
#include "kit/StartUp.h"
#include "kit/UiTexts.h"
#include "ui/Messages.h"
#include "ui/Screen.h"
#include "ui/SingleInstance.h"
#include "ui_modules/FirmwareModule.h"

namespace firmware {

const ui::Module& Resources() { return FirmwareModule(); }

CZubFirmUpApp::CZubFirmUpApp() = default;
CZubFirmUpApp::~CZubFirmUpApp() = default;

CZubFirmUpApp* CZubFirmUpApp::Current() { return dynamic_cast<CZubFirmUpApp*>(ui::App::Current()); }

bool CZubFirmUpApp::IsCtrlShiftDown() { return ui::IsKeyDown(ui::VK_CONTROL) && ui::IsKeyDown(ui::VK_SHIFT); }

bool CZubFirmUpApp::StartUp() {
  if (executablePath_.empty()) executablePath_ = ExecutablePath();
  const std::u16string fileName = kit::LowerCaseFileName(executablePath_);
  // The arguments without the program's own path, whose folders never count.
  std::u16string arguments;
  for (size_t i = 1; i < Arguments().size(); ++i) arguments += Arguments()[i] + u' ';
  m_demoMode = kit::IsDemoRequested(fileName, arguments) ? 1 : 0;
  m_uiLanguage = kit::ChooseUiLanguage(fileName);
  kit::SetProgramTexts(Resources(), m_uiLanguage, kMessageTitle);
  SetTitle(kMessageTitle);

  // Taken after the texts are set, so the message about a running copy has its string and title.
  // The lock moves into a member on success, because a local one would be released on return and
  // let a second copy start.
  auto lock = std::make_unique<ui::SingleInstanceLock>(kInstanceName);
  if (lock->Failed()) return false;
  if (lock->AlreadyExisted()) {
    ShowErrorMessage(kAlreadyRunningString, 0);
    return false;
  }
  instanceLock_ = std::move(lock);
  return true;
}

bool CZubFirmUpApp::InitInstance() {
  if (!StartUp()) return false;
  CFirmUpSheet sheet(*this, kSheetCaption);
  SetMainWindow(&sheet);
  sheet.DoModal();
  SetMainWindow(nullptr);
  return false;
}

}  // namespace firmware
