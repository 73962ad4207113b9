// The tree views: the document tree's item flags and two-call protocol, its callback on apply
// and on activation (the page switch), the settings page's activation rule, the device tree's
// version lines and its stored value, and the user's resource language.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "OemUi.h"
#include "PluginFakes.h"
#include "SheetLink.h"
#include "UiText.h"
#include "driver/OemPrivateDevmode.h"
#include "driver/StoredDevMode.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"

namespace {

using namespace driver;
using zokunui_test::RecordingService;
using zokunui_test::RecordingSheet;
using zokunui_test::SheetCall;

// Goes through the class object and its factory to get a plug-in. The factory is released as soon
// as it has made the object; the reference returned belongs to the caller, and both fixtures give
// it back in their destructors.
IPrintOemUI* NewPlugin() {
  void* object = nullptr;
  EXPECT_EQ(GetOemClassObject<zokunui::IOemUI>(CLSID_DuviduUi, CLSID_DuviduUi, IID_IClassFactory, &object), S_OK);
  auto* factory = static_cast<IClassFactory*>(object);
  void* plugin = nullptr;
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPrintOemUI, &plugin), S_OK);
  factory->Release();
  return static_cast<IPrintOemUI*>(plugin);
}

// A heap whose blocks live as long as it does.
struct TestHeap : OEMHEAP {
  // The allocator captures nothing and finds its block list by casting the heap pointer back, so
  // it works only on a TestHeap. The blocks start zeroed.
  TestHeap() {
    Alloc = [](OEMHEAP* heap, size_t bytes) -> void* {
      auto& blocks = static_cast<TestHeap*>(heap)->blocks;
      blocks.push_back(std::make_unique<uint8_t[]>(bytes));
      return blocks.back().get();
    };
  }
  std::vector<std::unique_ptr<uint8_t[]>> blocks;
};

// Wires a default private device mode, a public head, a heap and nine core items into one
// parameter block. The plug-in's own item array is left out, so a test starts at the first of the
// two calls and adds `own` when it wants the second.
class DocumentTreeTest : public testing::Test {
 protected:
  DocumentTreeTest() {
    dm = DefaultOemDevmode();
    tree.pOEMDM = &dm;
    tree.pPublicDM = &head;
    tree.hOEMHeap = &heap;
    tree.pDrvOptItems = core.data();
    tree.cDrvOptItems = static_cast<uint32_t>(core.size());
  }
  ~DocumentTreeTest() override {
    // The link outlives a test, while the RecordingSheet it points to is a local of the test body.
    // Clearing it here keeps the next test from reaching a sheet that is gone.
    zokunui::SetSheetLink(nullptr, nullptr);
    plugin->Release();
  }

  IPrintOemUI* plugin = NewPlugin();
  OemPrivateDevmode dm{};
  StoredDevModeHead head;
  TestHeap heap;
  std::array<OPTITEM, 9> core = [] {
    std::array<OPTITEM, 9> items{};
    // The position matters as much as the identifier: the tests address these items by index, such
    // as 0 for print quality, 3 for the form and 4 for colour management.
    const uint8_t ids[] = {DMPUB_PRINTQUALITY, DMPUB_COLOR, DMPUB_NONE, DMPUB_FORMNAME, DMPUB_ICMMETHOD,
                           DMPUB_MEDIATYPE,    DMPUB_QUALITY, 1,        DMPUB_NONE};
    for (size_t i = 0; i < items.size(); ++i) {
      items[i].DMPubID = ids[i];
      items[i].Flags = 0x40;  // a flag of the core driver's own, kept
    }
    return items;
  }();
  std::array<OPTITEM, 1> own{};
  OEMCUIPPARAM tree;
};

TEST_F(DocumentTreeTest, FlagsOfTheCoreItemsAndTheTwoCalls) {
  ASSERT_EQ(plugin->CommonUIProp(OEMCUIP_DOCPROP, &tree), S_OK);
  EXPECT_EQ(tree.cOEMOptItems, 1u) << "the first call asks for one item";
  EXPECT_EQ(tree.OEMCUIPCallback, nullptr);
  EXPECT_EQ(dm.pCommonUiParam, reinterpret_cast<uintptr_t>(&tree));
  struct Expected {
    uint32_t flags;
    uint32_t userItem;
  };
  // Every item starts at 0x40. 0x42 adds bit 0x2, 0x62 adds 0x20 as well (the colour item), and
  // the media type and quality items at 5 and 6 stay untouched. The two DMPUB_NONE items, at 2 and
  // 8, are numbered 1 and 2 in their order.
  const Expected expected[] = {{0x42, 0}, {0x62, 0}, {0x42, 1}, {0x42, 0}, {0x42, 0},
                               {0x40, 0}, {0x40, 0}, {0x42, 0}, {0x42, 2}};
  for (size_t i = 0; i < core.size(); ++i) {
    EXPECT_EQ(core[i].Flags, expected[i].flags) << "item " << i << " (" << int(core[i].DMPubID) << ")";
    EXPECT_EQ(core[i].UserItemID, expected[i].userItem) << "item " << i;
  }

  // The second call supplies the array, with the count still 1 from the first. Only now is the
  // callback installed and the item filled.
  tree.pOEMOptItems = own.data();
  ASSERT_EQ(plugin->CommonUIProp(OEMCUIP_DOCPROP, &tree), S_OK);
  EXPECT_EQ(tree.OEMCUIPCallback, &zokunui::DocumentTreeCallback);
  EXPECT_EQ(own[0].Level, 1);
  EXPECT_EQ(own[0].Flags, OPTIF_COLLAPSE);
  ASSERT_NE(own[0].pName, nullptr);
  EXPECT_EQ(std::u16string(own[0].pName), u"CopyCount");
  EXPECT_EQ(own[0].Sel, 1);
  EXPECT_EQ(own[0].pOptType->Type, TVOT_UDARROW);
  EXPECT_EQ(own[0].pOptType->Lower, 0);
  EXPECT_EQ(own[0].pOptType->Upper, 10000);

  tree.cOEMOptItems = 0;
  EXPECT_EQ(plugin->CommonUIProp(OEMCUIP_DOCPROP, &tree), E_FAIL) << "no room for the item";
  EXPECT_EQ(plugin->CommonUIProp(OEMCUIP_DOCPROP, nullptr), E_FAIL);
}

TEST_F(DocumentTreeTest, ApplyWritesResolutionFormAndColourManagementAndAnnouncesEach) {
  RecordingService service;
  // The device mode holds the service as an integer. The cast to the interface comes first, so
  // that the stored address is that of the interface and not of the recording object around it.
  dm.pDriverUi = reinterpret_cast<uintptr_t>(static_cast<IPrintOemDriverUI*>(&service));
  dm.iPlatenForm = 4;
  CPSUICBPARAM apply;
  apply.Reason = CPSUICB_REASON_APPLYNOW;
  struct Case {
    int32_t resolution;
    int32_t quality;
    int32_t y;
  };
  // Index 0 stands for 600 x 600, 1 for 1200 x 600 and 2 for 1200 x 1200; the first number goes to
  // the print quality and the second to the y resolution.
  for (const Case& c : {Case{0, 600, 600}, Case{1, 1200, 600}, Case{2, 1200, 1200}}) {
    service.announced.clear();
    // 7 is none of the indices written, so it shows up as the previous selection in the
    // announcement: {DMPUB_PRINTQUALITY, 0, 7} in the first round.
    core[0].Sel = 7;
    dm.iResolution = c.resolution;
    EXPECT_EQ(zokunui::DocumentTreeCallback(&apply, &tree), 0);
    EXPECT_EQ(head.dmPrintQuality, c.quality) << c.resolution;
    EXPECT_EQ(head.dmYResolution, c.y) << c.resolution;
    EXPECT_EQ(core[0].Sel, c.resolution);
    EXPECT_EQ(core[3].Sel, 4);
    EXPECT_EQ(core[4].Sel, 2);
    const std::vector<RecordingService::Announced> announced = {
        {DMPUB_PRINTQUALITY, c.resolution, 7}, {DMPUB_FORMNAME, 4, 0}, {DMPUB_ICMMETHOD, 2, 0}};
    // The list expects 0 as the previous selection of form and colour management. That holds in
    // the first round only; afterwards the items already stand at 4 and 2.
    if (c.resolution == 0) {
      EXPECT_EQ(service.announced, announced);
    }
  }

  dm.dwCallerFlags = 0x5;
  dm.dwPageState = 0x1002;
  zokunui::DocumentTreeCallback(&apply, &tree);
  EXPECT_EQ(dm.dwCallerFlags, 0u) << "the user default resets both";
  EXPECT_EQ(dm.dwPageState, 0u);
  // Compared with the run above, bit 0x1 is missing from the caller flags and bit 0x1000 from the
  // page state. What is left, 0x4 and 0x2, must survive an apply.
  dm.dwCallerFlags = 0x4;
  dm.dwPageState = 0x2;
  zokunui::DocumentTreeCallback(&apply, &tree);
  EXPECT_EQ(dm.dwCallerFlags, 0x4u);
  EXPECT_EQ(dm.dwPageState, 0x2u);
}

TEST_F(DocumentTreeTest, FirstActivationSwitchesToTheNextPageAfterAShortWaitAndLaterOnesDoNot) {
  RecordingSheet sheet;
  zokunui::SetSheetLink(&sheet.functions, &sheet);
  tree.pOEMOptItems = own.data();
  tree.cOEMOptItems = 1;
  dm.dwPageState = 0;
  dm.iSheetPageIndex = 0;
  CPSUICBPARAM activate;
  activate.Reason = CPSUICB_REASON_SETACTIVE;
  activate.PageIndex = 0;
  EXPECT_EQ(zokunui::DocumentTreeCallback(&activate, &tree), 1);
  EXPECT_EQ(dm.dwPageState, 0x1002u);
  EXPECT_EQ(own[0].Flags & OPTIF_CHANGED, OPTIF_CHANGED);
  // The switch is made after a wait, so the test blocks until both calls are recorded before it
  // compares them. From page 0 the selection goes to page 1, followed by a repaint.
  ASSERT_TRUE(sheet.WaitForCalls(2));
  EXPECT_EQ(sheet.Calls(), (std::vector<SheetCall>{{CPSFUNC_SET_CURSEL, 1, 0}, {CPSFUNC_REPAINT, 0, 0}}));

  // The settings page completes the switch: pending cleared, the sheet repainted once.
  OEMUIPSPARAM sheetParam;
  sheetParam.pOEMDM = &dm;
  CPSUICBPARAM page;
  page.Reason = CPSUICB_REASON_SETACTIVE;
  page.PageIndex = 1;
  page.UserData = reinterpret_cast<uintptr_t>(&sheetParam);
  // The settings page is entered with 0x1003 and leaves 0x2: both the pending bit 0x1000 and bit
  // 0x1 are cleared, while 0x2 stays to mark the switch as done.
  dm.dwPageState |= 0x1;
  EXPECT_EQ(zokunui::SettingsPageCallback(&page), 0);
  EXPECT_EQ(dm.dwPageState, 0x2u);
  EXPECT_EQ(sheet.Calls().size(), 3u);
  EXPECT_EQ(sheet.Calls().back(), (SheetCall{CPSFUNC_REPAINT, 0, 0}));

  EXPECT_EQ(zokunui::DocumentTreeCallback(&activate, &tree), 1);
  EXPECT_EQ(dm.dwPageState, 0x2u) << "no second switch";
  CPSUICBPARAM leave;
  leave.Reason = CPSUICB_REASON_KILLACTIVE;
  EXPECT_EQ(zokunui::DocumentTreeCallback(&leave, &tree), 1);
  // A reason the callback does not act on is answered with 0, unlike activation and deactivation,
  // which give 1.
  leave.Reason = 3;
  EXPECT_EQ(zokunui::DocumentTreeCallback(&leave, &tree), 0);
  EXPECT_EQ(sheet.Calls().size(), 3u);
}

TEST_F(DocumentTreeTest, TheSettingsPageShownFirstAsksForThePageBeforeIt) {
  RecordingSheet sheet;
  zokunui::SetSheetLink(&sheet.functions, &sheet);
  OEMUIPSPARAM sheetParam;
  sheetParam.pOEMDM = &dm;
  // With no bit set, the settings page takes itself as shown first. From page 3 it asks for page 2
  // and sets bit 0x1, without a repaint.
  dm.dwPageState = 0;
  CPSUICBPARAM page;
  page.Reason = CPSUICB_REASON_SETACTIVE;
  page.PageIndex = 3;
  page.UserData = reinterpret_cast<uintptr_t>(&sheetParam);
  zokunui::SettingsPageCallback(&page);
  EXPECT_EQ(dm.dwPageState, 0x1u);
  EXPECT_EQ(dm.iSheetPageIndex, 2);
  EXPECT_EQ(sheet.Calls(), (std::vector<SheetCall>{{CPSFUNC_SET_CURSEL, 2, 0}}));
  page.PageIndex = 0;
  // The state left by the first run must be cleared, or this call would not count as a first
  // showing.
  dm.dwPageState = 0;
  zokunui::SettingsPageCallback(&page);
  EXPECT_EQ(dm.iSheetPageIndex, 0) << "never below the first page";
}

// Opens a printer from a configuration written into a test directory and offers three core items.
// The tree borrows the printer and the heap, which the fixture owns.
class DeviceTreeTest : public testing::Test {
 protected:
  DeviceTreeTest() {
    // Must be written before the open, which finds "Press" by its name here.
    config.WriteFile("printers.conf", "[Press]\ndriver = Quorvel Vok pro\nport = socket://192.0.2.10\n");
    auto opened = spooler.OpenPrinter("Press", platform::SpoolerAccess::Administer);
    EXPECT_TRUE(opened);
    printer = std::move(*opened.value);
    tree.hPrinter = printer.get();
    tree.hOEMHeap = &heap;
    tree.pDrvOptItems = core.data();
    tree.cDrvOptItems = static_cast<uint32_t>(core.size());
  }
  ~DeviceTreeTest() override { plugin->Release(); }

  // Stores the number as four bytes in the machine's own order under type 4, the form in which the
  // tests expect Apply to write it.
  void Store(uint32_t number) {
    platform::PrinterDataValue value{4, std::vector<uint8_t>(4)};
    std::memcpy(value.bytes.data(), &number, 4);
    ASSERT_TRUE(printer->SetPrinterData("OEMUI_VALUE", value));
  }

  // Declared ahead of the spooler and the printer so that it is destroyed after them.
  platform::TestConfigDirectory config;
  platform::LocalSpooler spooler;
  std::unique_ptr<platform::SpoolerPrinter> printer;
  IPrintOemUI* plugin = NewPlugin();
  TestHeap heap;
  std::array<OPTITEM, 3> core{OPTITEM{.DMPubID = DMPUB_MEDIATYPE}, OPTITEM{.DMPubID = DMPUB_QUALITY}, OPTITEM{}};
  std::array<OPTITEM, 6> own{};
  OEMCUIPPARAM tree;
};

TEST_F(DeviceTreeTest, SixItemsEveryCoreItemHiddenAndTheStoredValueKeptWithinItsRange) {
  ASSERT_EQ(plugin->CommonUIProp(OEMCUIP_PRNPROP, &tree), S_OK);
  EXPECT_EQ(tree.cOEMOptItems, 6u);
  for (const OPTITEM& item : core) EXPECT_EQ(item.Flags, OPTIF_HIDE);

  struct Case {
    std::optional<uint32_t> stored;
    int32_t read;
  };
  // A value above 100 reads as 0 and is not cut to 100: 101 gives 0, 100 stays 100. The order
  // counts, since a stored value remains on the printer: the case without one must come first, and
  // 42 must come last for the Apply check below.
  for (const Case& c : {Case{std::nullopt, 0}, Case{150, 0}, Case{101, 0}, Case{100, 100}, Case{42, 42}}) {
    if (c.stored) Store(*c.stored);
    tree.pOEMOptItems = own.data();
    ASSERT_EQ(plugin->CommonUIProp(OEMCUIP_PRNPROP, &tree), S_OK);
    EXPECT_EQ(own[0].Sel, c.read) << c.stored.value_or(0);
  }
  EXPECT_EQ(tree.OEMCUIPCallback, &zokunui::DeviceTreeCallback);
  EXPECT_EQ(std::u16string(own[0].pName), u"Version of Driver DLLs");
  EXPECT_EQ(own[0].pOptType, nullptr);
  for (size_t i = 1; i < 6; ++i) EXPECT_EQ(own[i].Level, 2) << i;

  CPSUICBPARAM apply;
  apply.Reason = CPSUICB_REASON_APPLYNOW;
  EXPECT_EQ(zokunui::DeviceTreeCallback(&apply, &tree), 0);
  auto stored = printer->GetPrinterData("OEMUI_VALUE");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored.value->type, 4u);
  EXPECT_EQ(stored.value->bytes, (std::vector<uint8_t>{42, 0, 0, 0})) << "42 stays 42 after Apply";
  // A selection that differs from the stored 42 shows whether a callback for another reason writes
  // anything.
  own[0].Sel = 7;
  apply.Reason = CPSUICB_REASON_SETACTIVE;
  zokunui::DeviceTreeCallback(&apply, &tree);
  EXPECT_EQ(printer->GetPrinterData("OEMUI_VALUE").value->bytes[0], 42) << "only Apply stores";

  // One item short of the six needed, so the call must fail even though an array is present.
  tree.cOEMOptItems = 5;
  EXPECT_EQ(plugin->CommonUIProp(OEMCUIP_PRNPROP, &tree), E_FAIL);
}

TEST(DeviceTreeLines, FilesWithAndWithoutAVersionNote) {
  platform::TestConfigDirectory scratch;
  const auto folder = scratch.Path();
  // One real library serves under two names, while libDuviduUni.so becomes a text file. libuminous
  // results aside, the remaining names are left absent, which gives each kind of file a version
  // line can meet.
  std::filesystem::copy_file(LUMADVUI_LIBRARY, folder / "liblumadvui.so");
  std::filesystem::copy_file(LUMADVUI_LIBRARY, folder / "libDuviduUi.so");
  std::ofstream(folder / "libDuviduUni.so") << "not a library";
  const auto files = zokunui::DeviceTreeFiles(folder / "libDuviduUi.so", folder / "system");
  EXPECT_EQ(files[0].path, folder / "libDuviduUi.so");
  EXPECT_EQ(files[1].path, folder / "libDuviduUni.so");
  EXPECT_EQ(files[2].path, folder / "liblumimgproc.so");
  EXPECT_EQ(files[3].path, folder / "liblumadvui.so");
  // The last file is looked for in the system directory passed second; the other four lie beside
  // the plug-in.
  EXPECT_EQ(files[4].path, folder / "system" / "libRizeriRU.so");

  const std::u16string line = zokunui::VersionLine(files[3].path, files[3].name, u"Version");
  const std::string project = DUVIDU_PROJECT_VERSION;
  EXPECT_EQ(line, u"liblumadvui.so: Version " + std::u16string(project.begin(), project.end()));
  // A file that is no library, a missing file and a missing directory all give an empty line
  // instead of an error.
  EXPECT_EQ(zokunui::VersionLine(files[1].path, files[1].name, u"Version"), u"") << "no note";
  EXPECT_EQ(zokunui::VersionLine(files[2].path, files[2].name, u"Version"), u"") << "missing";
  EXPECT_EQ(zokunui::VersionLine(files[4].path, files[4].name, u"Version"), u"") << "the monitor is normally absent";
}

TEST(UserResourceLanguage, LocaleSettingsInTheirOrder) {
  // An encoding after "." or a modifier after "@" does not change the result, and a bare "fr" is
  // enough. Languages outside the supported set, such as nl_NL, fall back to 1033, as do "C",
  // "POSIX" and the empty name.
  const std::pair<const char*, uint16_t> cases[] = {
      {"de_DE.UTF-8", 1031}, {"en_US", 1033}, {"fr", 1036},    {"it_IT@euro", 1040}, {"ja_JP.UTF-8", 1041},
      {"ko_KR", 1042},       {"pt_BR", 1046}, {"ru_RU", 1049}, {"tr_TR", 1055},      {"zh_CN.GB18030", 2052},
      {"es_ES", 3082},       {"C", 1033},     {"POSIX", 1033}, {"nl_NL", 1033},      {"", 1033}};
  for (const auto& [locale, id] : cases) EXPECT_EQ(zokunui::LanguageOfLocale(locale), id) << locale;

  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  // The environment belongs to the whole process, so the settings are put back at the end. An
  // empty optional marks a variable that was not set, which differs from one set to nothing.
  std::vector<Saved> saved;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
  }
  ::setenv("LANG", "ja_JP.UTF-8", 1);
  ::setenv("LC_MESSAGES", "", 1);
  ::unsetenv("LC_ALL");
  EXPECT_EQ(zokunui::UserResourceLanguage(), 1041) << "an empty setting is skipped";
  ::setenv("LC_MESSAGES", "de_DE", 1);
  // Each step adds a setting that outranks the last: LC_MESSAGES beats LANG, then LC_ALL beats
  // both.
  EXPECT_EQ(zokunui::UserResourceLanguage(), 1031);
  ::setenv("LC_ALL", "es_ES", 1);
  EXPECT_EQ(zokunui::UserResourceLanguage(), 3082);
  // The checks above are EXPECT and not ASSERT, so a failed one still reaches this restore.
  for (const Saved& s : saved) {
    if (s.value) {
      ::setenv(s.name, s.value->c_str(), 1);
    } else {
      ::unsetenv(s.name);
    }
  }
}

}  // namespace
