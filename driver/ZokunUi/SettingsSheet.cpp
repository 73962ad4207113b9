// Adding the settings page to the document sheet: the process-wide ring of option-item records,
// the page and sheet descriptions, the page's window and its activation rule.
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "OemUi.h"
#include "SettingsPage.h"
#include "SheetLink.h"
#include "UiText.h"
#include "ZokunUiIds.h"
#include "platform/Registry.h"
#include "ui/Dialog.h"
#include "ui/Language.h"
#include "ui_modules/ZokunUiModule.h"

namespace zokunui {
namespace {

// Records handed out before the ring starts again: sheet 101 in a process gets the record that
// sheet 1 had.
constexpr size_t kRingSize = 100;
constexpr size_t kMaxTabName = 30;
// These state bits live in the private devmode and are also set and cleared in Trees.cpp, so the
// values in the two files have to stay equal.
constexpr uint32_t kSwitchPending = 0x1;
constexpr uint32_t kBannerPrepared = 0x2;
constexpr uint32_t kRepaintPending = 0x1000;
constexpr uint32_t kUserDefault = 0x1;
// The platform's built-in item name 64831, passed as its number.
constexpr uintptr_t kBuiltInItemName = 64831;
constexpr OPTTYPE kUpDown{TVOT_UDARROW, 0, 10000};

// Storage that lives as long as the process, because the sheet is given pointers into it and may
// follow them after AddSettingsPage returns. Only the option items rotate; the tab name, page and
// sheet records are single and are rewritten for each added page.
struct SheetState {
  std::mutex mutex;
  std::array<OPTITEM, kRingSize> ring{};
  size_t next = 0;
  char16_t tabName[kMaxTabName + 1] = {};
  DLGPAGE page;
  COMPROPSHEETUI sheet;
  const ComPropSheetFunctions* functions = nullptr;
  void* handle = nullptr;
};

SheetState& State() {
  static SheetState state;
  return state;
}

// The unique_ptr deletes the page on either failure. On success ownership passes to the caller as
// a bare pointer, which DestroySettingsPage takes back.
void* CreateSettingsPage(void* parent, const ComPropSheetFunctions* functions, void* handle) {
  auto page = std::make_unique<CSettingsPage>(functions, handle);
  if (parent == nullptr || !page->CreateModeless()) return nullptr;
  QWidget* widget = page->Widget();
  widget->setParent(static_cast<QWidget*>(parent), Qt::Widget);
  widget->move(0, 0);
  widget->show();
  return page.release();
}

void DestroySettingsPage(void* page) {
  auto* settings = static_cast<CSettingsPage*>(page);
  if (settings == nullptr) return;
  settings->DestroyModeless();
  delete settings;
}

}  // namespace

void SetSheetLink(const ComPropSheetFunctions* functions, void* handle) {
  SheetState& state = State();
  std::lock_guard lock(state.mutex);
  state.functions = functions;
  state.handle = handle;
}

// Copies the link under the lock and calls after releasing it, so a sheet function that re-enters
// this file can take the mutex again.
intptr_t CallSheet(uint32_t function, intptr_t lParam1, intptr_t lParam2) {
  SheetState& state = State();
  const ComPropSheetFunctions* functions = nullptr;
  void* handle = nullptr;
  {
    std::lock_guard lock(state.mutex);
    functions = state.functions;
    handle = state.handle;
  }
  if (functions == nullptr || functions->call == nullptr) return 0;
  return functions->call(handle, function, lParam1, lParam2);
}

// The index is captured by value because the detached thread outlives this call. The link is read
// only after the wait, through CallSheet.
bool StartPageSwitch(int32_t index) {
  try {
    std::thread([index] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      CallSheet(CPSFUNC_SET_CURSEL, index, 0);
      CallSheet(CPSFUNC_REPAINT, 0, 0);
    }).detach();
    return true;
  } catch (...) {
    return false;
  }
}

size_t NextRingIndexForTesting() {
  SheetState& state = State();
  std::lock_guard lock(state.mutex);
  return state.next;
}

bool IOemUI::AddSettingsPage(PROPSHEETUI_INFO& info) {
  auto* param = reinterpret_cast<OEMUIPSPARAM*>(info.lParamInit);
  // The size is compared before any other field of the record is relied on, and nothing is changed
  // or called when a check fails.
  if (param == nullptr || param->cbSize != sizeof(OEMUIPSPARAM) || param->pOEMDM == nullptr ||
      info.pfnComPropSheet == nullptr || info.pfnComPropSheet->call == nullptr) {
    return false;
  }
  OemPrivateDevmode& dm = *param->pOEMDM;
  const auto call = [&](uint32_t function, intptr_t a, intptr_t b) {
    return info.pfnComPropSheet->call(info.hComPropSheet, function, a, b);
  };
  // Stored as a number; ApplyDocumentTree turns it back into the service pointer to announce
  // changed options.
  dm.pDriverUi = reinterpret_cast<uintptr_t>(driverUi_);
  dm.dwPageState = 0;
  dm.wLangId = ui::ReadSetupLangId(platform::Registry());
  call(CPSFUNC_SET_DATABLOCK, 1, reinterpret_cast<intptr_t>(param));
  // Bit 0 follows this call's flag and the other bits survive: 0x11 without the user default
  // becomes 0x10.
  dm.dwCallerFlags &= ~kUserDefault;
  if (param->dwFlags & OEMUIPS_USER_DEFAULT) dm.dwCallerFlags |= kUserDefault;

  SheetState& state = State();
  COMPROPSHEETUI* sheet = nullptr;
  {
    std::lock_guard lock(state.mutex);
    const std::u16string tab = PluginString(kStrTabName, static_cast<uint16_t>(dm.wLangId)).value_or(u"");
    const size_t length = std::min(tab.size(), kMaxTabName);
    std::copy_n(tab.begin(), length, state.tabName);
    state.tabName[length] = u'\0';
    state.page = DLGPAGE{&ZokunUiModule(), kSettingsPageTemplate, state.tabName, CreateSettingsPage, DestroySettingsPage};

    OPTITEM& item = state.ring[state.next];
    // Moves on under the lock, so two sheets opened together get different records; index 99 is
    // followed by 0.
    state.next = (state.next + 1) % kRingSize;
    item = OPTITEM{};
    item.Level = 1;
    item.Flags = OPTIF_COLLAPSE;
    // The field carries a number here instead of an address, so it must not be read as text.
    item.pName = reinterpret_cast<const char16_t*>(kBuiltInItemName);
    item.Sel = 1;
    item.pOptType = &kUpDown;

    state.sheet = COMPROPSHEETUI{};
    state.sheet.Flags = CPSUIF_UPDATE_PERMISSION;
    state.sheet.pCallerName = u"Quorvel Vok pro-4 Printer Driver";
    state.sheet.CallerVersion = 0x100;
    state.sheet.pOptItemName = u"Vok pro-4 Printer setting";
    state.sheet.OptItemVersion = 0x100;
    // Comes back as UserData in SettingsPageCallback, which casts it to the same record type.
    state.sheet.UserData = reinterpret_cast<uintptr_t>(param);
    state.sheet.pfnCallBack = SettingsPageCallback;
    state.sheet.pOptItem = &item;
    state.sheet.cOptItem = 1;
    state.sheet.pDlgPage = &state.page;
    state.sheet.cDlgPage = 1;
    state.functions = info.pfnComPropSheet;
    state.handle = info.hComPropSheet;
    sheet = &state.sheet;
  }
  // Called without the lock, since a sheet that activates a page during the call would reach
  // CallSheet, which locks the same mutex.
  if (call(CPSFUNC_ADD_PCOMPROPSHEETUI, reinterpret_cast<intptr_t>(sheet), 0) < 0) return false;
  call(CPSFUNC_SET_HSTARTPAGE, 0, kStandardPage2);
  return true;
}

intptr_t SettingsPageCallback(CPSUICBPARAM* param) {
  if (param != nullptr && param->Reason == CPSUICB_REASON_APPLYNOW) {
    CSettingsPage* page = CSettingsPage::FromHostPage(param->hDlg);
    return page != nullptr ? page->Apply() : CPSUICB_ACTION_NONE;
  }
  if (param != nullptr && param->Reason == CPSUICB_REASON_KILLACTIVE) {
    if (CSettingsPage* page = CSettingsPage::FromHostPage(param->hDlg)) page->Leave();
    return CPSUICB_ACTION_NONE;
  }
  if (param == nullptr || param->Reason != CPSUICB_REASON_SETACTIVE) return CPSUICB_ACTION_NONE;
  auto* sheetParam = reinterpret_cast<OEMUIPSPARAM*>(param->UserData);
  if (sheetParam == nullptr || sheetParam->pOEMDM == nullptr) return CPSUICB_ACTION_NONE;
  OemPrivateDevmode& dm = *sheetParam->pOEMDM;
  // The bit is set by ActivateCorePage in Trees.cpp. Until the core page has been shown once,
  // activating this page turns back to the page before it: with PageIndex 1, index 0 is stored and
  // selected, and the core page then starts the switch to 0 + 1.
  if (dm.dwPageState & kBannerPrepared) {
    dm.dwPageState &= ~kSwitchPending;
  } else {
    dm.dwPageState |= kSwitchPending;
    dm.iSheetPageIndex = std::max(param->PageIndex - 1, 0);
    CallSheet(CPSFUNC_SET_CURSEL, dm.iSheetPageIndex, 0);
  }
  // Left by ActivateCorePage after it started a page switch; cleared here so that one switch
  // causes one repaint from this callback.
  if (dm.dwPageState & kRepaintPending) {
    CallSheet(CPSFUNC_REPAINT, 0, 0);
    dm.dwPageState &= ~kRepaintPending;
  }
  return CPSUICB_ACTION_NONE;
}

}  // namespace zokunui
