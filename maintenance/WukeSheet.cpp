/*
 * Builds the wizard sheet and keeps the state that its pages share. The main page has index 0 and
 * the procedure pages follow from 1, in the order of the variant's template list. Flags record
 * which firing modes and heads are finished, and the getters hand out network settings and the
 * circulation schedule held by the sheet. Result codes of printer operations become messages in
 * one place, ShowPrinterError.
 */
#include "maintenance/WukeSheet.h"

#include "kit/AboutDlg.h"
#include "kit/SheetHelpers.h"
#include "kit/UiTexts.h"
#include "maintenance/ProcedurePages.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeToolApp.h"
#include "toolsregistry/ToolsRegistry.h"
#include "ui/Bitmap.h"
#include "ui/Messages.h"

namespace maintenance {

CWukeSheet::CWukeSheet(CWukeToolApp& app, std::u16string caption)
    : PropertySheet(std::move(caption)), app_(app), mainPage_(*this) {
  const Variant& variant = GetVariant();
  AddPage(mainPage_);
  for (int templateId : variant.pageTemplates) {
    // The variant's own factory is asked first; when there is none, or it returns null for this
    // template, the common MakeProcedurePage builds the page.
    std::unique_ptr<ui::PropertyPage> page = variant.makePage != nullptr ? variant.makePage(*this, templateId) : nullptr;
    procedurePages_.push_back(page != nullptr ? std::move(page) : MakeProcedurePage(*this, templateId));
    // The page is added by reference while procedurePages_ owns it. Growing the vector moves the
    // pointers, not the pages, so such a reference stays valid.
    AddPage(*procedurePages_.back());
  }
  SetIcon(*variant.module(), kProgramIcon);
  SetWizardMode();
  std::u16string aboutItem;
  kit::LoadUiString(kAboutMenuString, aboutItem);
  kit::AppendAboutItem(*this, aboutItem);
}

CWukeSheet::~CWukeSheet() = default;

const Variant& CWukeSheet::GetVariant() const { return app_.GetVariant(); }
bool CWukeSheet::IsDemoMode() const { return app_.IsDemoMode(); }

// Returns the index that PageAt accepts: the position in procedurePages_ plus one, or -1 for a
// template that has no page in this variant.
int CWukeSheet::PageIndexOfTemplate(int templateId) const {
  if (templateId == kMainPageTemplate) return 0;
  for (size_t i = 0; i < procedurePages_.size(); ++i) {
    if (procedurePages_[i]->TemplateId() == templateId) return static_cast<int>(i) + 1;
  }
  return -1;
}

ui::PropertyPage* CWukeSheet::PageAt(int index) {
  if (index == 0) return &mainPage_;
  // An index equal to size() is still valid because procedure pages start at 1: with three pages,
  // 1 to 3 are found and 4 gives null.
  if (index < 0 || static_cast<size_t>(index) > procedurePages_.size()) return nullptr;
  return procedurePages_[static_cast<size_t>(index) - 1].get();
}

void CWukeSheet::SetWizardButtonsDeferred(uint32_t flags) { kit::SetWizardButtonsDeferred(*this, flags); }

void CWukeSheet::SetCancelButtonText(int stringId) {
  std::u16string text;
  // When the string cannot be loaded the button keeps its present text.
  if (kit::LoadUiString(static_cast<uint32_t>(stringId), text) == 0) SetCancelText(text);
}

// A headMode_ outside 0 to 3 is ignored, which keeps the array index in range.
void CWukeSheet::MarkFiringModeDone() {
  if (headMode_ >= 0 && headMode_ < 4) FiringDone[static_cast<size_t>(headMode_)] = 1;
}

bool CWukeSheet::IsFiringModeDone(int mode) const {
  return mode >= 0 && mode < 4 && FiringDone[static_cast<size_t>(mode)] != 0;
}

void CWukeSheet::ClearDoneFlags() {
  FiringDone.fill(0);
  unusedDone_.fill(0);
  VRatingDone.fill(0);
}

// Mode 0 is needed in every case, mode 1 only when modelChoice_ is 1, and mode 2 only when the
// lowest bit of the model's setup mode is set.
bool CWukeSheet::AreAllFiringModesDone() const {
  if (FiringDone[0] == 0) return false;
  if (modelChoice_ == 1 && FiringDone[1] == 0) return false;
  const uint32_t setupMode = toolsregistry::GetSetupModeOfModel(toolsregistry::kVokProModelBit);
  if ((setupMode & 1) != 0 && FiringDone[2] == 0) return false;
  return true;
}

void CWukeSheet::MarkVRatingDone() {
  if (selectedHead_ == 0 || selectedHead_ == 1) VRatingDone[static_cast<size_t>(selectedHead_)] = 1;
}

bool CWukeSheet::IsVRatingDone(int head) const {
  return (head == 0 || head == 1) && VRatingDone[static_cast<size_t>(head)] != 0;
}

void CWukeSheet::GetIpv4Settings(uint32_t& address, uint32_t& mask, uint32_t& gateway) const {
  address = ipAddress_;
  mask = subnetMask_;
  gateway = defaultGateway_;
}

void CWukeSheet::GetCirculationSchedule(uint32_t& count, std::array<uint32_t, 8>& times,
                                        std::array<uint32_t, 8>& longFlags) const {
  // The count is handed on as stored while the copy stops at eight entries. Entries from count
  // onwards keep what the caller had in them.
  count = CirculationScheduleData.count;
  for (uint32_t i = 0; i < count && i < 8; ++i) {
    times[i] = CirculationScheduleData.times[i];
    longFlags[i] = CirculationScheduleData.longFlags[i];
  }
}

// Code 0 shows nothing, so callers can pass any result straight in. A code without a case gets the
// internal error text, and the code itself goes along with the message.
void CWukeSheet::ShowPrinterError(int32_t code) {
  int message = kInternalErrorString;
  switch (code) {
    case 0: return;
    case 1: case 14: case 15: case 16: case 17: case 18: message = 164; break;
    case 6: message = 388; break;
    case 7: message = 389; break;
    case 12: message = 225; break;
    case 13: message = 226; break;
    case 19: message = 208; break;
    case kNotSupportedCode: message = kNotSupportedString; break;
    case 1001: case 1003: case 1005: case 1006: case 1011: message = kCommunicationErrorString; break;
    case 1002: case 1004: case 1007: case 1010: message = 390; break;
    case 1009: message = 387; break;
    case -223: message = 210; break;
    case -210: message = 229; break;
    default: break;
  }
  kit::ShowErrorMessage(static_cast<uint32_t>(message), code);
}

void CWukeSheet::OnTimer(uintptr_t id) { kit::OnTimer(*this, id); }

void CWukeSheet::OnSysCommand(unsigned command) {
  // The kit sees the command first and opens the About box if it is that item; whatever it does
  // not handle must reach the base class.
  if (!kit::OnSysCommand(command, [this] { ShowAbout(); })) PropertySheet::OnSysCommand(command);
}

void CWukeSheet::ShowAbout() {
  const ui::Module& module = *GetVariant().module();
  kit::CAboutDlg about(module, kAboutTemplate, [](kit::CAboutDlg& dialog) {
    std::u16string title;
    if (kit::LoadUiString(kCaptionString, title) == 0) dialog.SetText(title);
    kit::SetControlText(dialog.Item(kAboutName), kAboutNameString);
    kit::SetControlText(dialog.Item(kAboutNotice), kAboutNoticeString);
    if (auto* banner = dialog.ItemAs<ui::Picture>(kAboutPicture)) banner->ScaleByScreen();
  }, this);
  about.DoModal();
}

}  // namespace maintenance
