// The plug-in object's answers: GetInfo, its interfaces, the sheets by reason and version, the
// settings page it adds (with the ring of option-item records), and the library's exports.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstring>
#include <string>

#include "OemUi.h"
#include "PluginFakes.h"
#include "driver/OemPrivateDevmode.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"

namespace {

using namespace driver;
using zokunui_test::RecordingService;
using zokunui_test::RecordingSheet;
using zokunui_test::SheetCall;

// Goes through the class factory as a host would. The factory is released at once, since the
// plug-in holds its own reference, which the caller must release. EXPECT is used because the
// ASSERT macros need a function returning void.
IPrintOemUI* NewPlugin() {
  void* object = nullptr;
  EXPECT_EQ(GetOemClassObject<zokunui::IOemUI>(CLSID_DuviduUi, CLSID_DuviduUi, IID_IClassFactory, &object), S_OK);
  auto* factory = static_cast<IClassFactory*>(object);
  void* plugin = nullptr;
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPrintOemUI, &plugin), S_OK);
  factory->Release();
  return static_cast<IPrintOemUI*>(plugin);
}

TEST(OemUiGetInfo, ModesAndBufferSizes) {
  IPrintOemUI* plugin = NewPlugin();
  struct Case {
    uint32_t mode;
    uint32_t size;
    HRESULT result;
    uint32_t needed;
    uint32_t error;  // the last error of a failure
    uint32_t value;  // written on success
  };
  // A pattern that no expected answer equals, so a field the call left alone can be told from one
  // it set to 0, as mode 4 does with the needed size.
  constexpr uint32_t kUntouched = 0xAAAAAAAA;
  // Sizes 3 and 4 lie on either side of the four bytes an answer takes. Modes 1 and 3 succeed with
  // 4; mode 4 checks the size first and is then refused as not supported; modes 0, 2 and 5 are
  // invalid at either size and leave the needed size alone.
  const Case cases[] = {
      {0, 3, E_FAIL, kUntouched, kErrorInvalidParameter, 0}, {0, 4, E_FAIL, kUntouched, kErrorInvalidParameter, 0},
      {1, 3, E_FAIL, 4, kErrorInsufficientBuffer, 0},        {1, 4, S_OK, 4, 0, 0x4D534654},
      {2, 3, E_FAIL, kUntouched, kErrorInvalidParameter, 0}, {2, 4, E_FAIL, kUntouched, kErrorInvalidParameter, 0},
      {3, 3, E_FAIL, 4, kErrorInsufficientBuffer, 0},        {3, 4, S_OK, 4, 0, 1},
      {4, 3, E_FAIL, 4, kErrorInsufficientBuffer, 0},        {4, 4, E_FAIL, 0, kErrorNotSupported, 0},
      {5, 3, E_FAIL, kUntouched, kErrorInvalidParameter, 0}, {5, 4, E_FAIL, kUntouched, kErrorInvalidParameter, 0},
  };
  for (const Case& c : cases) {
    uint32_t buffer = kUntouched;
    uint32_t needed = kUntouched;
    // Cleared for each case, so an error left by the one before cannot satisfy the check.
    SetPluginLastError(0);
    EXPECT_EQ(plugin->GetInfo(c.mode, &buffer, c.size, &needed), c.result) << c.mode << "/" << c.size;
    EXPECT_EQ(needed, c.needed) << c.mode << "/" << c.size;
    if (c.result == S_OK) {
      EXPECT_EQ(buffer, c.value) << c.mode;
    } else {
      EXPECT_EQ(PluginLastError(), c.error) << c.mode << "/" << c.size;
      EXPECT_EQ(buffer, kUntouched) << c.mode << "/" << c.size;
    }
  }
  uint32_t buffer = 0;
  EXPECT_EQ(plugin->GetInfo(1, &buffer, 4, nullptr), E_FAIL) << "needed null";
  EXPECT_EQ(PluginLastError(), kErrorInvalidParameter);
  plugin->Release();
}

TEST(OemUiObject, InterfacesServiceAndTheSlotsItDoesNotImplement) {
  IPrintOemUI* plugin = NewPlugin();
  void* other = nullptr;
  EXPECT_EQ(plugin->QueryInterface(IID_IUnknown, &other), S_OK);
  EXPECT_EQ(other, plugin);
  // Gives back the reference that the successful query added; without it the last release below
  // would not return 0.
  plugin->Release();
  EXPECT_EQ(plugin->QueryInterface(IID_IClassFactory, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);

  RecordingService service;
  EXPECT_EQ(plugin->PublishDriverInterface(nullptr), E_FAIL);
  EXPECT_EQ(plugin->PublishDriverInterface(&service), S_OK);
  // One reference is the fake's own and one the plug-in's. Publishing the same service again must
  // not add a third, or the single release at the end would leave it at 2.
  EXPECT_EQ(service.refs, 2u);
  EXPECT_EQ(plugin->PublishDriverInterface(&service), S_OK) << "held: answered at once";
  EXPECT_EQ(service.refs, 2u);

  EXPECT_EQ(plugin->DevQueryPrintEx(nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(plugin->DeviceCapabilities(nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr), E_NOTIMPL);
  EXPECT_EQ(plugin->UpgradePrinter(0, nullptr), E_NOTIMPL);
  EXPECT_EQ(plugin->PrinterEvent(nullptr, 0, 0, 0), E_NOTIMPL);
  for (uint32_t event : {1u, 2u, 3u}) EXPECT_EQ(plugin->DriverEvent(event, 0, nullptr, 0), E_NOTIMPL);
  EXPECT_EQ(plugin->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(plugin->FontInstallerDlgProc(nullptr, 0, 0, 0), E_NOTIMPL);
  EXPECT_EQ(plugin->UpdateExternalFonts(nullptr, nullptr, nullptr), E_NOTIMPL);

  EXPECT_EQ(plugin->Release(), 0u);
  EXPECT_EQ(service.refs, 1u) << "the last release lets the service go";
}

// Runs each reason against both sheets, first with the default version and then with one that is
// refused, to show where the two sheets answer alike and where they differ.
TEST(OemUiSheets, ReasonsAndVersionOfBothSheets) {
  IPrintOemUI* plugin = NewPlugin();
  struct Case {
    uint16_t reason;
    intptr_t document;
    intptr_t device;
  };
  // Each row holds the reason, then the expected result of the document sheet and of the device
  // sheet. Reason 9 stands for one that has no handling of its own, where the sheets differ: 1
  // against 0.
  const Case cases[] = {{PROPSHEETUI_REASON_GET_INFO_HEADER, 1, 1}, {PROPSHEETUI_REASON_DESTROY, 1, 1},
                        {PROPSHEETUI_REASON_SET_RESULT, 77, 77},    {PROPSHEETUI_REASON_GET_ICON, 0, 0},
                        {9, 1, 0}};
  for (const Case& c : cases) {
    for (const bool document : {true, false}) {
      RecordingSheet sheet;
      PROPSHEETUI_INFO info;
      info.Reason = c.reason;
      // No row expects -5, so a matching result must have been written by the call.
      info.Result = -5;
      info.hComPropSheet = &sheet;
      info.pfnComPropSheet = &sheet.functions;
      PROPSHEETUI_INFO_HEADER header;
      SETRESULT_INFO result{77};
      // The meaning of the argument depends on the reason: a header to fill, a result record
      // holding 77, or nothing.
      const intptr_t argument = c.reason == PROPSHEETUI_REASON_GET_INFO_HEADER ? reinterpret_cast<intptr_t>(&header)
                                : c.reason == PROPSHEETUI_REASON_SET_RESULT   ? reinterpret_cast<intptr_t>(&result)
                                                                              : 0;
      const HRESULT hr = document ? plugin->DocumentPropertySheets(&info, argument)
                                  : plugin->DevicePropertySheets(&info, argument);
      EXPECT_EQ(hr, S_OK);
      EXPECT_EQ(info.Result, document ? c.document : c.device) << c.reason << (document ? " document" : " device");
      if (c.reason == PROPSHEETUI_REASON_GET_INFO_HEADER) {
        ASSERT_NE(header.pTitle, nullptr);
        EXPECT_EQ(std::u16string(header.pTitle), u"OEM UI Page");
        // Only the document sheet makes a call for the header; the device sheet's list has to stay
        // empty.
        const std::vector<SheetCall> selects = {{CPSFUNC_SET_CURSEL, 1, 0}};
        EXPECT_EQ(sheet.Calls(), document ? selects : std::vector<SheetCall>{}) << "the document sheet selects page 1";
      }

      // Repeats the same call with only the version changed. It has to fail before the result is
      // written, which the preset -5 shows.
      info.Version = 0x0FF;
      info.Result = -5;
      SetPluginLastError(0);
      EXPECT_EQ(document ? plugin->DocumentPropertySheets(&info, argument) : plugin->DevicePropertySheets(&info, argument),
                E_FAIL);
      EXPECT_EQ(PluginLastError(), kErrorInvalidParameter);
      EXPECT_EQ(info.Result, -5);
    }
  }
  EXPECT_EQ(plugin->DocumentPropertySheets(nullptr, 0), E_FAIL);
  EXPECT_EQ(plugin->DevicePropertySheets(nullptr, 0), E_FAIL);

  // The device sheet accepts initialisation without any parameter record or sheet functions, since
  // it adds no page.
  PROPSHEETUI_INFO init;
  init.Reason = PROPSHEETUI_REASON_INIT;
  EXPECT_EQ(plugin->DevicePropertySheets(&init, 0), S_OK);
  EXPECT_EQ(init.Result, 1) << "no page on the device sheet";
  plugin->Release();
}

// Wires a complete initialisation request: info points to the sheet and to param, and param points
// to dm. A test changes one of these members and then calls the plug-in.
class SettingsPageTest : public testing::Test {
 protected:
  SettingsPageTest() {
    dm = DefaultOemDevmode();
    param.pOEMDM = &dm;
    info.Reason = PROPSHEETUI_REASON_INIT;
    info.hComPropSheet = &sheet;
    info.pfnComPropSheet = &sheet.functions;
    info.lParamInit = reinterpret_cast<intptr_t>(&param);
  }
  // The body runs before the members are destroyed, so the service and the sheet still exist when
  // the plug-in lets go.
  ~SettingsPageTest() override { plugin->Release(); }

  // Declared first, so it is set up before the plug-in is made and removed after the other
  // members.
  platform::TestConfigDirectory config;
  RecordingService service;  // outlives the plug-in, which releases it last
  IPrintOemUI* plugin = NewPlugin();
  RecordingSheet sheet;
  OemPrivateDevmode dm{};
  OEMUIPSPARAM param;
  PROPSHEETUI_INFO info;
};

TEST_F(SettingsPageTest, InitialisingAddsThePageWithItsItemAndStartsOnTheSecondStandardPage) {
  // The stored number 12 has to come out as language 1036 in the devmode, which shows that it is
  // mapped and not copied.
  platform::Registry().SetDword("SOFTWARE\\Quorvel\\Duvidu Tools", "SetupLangID", 12);
  ASSERT_EQ(plugin->PublishDriverInterface(&service), S_OK);
  // All three page-state bits, 0x1, 0x2 and 0x1000, are set beforehand, to show that initialising
  // clears the whole state.
  dm.dwPageState = 0x1003;
  // Bit 0 is the user default; 0x10 is a bit that initialising must leave alone in both halves of
  // the test.
  dm.dwCallerFlags = 0x11;
  param.dwFlags = OEMUIPS_USER_DEFAULT;
  ASSERT_EQ(plugin->DocumentPropertySheets(&info, 0), S_OK);
  EXPECT_EQ(info.Result, 1);
  EXPECT_EQ(dm.pDriverUi, reinterpret_cast<uintptr_t>(static_cast<IPrintOemDriverUI*>(&service)));
  EXPECT_EQ(dm.dwPageState, 0u);
  EXPECT_EQ(dm.wLangId, 1036);
  EXPECT_EQ(dm.dwCallerFlags, 0x11u) << "bit 0 stays set for the user default";

  const auto calls = sheet.Calls();
  // The order matters as well as the count: the data block is set first, then the page is added,
  // then the start page is chosen.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0], (SheetCall{CPSFUNC_SET_DATABLOCK, 1, reinterpret_cast<intptr_t>(&param)}));
  EXPECT_EQ(calls[1].function, CPSFUNC_ADD_PCOMPROPSHEETUI);
  EXPECT_EQ(calls[2], (SheetCall{CPSFUNC_SET_HSTARTPAGE, 0, kStandardPage2}));
  // The record lies in the plug-in's process-wide state, so it can still be read after the call
  // has returned.
  const auto* added = reinterpret_cast<const COMPROPSHEETUI*>(calls[1].lParam1);
  EXPECT_EQ(std::u16string(added->pCallerName), u"Quorvel Vok pro-4 Printer Driver");
  EXPECT_EQ(std::u16string(added->pOptItemName), u"Vok pro-4 Printer setting");
  EXPECT_EQ(added->CallerVersion, 0x100);
  EXPECT_EQ(added->OptItemVersion, 0x100);
  EXPECT_EQ(added->Flags, CPSUIF_UPDATE_PERMISSION);
  EXPECT_EQ(added->UserData, reinterpret_cast<uintptr_t>(&param));
  EXPECT_EQ(added->pfnCallBack, &zokunui::SettingsPageCallback);
  ASSERT_EQ(added->cOptItem, 1u);
  EXPECT_EQ(added->pOptItem->Level, 1);
  EXPECT_EQ(added->pOptItem->Flags, OPTIF_COLLAPSE);
  // The name field holds a number, so it is compared as an integer and never read as text.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(added->pOptItem->pName), 64831u);
  EXPECT_EQ(added->pOptItem->Sel, 1);
  EXPECT_EQ(added->pOptItem->pOptType->Type, TVOT_UDARROW);
  EXPECT_EQ(added->pOptItem->pOptType->Upper, 10000);
  ASSERT_EQ(added->cDlgPage, 1u);
  EXPECT_EQ(added->pDlgPage->DlgTemplateID, 101);
  EXPECT_EQ(std::u16string(added->pDlgPage->pTabName), u"Main Setting");

  // The devmode still has 0x11 from the first call, so the expected 0x10 proves that the bit is
  // actively cleared.
  param.dwFlags = 0;
  ASSERT_EQ(plugin->DocumentPropertySheets(&info, 0), S_OK);
  EXPECT_EQ(dm.dwCallerFlags, 0x10u) << "without the user-default flag bit 0 is cleared";
}

// Both failures are reported through Result as -1 while the method itself still returns S_OK.
TEST_F(SettingsPageTest, AParameterRecordOfAnotherSizeOrARefusedPageFails) {
  param.cbSize = 80;
  ASSERT_EQ(plugin->DocumentPropertySheets(&info, 0), S_OK);
  EXPECT_EQ(info.Result, -1);
  // The size check comes before the first sheet call, so a wrong record leaves the sheet
  // untouched.
  EXPECT_TRUE(sheet.Calls().empty());
  param.cbSize = sizeof(OEMUIPSPARAM);
  // With the size right again, the sheet's negative answer to the add call is what makes
  // initialising fail.
  sheet.addResult = -1;
  ASSERT_EQ(plugin->DocumentPropertySheets(&info, 0), S_OK);
  EXPECT_EQ(info.Result, -1);
}

// Adds 101 pages and compares the addresses of their option items, which must run on one by one
// and then return to the first.
TEST_F(SettingsPageTest, TheRingReturnsToItsFirstRecordAtTheHundredAndFirstSheet) {
  const OPTITEM* first = nullptr;
  const OPTITEM* previous = nullptr;
  for (int sheetNumber = 1; sheetNumber <= 101; ++sheetNumber) {
    RecordingSheet own;
    info.hComPropSheet = &own;
    info.pfnComPropSheet = &own.functions;
    ASSERT_EQ(plugin->DocumentPropertySheets(&info, 0), S_OK);
    // Call 0 sets the data block, so the added sheet is in call 1. It is read within the same
    // round because the next page overwrites that record; only the item's address is carried over.
    const auto* added = reinterpret_cast<const COMPROPSHEETUI*>(own.Calls()[1].lParam1);
    if (sheetNumber == 1) first = added->pOptItem;
    if (sheetNumber > 1 && sheetNumber <= 100) {
      // Neighbouring records for sheets 2 to 100 mean that the first sheet took record 0, so the
      // test counts on a process whose ring has not been used yet.
      EXPECT_EQ(added->pOptItem, previous + 1) << sheetNumber;
    }
    if (sheetNumber == 101) {
      EXPECT_EQ(added->pOptItem, first);
    }
    previous = added->pOptItem;
  }
}

// Loads the built library and reaches it only through its two exported functions, as a host does,
// to check the exported names along with the object counting behind them.
TEST(OemUiLibrary, ExportsMakeThePluginAndTellWhenItMayBeUnloaded) {
  void* library = ::dlopen(DUVIDUUI_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << ::dlerror();
  auto get = reinterpret_cast<PFN_DllGetClassObject>(::dlsym(library, kDllGetClassObjectName));
  auto canUnload = reinterpret_cast<PFN_DllCanUnloadNow>(::dlsym(library, kDllCanUnloadNowName));
  ASSERT_NE(get, nullptr);
  ASSERT_NE(canUnload, nullptr);
  void* object = nullptr;
  // An unknown class is refused even though the requested interface is one the library supports.
  EXPECT_EQ(get(IID_IUnknown, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(get(CLSID_DuviduUi, IID_IClassFactory, nullptr), E_POINTER);
  ASSERT_EQ(get(CLSID_DuviduUi, IID_IClassFactory, &object), S_OK);
  auto* factory = static_cast<IClassFactory*>(object);
  void* plugin = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IPrintOemUI, &plugin), S_OK);
  // Released before the unload question, so the plug-in object alone has to keep the library in
  // use.
  factory->Release();
  EXPECT_EQ(canUnload(), S_FALSE);
  uint32_t signature = 0, needed = 0;
  EXPECT_EQ(static_cast<IPrintOemUI*>(plugin)->GetInfo(OEMGI_GETSIGNATURE, &signature, 4, &needed), S_OK);
  EXPECT_EQ(signature, kOemUiSignature);
  static_cast<IPrintOemUI*>(plugin)->Release();
  // The answer changes from S_FALSE to S_OK with the last release, and only then is the library
  // closed.
  EXPECT_EQ(canUnload(), S_OK);
  ::dlclose(library);
}

}  // namespace
