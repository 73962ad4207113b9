/*
 * Runs the start page of the maintenance wizard, where a printer and a task are chosen. Showing
 * the page or pressing Search rebuilds the printer list, and each rebuild ends in
 * OnPrinterSelChange, which matches the IP address item to the printer's port. OnWizardNext stores
 * the choice in the sheet, queries the printer and returns the first page of the task. The check
 * marks of the radios are the only record of the task, so code that disables a radio must also
 * move its check mark.
 */
#include "maintenance/MainPage.h"

#include <array>
#include <utility>

#include "access/ModelPrinters.h"
#include "kit/UiTexts.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "maintenance/WukeToolApp.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/Screen.h"
#include "ui/Types.h"

#include <QString>

namespace maintenance {
namespace {

constexpr uint32_t kNetworkPortBit = 0x20000000;
constexpr uint32_t kLocalPortBit = 0x40000000;
// The Vok pro model on a network or a local port; file-output printers are left out.
constexpr uint32_t kListedModels = 0x60000004;
// Carries the local port bit, so the demo entry takes the local branch of OnPrinterSelChange and
// keeps the IP address item enabled.
constexpr uint32_t kVirtualPrinterBits = 0x40000004;
constexpr char16_t kVirtualPrinter[] = u"Virtual printer";
constexpr int kIpAddressTemplate = 307;

// Menu radio, its first page.
constexpr std::array<std::pair<int, int>, 8> kMenu = {{
    {kHeadReplacementRadio, 228}, {kFiringRadio, 129}, {kPlatenRadio, 252}, {kAlignmentRadio, 137},
    {kIpAddressRadio, kIpAddressTemplate}, {kLogRadio, 201}, {kClockRadio, 309}, {kScheduleRadio, 310},
}};

// Texts of the page: control, string; then the descriptions, in the small font.
constexpr std::array<std::pair<int, int>, 13> kTexts = {{
    {kConfirmLabel, 107}, {kSelectPrinterLabel, 108}, {kSearchButton, 113}, {kModel221Radio, 153},
    {kModel211Radio, 152}, {kMenuLabel, 109}, {kHeadReplacementRadio, 241}, {kFiringRadio, 114},
    {kPlatenRadio, 258}, {kAlignmentRadio, 115}, {kIpAddressRadio, 116}, {kLogRadio, 106}, {kClockRadio, 307},
}};
constexpr std::array<std::pair<int, int>, 9> kDescriptions = {{
    {kScheduleRadio, 313}, {kHeadReplacementText, 242}, {kFiringText, 110}, {kPlatenText, 259},
    {kAlignmentText, 111}, {kIpAddressText, 112}, {kLogText, 131}, {kClockText, 308}, {kScheduleText, 314},
}};

// Upper case by Unicode's rules, as the printer names are compared.
std::u16string UpperCase(std::u16string_view text) {
  const QString upper = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toUpper();
  // The length comes from the converted string, as upper case can be longer than the input: "ß"
  // becomes "SS".
  return std::u16string(reinterpret_cast<const char16_t*>(upper.utf16()), static_cast<size_t>(upper.size()));
}

}  // namespace

CMainPage::CMainPage(CWukeSheet& sheet) : PropertyPage(*sheet.GetVariant().module(), kMainPageTemplate), sheet_(sheet) {}

bool CMainPage::IsChecked(int id) const {
  auto* button = ItemAs<ui::Button>(id);
  // A control that is not found reads as unchecked, so ChosenFirstPage passes over it.
  return button != nullptr && button->GetCheck() == ui::BST_CHECKED;
}

void CMainPage::Check(int id, bool checked) {
  if (auto* button = ItemAs<ui::Button>(id)) button->SetCheck(checked ? ui::BST_CHECKED : ui::BST_UNCHECKED);
}

void CMainPage::EnableItem(int id, bool enabled) {
  if (ui::Window* item = Item(id)) item->Enable(enabled);
}

bool CMainPage::OnInitDialog() {
  PropertyPage::OnInitDialog();
  if (ui::Window* label = Item(kMenuLabel)) sheet_.SetSemiboldFont(*label);
  for (const auto& [id, string] : kTexts) kit::SetControlText(Item(id), static_cast<uint32_t>(string));
  for (const auto& [id, string] : kDescriptions) {
    kit::SetControlText(Item(id), static_cast<uint32_t>(string));
    // The schedule radio is in this table for its text only; as a radio it keeps the normal font.
    if (id != kScheduleRadio && Item(id) != nullptr) sheet_.SetSmallFont(*Item(id));
  }
  if (const int note = sheet_.GetVariant().mainPageNote; note != 0) {
    kit::SetControlText(Item(kMainPageNote), static_cast<uint32_t>(note));
  }
  Check(kHeadReplacementRadio, true);
  // The model pair is hidden but still read: OnModelRadio and OnWizardNext take the model from it.
  // It must be set before the OnModelRadio call below.
  Check(kModel221Radio, true);
  for (int id : {kModel221Radio, kModel211Radio}) {
    if (ui::Window* radio = Item(id)) radio->Show(false);
  }
  OnModelRadio();
  return true;
}

bool CMainPage::OnSetActive() {
  RefreshPrinterList();
  auto* list = ItemAs<ui::ComboBox>(kPrinterList);
  // Needed for the empty list, where OnPrinterSelChange returns without touching the buttons; 0
  // then leaves no way forward.
  sheet_.SetWizardButtonsDeferred(list != nullptr && list->GetCount() > 0 ? ui::PSWIZB_NEXT : 0);
  sheet_.EnableCancel(true);
  sheet_.SetCancelButtonText(kCloseString);
  return true;
}

int32_t CMainPage::RefreshPrinterList() {
  auto* list = ItemAs<ui::ComboBox>(kPrinterList);
  if (list == nullptr) return printeraccess::kEnumerationListFailed;
  std::u16string remembered;
  // The selection is remembered by name, because ResetContent drops the entries and a printer may
  // come back at another index.
  if (const int selected = list->GetCurSel(); selected >= 0) remembered = list->GetLBText(selected);
  list->ResetContent();

  int32_t result = printeraccess::kEnumerationDone;
  if (sheet_.IsDemoMode()) {
    // The port and model bits travel as item data, attached at the index AddString returns;
    // OnPrinterSelChange and OnWizardNext read them back from there.
    list->SetItemData(list->AddString(kVirtualPrinter), kVirtualPrinterBits);
  } else {
    result = printeraccess::ForEachModelPrinter(kListedModels, [this](printeraccess::ModelMask mask, std::u16string_view name) {
      return AddPrinterToList(mask, name);
    });
  }

  // Falls back to the first entry when nothing was selected or the printer has gone, and to no
  // selection (-1) when the list is empty.
  if (remembered.empty() || list->SelectString(-1, remembered) == ui::CB_ERR) list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
  OnPrinterSelChange();
  return result;
}

int32_t CMainPage::AddPrinterToList(uint32_t modelBits, std::u16string_view printerName) {
  auto* list = ItemAs<ui::ComboBox>(kPrinterList);
  if (list == nullptr) return 1;
  // A printer that is filtered out gives the same result, 1, as one that is listed.
  if (ListsPrinter(sheet_.GetVariant(), printerName)) list->SetItemData(list->AddString(printerName), modelBits);
  return 1;
}

bool CMainPage::ListsPrinter(const Variant& variant, std::u16string_view printerName) {
  // Only the printer name is converted, so the name parts in the variant must already be upper
  // case: "Pro" would never be found in "VOK PRO". An empty part switches its test off.
  const std::u16string upper = UpperCase(printerName);
  const bool excluded = !variant.excludedNamePart.empty() && upper.find(variant.excludedNamePart) != std::u16string::npos;
  const bool missing = !variant.requiredNamePart.empty() && upper.find(variant.requiredNamePart) == std::u16string::npos;
  return !excluded && !missing;
}

void CMainPage::OnSearch() {
  // Ctrl+Shift held during the click turns on demo mode. This comes before the refresh, which asks
  // IsDemoMode to decide between the virtual printer and the real ones.
  if (ui::IsKeyDown(ui::VK_CONTROL) && ui::IsKeyDown(ui::VK_SHIFT)) sheet_.App().EnableDemoMode();
  RefreshPrinterList();
  auto* list = ItemAs<ui::ComboBox>(kPrinterList);
  sheet_.SetWizardButtons(list != nullptr && list->GetCount() > 0 ? ui::PSWIZB_NEXT : 0);
}

void CMainPage::OnModelRadio() {
  const bool vok211 = IsChecked(kModel211Radio);
  EnableItem(kAlignmentRadio, !vok211);
  EnableItem(kAlignmentText, !vok211);
  // Disabling alone is not enough: ChosenFirstPage looks at the check mark only and would still
  // open the alignment page.
  if (vok211 && IsChecked(kAlignmentRadio)) {
    Check(kAlignmentRadio, false);
    Check(kFiringRadio, true);
  }
}

void CMainPage::OnPrinterSelChange() {
  auto* list = ItemAs<ui::ComboBox>(kPrinterList);
  const int selected = list != nullptr ? list->GetCurSel() : -1;
  if (list == nullptr || list->GetCount() == 0 || selected < 0) {
    EnableItem(kIpAddressRadio, true);
    EnableItem(kIpAddressText, true);
    return;
  }
  const auto bits = static_cast<uint32_t>(list->GetItemData(selected));
  // The network bit is tested first, so a printer with both port bits counts as networked. With
  // neither bit, radios and buttons stay as they are.
  if ((bits & kNetworkPortBit) != 0) {
    // The IP address is set over a local connection only.
    EnableItem(kIpAddressRadio, false);
    EnableItem(kIpAddressText, false);
    if (IsChecked(kIpAddressRadio)) {
      Check(kIpAddressRadio, false);
      Check(kHeadReplacementRadio, true);
    }
    sheet_.SetWizardButtons(ui::PSWIZB_NEXT);
  } else if ((bits & kLocalPortBit) != 0) {
    EnableItem(kIpAddressRadio, true);
    EnableItem(kIpAddressText, true);
    sheet_.SetWizardButtons(ui::PSWIZB_NEXT);
  }
}

int CMainPage::ChosenFirstPage() const {
  for (const auto& [radio, page] : kMenu) {
    // The alignment page comes from the variant, so the 137 in kMenu is not used here.
    if (IsChecked(radio)) return radio == kAlignmentRadio ? sheet_.GetVariant().alignmentFirstTemplate : page;
  }
  const int noChoice = sheet_.GetVariant().noChoiceTemplate;
  // With no radio checked and no template in the variant, the first menu entry decides: head
  // replacement, page 228.
  return noChoice != 0 ? noChoice : kMenu.front().second;
}

intptr_t CMainPage::OnWizardNext() {
  auto* list = ItemAs<ui::ComboBox>(kPrinterList);
  const int selected = list != nullptr ? list->GetCurSel() : -1;
  const std::u16string name = selected >= 0 ? list->GetLBText(selected) : std::u16string();
  const auto bits = selected >= 0 ? static_cast<uint32_t>(list->GetItemData(selected)) : 0u;
  // Compare before the setters below overwrite the old values. Going on again with the same
  // printer keeps the done flags; another name or other bits clear them.
  if (name != sheet_.GetPrinterName() || bits != sheet_.GetPrinterModelBits()) sheet_.ClearDoneFlags();
  sheet_.SetPrinterName(name);
  sheet_.SetPrinterModelBits(bits);
  sheet_.SetModelChoice(IsChecked(kModel211Radio) ? 0 : 1);

  uint8_t equipment = 0;
  // The query takes no printer argument, so the name and bits are stored in the sheet first. A
  // failure returns -1, which keeps the wizard on this page, with the new selection already
  // stored.
  if (const int32_t code = sheet_.FetchOptionalEquipment(equipment); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  // An exact match, not a bit test: with 1 supported, a printer reporting 3 is refused.
  if (equipment != sheet_.GetVariant().supportedEquipment) {
    CWukeSheet::ShowPrinterError(kNotSupportedCode);
    return -1;
  }
  const int firstPage = ChosenFirstPage();
  // The IP address page needs a second query; if it fails, the page is not opened.
  if (firstPage == kIpAddressTemplate) {
    if (const int32_t code = sheet_.FetchIpAddressMode(); code != 0) {
      CWukeSheet::ShowPrinterError(code);
      return -1;
    }
  }
  // Reached only when the wizard moves on, so after an error the button keeps its Close text.
  // OnSetActive restores that text on return.
  sheet_.SetReturnPage(kMainPageTemplate);
  sheet_.SetCancelButtonText(kCancelString);
  return firstPage;
}

void CMainPage::OnCommand(int id, int code) {
  if (id == kSearchButton && code == ui::BN_CLICKED) {
    OnSearch();
  } else if ((id == kModel211Radio || id == kModel221Radio) && code == ui::BN_CLICKED) {
    OnModelRadio();
  } else if (id == kPrinterList && code == ui::CBN_SELCHANGE) {
    OnPrinterSelChange();
  } else {
    PropertyPage::OnCommand(id, code);
  }
}

}  // namespace maintenance
