/*
 * Leads the user through the printer's network setup: choose manual or automatic addressing, enter
 * either the IPv4 settings or the host name, and see a closing page. The pages share their data
 * through CWukeSheet: a page's Next sends to the printer, and the method page also fetches the
 * values that the following page shows when it becomes active. Each handler returns the template
 * to go to, or -1 to stay after an error. The sheet's return page records which of the two roads
 * was taken, and the closing page needs it to find its way back.
 */
#include "maintenance/IpPages.h"

#include <array>

#include "kit/HostNameFilter.h"
#include "kit/UiTexts.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/WukeSheet.h"
#include "ui/Controls.h"
#include "ui/DataExchange.h"
#include "ui/Messages.h"

namespace maintenance {
namespace {

constexpr uint32_t kBackAndNext = ui::PSWIZB_BACK | ui::PSWIZB_NEXT;
// The address update's refusals that the page shows without the code.
constexpr int32_t kAddressRefused = 12;
constexpr int32_t kGatewayRefused = 13;
constexpr uint32_t kAddressRefusedString = 225;
constexpr uint32_t kGatewayRefusedString = 226;

constexpr std::array<std::pair<int, int>, 4> kMethodTexts = {{
    {kIpMethodStep, 192}, {kIpMethodTitle, 166}, {kIpManualRadio, 172}, {kIpAutomaticRadio, 175}}};
constexpr std::array<std::pair<int, int>, 6> kSettingsTexts = {{
    {kIpSettingsStep, 193}, {kIpSettingsTitle, 220}, {kIpSettingsText, 221}, {kIpSettingsAddressLabel, 222},
    {kIpMaskLabel, 223}, {kIpGatewayLabel, 224}}};
constexpr std::array<std::pair<int, int>, 5> kHostTexts = {{
    {kIpHostStep, 193}, {kIpHostTitle, 179}, {kIpHostText, 180}, {kIpHostLabel, 181}, {kIpHostNote, 185}}};
constexpr std::array<std::pair<int, int>, 3> kDoneTexts = {{
    {kIpDoneStep, 194}, {kIpDoneTitle, 227}, {kIpDoneText, 228}}};

// Back from the address or host-name page: remembers the road, re-reads the printer's method
// so that the method page preselects it.
intptr_t BackToMethod(CWukeSheet& sheet, int returnPage) {
  // Stored before the printer is asked, so it is set even if the fetch fails and the user stays on
  // the page.
  sheet.SetReturnPage(returnPage);
  if (const int32_t code = sheet.FetchIpAddressMode(); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  return kIpMethodTemplate;
}

}  // namespace

CIp3Page::CIp3Page(CWukeSheet& sheet) : CSheetPage(sheet, kIpMethodTemplate) {}

bool CIp3Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kMethodTexts);
  SetSemibold(kIpMethodStep);
  return true;
}

bool CIp3Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  // Mode 0 is manual; every other value preselects automatic.
  const bool automatic = sheet_.GetIpAddressMode() != 0;
  Check(kIpAutomaticRadio, automatic);
  Check(kIpManualRadio, !automatic);
  return true;
}

intptr_t CIp3Page::OnWizardBack() { return kMainPageTemplate; }

// The method is sent first, then only the data for the chosen road is fetched. If either call
// fails the page stays, and another Next starts again with sending the method.
intptr_t CIp3Page::OnWizardNext() {
  const bool automatic = IsChecked(kIpAutomaticRadio);
  if (const int32_t code = sheet_.SetIpAddressMode(automatic ? 1 : 0); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  const int32_t code = automatic ? sheet_.FetchHostname() : sheet_.FetchStoredIpSettings();
  if (code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  return automatic ? kIpHostTemplate : kIpSettingsTemplate;
}

CIp1Page::CIp1Page(CWukeSheet& sheet) : CSheetPage(sheet, kIpSettingsTemplate) {}

bool CIp1Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kSettingsTexts);
  SetSemibold(kIpSettingsStep);
  return true;
}

// Serves both directions: UpdateData(false) copies the members into the fields, UpdateData(true)
// copies the fields into the members.
void CIp1Page::DoDataExchange(ui::DataExchange& exchange) {
  ui::DDX_IPAddress(exchange, kIpAddressField, address_);
  ui::DDX_IPAddress(exchange, kIpMaskField, subnetMask_);
  ui::DDX_IPAddress(exchange, kIpGatewayField, defaultGateway_);
}

// The fields are refilled from the sheet on every activation, so text that was typed but not sent
// is lost when the user leaves and returns.
bool CIp1Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  sheet_.GetIpv4Settings(address_, subnetMask_, defaultGateway_);
  UpdateData(false);
  return true;
}

intptr_t CIp1Page::OnWizardBack() { return BackToMethod(sheet_, kIpSettingsTemplate); }

intptr_t CIp1Page::OnWizardNext() {
  sheet_.SetReturnPage(kIpSettingsTemplate);
  // Without this the members would still hold the values from OnSetActive, and the user's input
  // would not be sent.
  UpdateData(true);
  const int32_t code = sheet_.SetIpv4Address(address_, subnetMask_, defaultGateway_);
  // Two refusals have a message of their own; any other code gets the general printer error. In
  // all failing cases -1 keeps the page open with the typed values, ready for correction.
  switch (code) {
    case 0: return kIpDoneTemplate;
    case kAddressRefused: kit::ShowInfoMessage(kAddressRefusedString, this); return -1;
    case kGatewayRefused: kit::ShowInfoMessage(kGatewayRefusedString, this); return -1;
    default: CWukeSheet::ShowPrinterError(code); return -1;
  }
}

CIp4Page::CIp4Page(CWukeSheet& sheet) : CSheetPage(sheet, kIpHostTemplate) {}

bool CIp4Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kHostTexts);
  SetSemibold(kIpHostStep);
  // Installed once, when the page is created, so it is in place before OnSetActive first fills the
  // field.
  if (auto* edit = ItemAs<ui::Edit>(kIpHostEdit)) kit::InstallHostNameFilter(*edit);
  return true;
}

bool CIp4Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  SetItemText(kIpHostEdit, sheet_.GetHostname());
  return true;
}

intptr_t CIp4Page::OnWizardBack() { return BackToMethod(sheet_, kIpHostTemplate); }

// Notes the road for the closing page's Back, then sends the name; a failure keeps the page and
// the typed text.
intptr_t CIp4Page::OnWizardNext() {
  sheet_.SetReturnPage(kIpHostTemplate);
  if (const int32_t code = sheet_.SetHostname(ItemText(kIpHostEdit)); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  return kIpDoneTemplate;
}

CIp2Page::CIp2Page(CWukeSheet& sheet) : CSheetPage(sheet, kIpDoneTemplate) {}

bool CIp2Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kDoneTexts);
  SetSemibold(kIpDoneStep);
  return true;
}

bool CIp2Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  return true;
}

// Back re-reads what the road set, so the page it returns to shows the printer's values.
intptr_t CIp2Page::OnWizardBack() {
  // Next on either input page has stored its own template here, so anything other than the
  // settings template means the host-name road. The value is read without being cleared and also
  // serves as the page to return to.
  const int returnPage = sheet_.GetReturnPage();
  const int32_t code = returnPage == kIpSettingsTemplate ? sheet_.FetchStoredIpSettings() : sheet_.FetchHostname();
  if (code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  return returnPage;
}

intptr_t CIp2Page::OnWizardNext() { return kMainPageTemplate; }

}  // namespace maintenance
