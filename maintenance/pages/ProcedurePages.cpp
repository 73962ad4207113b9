/*
 * Turns a dialog template id into the wizard page that serves it, and gives the pages a base class
 * of small control helpers. The factory asks the firing alignment pages first, then its own table,
 * and ends at a placeholder. The helpers find a control by id on each call, so they have an effect
 * only once the dialog's controls exist.
 */
#include "maintenance/ProcedurePages.h"

#include "kit/UiTexts.h"
#include "maintenance/FiringAlignmentPages.h"
#include "maintenance/IpPages.h"
#include "maintenance/LogPages.h"
#include "maintenance/PlatenPages.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/TimePages.h"
#include "maintenance/VRatingPages.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "ui/Controls.h"
#include "ui/Messages.h"

namespace maintenance {

std::unique_ptr<ui::PropertyPage> MakeProcedurePage(CWukeSheet& sheet, int templateId) {
  // A page returned here ends the search, so an id that the firing alignment factory accepts never
  // reaches the switch below.
  if (auto page = MakeFiringAlignmentPage(sheet, templateId)) return page;
  switch (templateId) {
    case kIpMethodTemplate: return std::make_unique<CIp3Page>(sheet);
    case kIpSettingsTemplate: return std::make_unique<CIp1Page>(sheet);
    case kIpHostTemplate: return std::make_unique<CIp4Page>(sheet);
    case kIpDoneTemplate: return std::make_unique<CIp2Page>(sheet);
    case kLogFolderTemplate: return std::make_unique<CLog1Page>(sheet);
    case kLogTransferTemplate: return std::make_unique<CLog2Page>(sheet);
    case kClockTemplate: return std::make_unique<CLocalTimeSetting1Page>(sheet);
    case kSchedule1Template: return std::make_unique<CCirculationSchedule1Page>(sheet);
    case kSchedule2Template: return std::make_unique<CCirculationSchedule2Page>(sheet);
    // Platen feeding.
    case kImpactPreCheckTemplate: return std::make_unique<CImpactPreCheckPage>(sheet);
    case kImpact1Template: return std::make_unique<CImpact1Page>(sheet);
    case kImpact2Template: return std::make_unique<CImpact2Page>(sheet);
    case kImpact3Template: return std::make_unique<CImpact3Page>(sheet);
    case kImpact4Template: return std::make_unique<CImpact4Page>(sheet);
    case kImpact5Template: return std::make_unique<CImpact5Page>(sheet);
    case kImpact6Template: return std::make_unique<CImpact6Page>(sheet);
    case kImpact7Template: return std::make_unique<CImpact7Page>(sheet);
    case kImpact8Template: return std::make_unique<CImpact8Page>(sheet);
    case kImpact9Template: return std::make_unique<CImpact9Page>(sheet);
    case kImpact10Template: return std::make_unique<CImpact10Page>(sheet);
    case kImpact11Template: return std::make_unique<CImpact11Page>(sheet);
    // Head replacement.
    case kVRating1Template: return std::make_unique<CVRating1Page>(sheet);
    case kVRating2Template: return std::make_unique<CVRating2Page>(sheet);
    case kNewVRating1Template: return std::make_unique<CNewVRating1Page>(sheet);
    // An id with no case still gets a page, built from the template alone, so callers need not
    // handle a null result.
    default: return std::make_unique<PlaceholderPage>(*sheet.GetVariant().module(), templateId);
  }
}

// The variant's module is dereferenced while the base is being built, so the sheet must have its
// variant and module in place before a page is made.
CSheetPage::CSheetPage(CWukeSheet& sheet, int templateId)
    : PropertyPage(*sheet.GetVariant().module(), templateId), sheet_(sheet) {}

// In each pair the control id comes first and the string id second; swapping them compiles without
// complaint, as both are int.
void CSheetPage::SetTexts(std::span<const std::pair<int, int>> texts) {
  for (const auto& [id, string] : texts) kit::SetControlText(Item(id), static_cast<uint32_t>(string));
}

void CSheetPage::SetSemibold(int id) {
  if (ui::Window* control = Item(id)) sheet_.SetSemiboldFont(*control);
}

void CSheetPage::SetLarge(int id) {
  if (ui::Window* control = Item(id)) sheet_.SetLargeFont(*control);
}

// A button that is not found reads as unchecked, and so does one in the indeterminate state,
// because just BST_CHECKED is accepted.
bool CSheetPage::IsChecked(int id) const {
  auto* button = ItemAs<ui::Button>(id);
  return button != nullptr && button->GetCheck() == ui::BST_CHECKED;
}

void CSheetPage::Check(int id, bool checked) {
  if (auto* button = ItemAs<ui::Button>(id)) button->SetCheck(checked ? ui::BST_CHECKED : ui::BST_UNCHECKED);
}

void CSheetPage::SetItemText(int id, std::u16string_view text) {
  if (ui::Window* control = Item(id)) control->SetText(text);
}

// A missing control and an empty one both give an empty string, so callers cannot tell them apart.
std::u16string CSheetPage::ItemText(int id) const {
  ui::Window* control = Item(id);
  return control != nullptr ? control->GetText() : std::u16string();
}

}  // namespace maintenance
