// The rendering plug-in object in process: its factory and exports' logic, its answers, the
// enable data and hooks, the command table, the spool-write buffer, and the band and page flow
// against the real image-processing library in a test driver directory.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ImgProcImports.h"
#include "OemUni.h"
#include "ReportSink.h"
#include "driver/OemPrivateDevmode.h"
#include "support/JobOpenFixtures.h"

namespace {

using namespace driver;
using driver_test::CoreDriverDouble;
using driver_test::TestDriverDirectory;
using zokununi::IOemUni;
using zokununi::OemPdev;

// A well-formed class id that is not the plug-in's own, so the factory lookup must answer
// CLASS_E_CLASSNOTAVAILABLE rather than hand out an object.
constexpr CLSID kForeignClsid = {0x6D6ABF26, 0x9F38, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xED}};
// Asked of the class object lookup, of CreateInstance and of a live plug-in, each of which must
// refuse it with E_NOINTERFACE.
constexpr IID kUnknownIid = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};

// Goes the way a COM client does: class object, CreateInstance, then release of the factory, which
// is no longer needed once the object exists. The caller owns the one reference returned and must
// Release it, or later OemCanUnloadNow checks in the same process see a live object. EXPECT is
// used because gtest's ASSERT macros cannot stand in a function that returns a value.
IPrintOemUni2* NewPlugin() {
  void* factory = nullptr;
  EXPECT_EQ(GetOemClassObject<IOemUni>(zokununi::CLSID_OEMRENDER, zokununi::CLSID_OEMRENDER, IID_IClassFactory,
                                       &factory),
            S_OK);
  void* object = nullptr;
  EXPECT_EQ(static_cast<IClassFactory*>(factory)->CreateInstance(nullptr, IID_IPrintOemUni2, &object), S_OK);
  static_cast<IClassFactory*>(factory)->Release();
  return static_cast<IPrintOemUni2*>(object);
}

// Keeps every write to the printer handle.
class PrinterDouble final : public IPrinterHandle {
 public:
  // A refused write is still recorded in `writes` and `bytes`, so both lists show what was
  // attempted. The refusal shows only in the return value and in `written`, which becomes 0.
  bool WritePrinter(const void* data, uint32_t size, uint32_t* written) override {
    writes.push_back(size);
    bytes.append(static_cast<const char*>(data), size);
    *written = fail ? 0 : size;
    return !fail;
  }
  std::vector<uint32_t> writes;
  std::string bytes;
  bool fail = false;
};

// The answer is a lookup of the whole name: "Disable" and "DisableDriverX" fail as surely as the
// wrong case of "disableDriver". It is separate from what the methods do: TTYGetInfo is reported
// as implemented, yet calling it gives E_NOTIMPL, while PublishDriverInterface is a working method
// that is reported as S_FALSE.
TEST(OemUniAnswers, GetImplementedMethodIsExactAndCaseSensitive) {
  IPrintOemUni2* plugin = NewPlugin();
  const std::pair<const char*, HRESULT> cases[] = {
      {"DisableDriver", S_OK},   {"CommandCallback", S_OK}, {"TTYGetInfo", S_OK},    {"WritePrinter", S_OK},
      {"ImageProcessing", S_OK}, {"TextOutAsBitmap", S_OK}, {"DevMode", S_OK},       {"disableDriver", S_FALSE},
      {"DisableDriverX", S_FALSE}, {"Disable", S_FALSE},    {"QueryInterface", S_FALSE}, {"", S_FALSE},
      {"PublishDriverInterface", S_FALSE}, {"DisablePdev", S_FALSE},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(plugin->GetImplementedMethod(name), expected) << name;
  EXPECT_EQ(plugin->GetImplementedMethod(nullptr), S_FALSE);
  EXPECT_EQ(plugin->DriverDMS(nullptr, nullptr, 0, nullptr), E_NOTIMPL);
  EXPECT_EQ(plugin->MemoryUsage(nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(plugin->TTYGetInfo(nullptr, 0, nullptr, 0, nullptr), E_NOTIMPL);
  plugin->Release();
}

// The buffer starts as 0xEEEEEEEE so that an untouched buffer can be told from a written one. A
// known mode reports the size it needs even when it fails: mode 1 with 3 bytes answers E_FAIL and
// 4. Mode 4 asks for 8 bytes and fails in both rows, and modes 2 and 5 need 0.
TEST(OemUniAnswers, GetInfoModesAndBuffers) {
  IPrintOemUni2* plugin = NewPlugin();
  struct Case {
    uint32_t mode;
    uint32_t size;
    HRESULT result;
    uint32_t needed;
    uint32_t written;  // what a buffer of 4 or more holds afterwards (0xEEEEEEEE: untouched)
  };
  const Case cases[] = {
      {1, 4, S_OK, 4, 0x4D534654}, {1, 3, E_FAIL, 4, 0xEEEEEEEE}, {3, 4, S_OK, 4, 1},
      {3, 3, E_FAIL, 4, 0xEEEEEEEE}, {2, 4, E_FAIL, 0, 0xEEEEEEEE}, {4, 4, E_FAIL, 8, 0xEEEEEEEE},
      {4, 3, E_FAIL, 8, 0xEEEEEEEE}, {5, 4, E_FAIL, 0, 0xEEEEEEEE},
  };
  for (const Case& c : cases) {
    uint32_t buffer = 0xEEEEEEEE;
    uint32_t needed = 0;
    EXPECT_EQ(plugin->GetInfo(c.mode, &buffer, c.size, &needed), c.result) << c.mode << " " << c.size;
    EXPECT_EQ(needed, c.needed) << c.mode;
    EXPECT_EQ(buffer, c.written) << c.mode << " " << c.size;
  }
  uint32_t buffer = 0;
  // The last error is cleared first, so the check below cannot pass on a value left by an earlier
  // call. A null size pointer is refused even though the mode and the buffer are good.
  SetPluginLastError(0);
  EXPECT_EQ(plugin->GetInfo(1, &buffer, 4, nullptr), E_FAIL);
  EXPECT_EQ(PluginLastError(), kErrorInvalidParameter);
  plugin->Release();
}

// The out pointer is set to 1 before each refused call, so a null afterwards proves that the
// callee cleared it. The test begins and ends with OemCanUnloadNow giving S_OK; an object leaked
// by an earlier test in the process would fail it at the first line.
TEST(OemUniFactory, RefusalsLeaveNullPointersAndNothingAlive) {
  ASSERT_EQ(OemCanUnloadNow(), S_OK);
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(GetOemClassObject<IOemUni>(zokununi::CLSID_OEMRENDER, kForeignClsid, IID_IClassFactory, &object),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  object = reinterpret_cast<void*>(1);
  EXPECT_EQ(GetOemClassObject<IOemUni>(zokununi::CLSID_OEMRENDER, zokununi::CLSID_OEMRENDER, kUnknownIid, &object),
            E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(OemCanUnloadNow(), S_OK);  // the failed query freed the factory

  void* factory = nullptr;
  ASSERT_EQ(GetOemClassObject<IOemUni>(zokununi::CLSID_OEMRENDER, zokununi::CLSID_OEMRENDER, IID_IUnknown, &factory),
            S_OK);
  auto* classFactory = static_cast<IClassFactory*>(factory);
  IPrintOemUni2* outer = NewPlugin();
  object = reinterpret_cast<void*>(1);
  EXPECT_EQ(classFactory->CreateInstance(outer, IID_IPrintOemUni2, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  object = reinterpret_cast<void*>(1);
  EXPECT_EQ(classFactory->CreateInstance(nullptr, kUnknownIid, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  object = reinterpret_cast<void*>(1);
  EXPECT_EQ(outer->QueryInterface(kUnknownIid, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(outer->QueryInterface(IID_IClassFactory, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  // The query for IUnknown gives the same pointer and adds a reference. The Release below gives
  // that one back, otherwise the object would outlive outer->Release() and the unload check would
  // fail.
  ASSERT_EQ(outer->QueryInterface(IID_IUnknown, &object), S_OK);
  EXPECT_EQ(object, static_cast<void*>(outer));
  static_cast<IUnknown*>(object)->Release();

  // Unloading: a live object, a lock, neither.
  classFactory->Release();
  EXPECT_EQ(OemCanUnloadNow(), S_FALSE);  // the plug-in object
  outer->Release();
  EXPECT_EQ(OemCanUnloadNow(), S_OK);
  ASSERT_EQ(GetOemClassObject<IOemUni>(zokununi::CLSID_OEMRENDER, zokununi::CLSID_OEMRENDER, IID_IClassFactory,
                                       &factory),
            S_OK);
  classFactory = static_cast<IClassFactory*>(factory);
  EXPECT_EQ(classFactory->LockServer(TRUE), S_OK);
  classFactory->Release();
  EXPECT_EQ(OemCanUnloadNow(), S_FALSE);  // the lock alone
  // A second factory undoes the lock that the first one took. The lock count therefore belongs to
  // the module and not to one factory object, and it must survive the release of the factory that
  // raised it.
  ASSERT_EQ(GetOemClassObject<IOemUni>(zokununi::CLSID_OEMRENDER, zokununi::CLSID_OEMRENDER, IID_IClassFactory,
                                       &factory),
            S_OK);
  classFactory = static_cast<IClassFactory*>(factory);
  EXPECT_EQ(classFactory->LockServer(FALSE), S_OK);
  classFactory->Release();
  EXPECT_EQ(OemCanUnloadNow(), S_OK);
}

// Core-driver functions that record which one was called with what.
struct CoreCall {
  uint32_t function;
  SurfObj* surface;
  void* arguments;
};
// Shared by the recording functions, which are plain function pointers and can carry no state of
// their own. Each check clears it first, since it lives as long as the process.
std::vector<CoreCall>& CoreCalls() {
  static std::vector<CoreCall> calls;
  return calls;
}
// One instance for each function index, because a DRVFN entry holds only a bare function pointer.
// The result names the function that ran: StartDoc, index 35, returns 1035, which a hook must hand
// back unchanged.
template <uint32_t Function>
intptr_t RecordingCore(SurfObj* surface, void* arguments) {
  CoreCalls().push_back({Function, surface, arguments});
  return 1000 + Function;
}

TEST(OemUniEnable, EnableDataHooksAndSavedEntries) {
  IPrintOemUni2* plugin = NewPlugin();
  DRVENABLEDATA data{};
  ASSERT_EQ(plugin->EnableDriver(0x20000, sizeof(data), &data), S_OK);
  EXPECT_EQ(data.iDriverVersion, 0x10000u);
  ASSERT_EQ(data.c, 29u);
  // The order matters as well as the set: the saved core entries are kept by position in this
  // table, so slot 14 here, StartDoc, is also saved[14].
  const std::vector<uint32_t> order = {12, 13, 19, 18, 20, 23, 14, 15, 16, 17, 31, 33, 32, 24, 35,
                                       34, 58, 57, 26, 28, 27, 53, 47, 37, 69, 70, 74, 71, 68};
  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i < data.c; ++i) {
    indices.push_back(data.pdrvfn[i].iFunc);
    EXPECT_NE(data.pdrvfn[i].pfn, nullptr) << i;
  }
  EXPECT_EQ(indices, order);

  // The core driver offers some of the functions, in an order of its own, and one the plug-in
  // does not hook.
  DRVFN core[] = {{INDEX_DrvEndDoc, &RecordingCore<INDEX_DrvEndDoc>},
                  {INDEX_DrvBitBlt, &RecordingCore<INDEX_DrvBitBlt>},
                  {INDEX_DrvRealizeBrush, &RecordingCore<INDEX_DrvRealizeBrush>},
                  {99, &RecordingCore<99>},
                  {INDEX_DrvStartDoc, &RecordingCore<INDEX_DrvStartDoc>},
                  {INDEX_DrvGradientFill, &RecordingCore<INDEX_DrvGradientFill>}};
  DRVENABLEDATA coreData{0x20000, static_cast<uint32_t>(std::size(core)), core};
  // The device starts with some capability bits set, to show that EnablePDEV adds its own bit and
  // keeps the others: 0x00000011 becomes 0x02000011.
  DEVINFO info{0x00000011};
  DevObj device;
  void* pdev = nullptr;
  ASSERT_EQ(plugin->EnablePDEV(&device, "Printer", 0, nullptr, 0, nullptr, sizeof(info), &info, &coreData, &pdev),
            S_OK);
  ASSERT_NE(pdev, nullptr);
  EXPECT_EQ(info.flGraphicsCaps, 0x02000011u);
  // The hooks receive only a surface and their arguments, so the new state is attached to the
  // device that the surface below points at. DisablePDEV also takes it from there.
  device.pdevOEM = pdev;
  const OemPdev& state = *static_cast<OemPdev*>(pdev);
  EXPECT_EQ(state.needOpen, 1);
  EXPECT_EQ(state.pageDone, 0);
  EXPECT_EQ(state.platenCommandId, 0);
  EXPECT_EQ(state.context, nullptr);
  EXPECT_EQ(state.record, nullptr);
  EXPECT_EQ(state.transfer, nullptr);
  // Entries are matched by function index, not by their place in the core table. Five of the six
  // core entries land in a slot, entry 99 has none and is dropped, and the 24 functions that the
  // core does not offer stay null.
  for (uint32_t i = 0; i < 29; ++i) {
    GraphicsFunction expected = nullptr;
    for (const DRVFN& entry : core) {
      if (entry.iFunc == data.pdrvfn[i].iFunc) expected = entry.pfn;
    }
    EXPECT_EQ(state.saved[i], expected) << data.pdrvfn[i].iFunc;
  }

  // Hooks pass their arguments on unchanged; RealizeBrush never reaches the core driver; a hook
  // without a core entry answers FALSE.
  SurfObj surface{&device};
  int arguments = 0;
  CoreCalls().clear();
  for (uint32_t i = 0; i < data.c; ++i) {
    const uint32_t function = data.pdrvfn[i].iFunc;
    // StartDoc reads its arguments as a StartDocArgs, which the plain int passed here is not. It
    // gets its own calls further down.
    if (function == INDEX_DrvStartDoc) continue;
    const intptr_t result = data.pdrvfn[i].pfn(&surface, &arguments);
    if (function == INDEX_DrvRealizeBrush) {
      EXPECT_EQ(result, TRUE);
    } else if (function == INDEX_DrvEndDoc || function == INDEX_DrvBitBlt || function == INDEX_DrvGradientFill) {
      EXPECT_EQ(result, 1000 + static_cast<intptr_t>(function));
    } else {
      EXPECT_EQ(result, FALSE) << function;
    }
  }
  // RealizeBrush and StartDoc are offered by the core but missing here: the first answers TRUE by
  // itself and the second was skipped. The three calls come in the order of the plug-in's table,
  // not in that of the core table, which lists EndDoc first.
  ASSERT_EQ(CoreCalls().size(), 3u);
  for (const CoreCall& call : CoreCalls()) {
    EXPECT_EQ(call.surface, &surface);
    EXPECT_EQ(call.arguments, &arguments);
  }
  EXPECT_EQ(CoreCalls()[0].function, INDEX_DrvBitBlt);
  EXPECT_EQ(CoreCalls()[1].function, INDEX_DrvEndDoc);
  EXPECT_EQ(CoreCalls()[2].function, INDEX_DrvGradientFill);

  // StartDoc keeps the name (128 bytes at most, cut at a character boundary) and forwards.
  const auto* startDoc = &data.pdrvfn[14];
  ASSERT_EQ(startDoc->iFunc, INDEX_DrvStartDoc);
  // The second name is 129 bytes, and a cut at 128 would split its last two-byte character, so 127
  // bytes are kept. The fourth is cut from 200 to 128. A name that is not valid UTF-8 is kept as
  // empty.
  const std::pair<std::string, std::string> names[] = {
      {"T-shirt \xC3\xA9t\xC3\xA9", "T-shirt \xC3\xA9t\xC3\xA9"},
      {std::string(127, 'a') + "\xC3\xA9", std::string(127, 'a')},
      {std::string(128, 'b'), std::string(128, 'b')},
      {std::string(200, 'c'), std::string(128, 'c')},
      {"bad \xFF name", ""},
  };
  for (const auto& [name, kept] : names) {
    CoreCalls().clear();
    StartDocArgs args{name.c_str(), 7};
    EXPECT_EQ(startDoc->pfn(&surface, &args), 1000 + INDEX_DrvStartDoc);
    ASSERT_EQ(CoreCalls().size(), 1u);
    // The core driver receives the caller's own structure, so the cut applies to the kept copy
    // alone and the core still sees the full name.
    EXPECT_EQ(CoreCalls()[0].arguments, &args);
    // A name of 128 bytes fills the field and leaves no room for a terminator, so the length has
    // to be bounded here as well.
    EXPECT_EQ(std::string(state.descriptor.jobName, strnlen(state.descriptor.jobName, 128)), kept);
  }

  EXPECT_EQ(plugin->DisablePDEV(&device), S_OK);
  EXPECT_EQ(device.pdevOEM, nullptr);
  plugin->Release();
}

// A plug-in with a published core driver, one enabled device of the default device mode, and
// the test driver directory; messages go to `lines`.
class OemUniJob : public ::testing::Test {
 protected:
  // The sink comes first so that messages from the later steps are caught, and the device gets its
  // device mode and printer before EnablePDEV sees it. The device holds a pointer to devmode_, so
  // a test can still change the mode after SetUp and have its first band use it.
  void SetUp() override {
    ASSERT_TRUE(dir_.Ready());
    zokununi::SetReportSink([this](std::string_view line) { lines_.emplace_back(line); });
    plugin_ = NewPlugin();
    ASSERT_EQ(plugin_->PublishDriverInterface(&core_), S_OK);
    devmode_ = DefaultOemDevmode();
    device_.pOEMDM = &devmode_;
    device_.hPrinter = &printer_;
    device_.pdevOEM = Enable();
  }
  // Runs after a failed SetUp too, hence the null checks. DisablePDEV clears pdevOEM, so a device
  // that the test has already disabled is not disabled again. The library table is restored only
  // after the jobs are closed, which lets a test's replacements see those calls, and the sink goes
  // because it captures this fixture. The last line checks that no job left a temporary file
  // behind.
  void TearDown() override {
    if (plugin_ != nullptr) {
      if (device_.pdevOEM != nullptr) plugin_->DisablePDEV(&device_);
      plugin_->DisableDriver();
      plugin_->Release();
    }
    zokununi::ImgProc() = zokununi::LibraryImgProc();
    zokununi::SetReportSink({});
    EXPECT_EQ(dir_.TemporaryFiles(), 0u);
  }
  // Passes no core table, so nothing is saved for the hooks. The state is only returned: the
  // caller must store it in the pdevOEM of the device it is for.
  void* Enable() {
    DEVINFO info{};
    void* pdev = nullptr;
    EXPECT_EQ(plugin_->EnablePDEV(&device_, "Printer", 0, nullptr, 0, nullptr, sizeof(info), &info, nullptr, &pdev),
              S_OK);
    return pdev;
  }
  OemPdev& State(DevObj& device) { return *static_cast<OemPdev*>(device.pdevOEM); }

  // The result starts at -1, so the 0 expected afterwards has to come from the plug-in. A null
  // device means the fixture's own.
  int32_t Command(uint32_t command, DevObj* device = nullptr) {
    int32_t result = -1;
    EXPECT_EQ(plugin_->CommandCallback(device != nullptr ? device : &device_, command, 0, nullptr, &result), S_OK);
    EXPECT_EQ(result, 0);
    return result;
  }

  // A band of `lines` rows of `width` pixels, of one grey, at `top`.
  HRESULT Band(int width, int lines, int top, uint8_t grey = 0x40, bool blank = false, DevObj* device = nullptr) {
    // Three bytes for each pixel: 64 by 8 takes 1536. The pixels live in the fixture, so a test
    // can compare their address with what the library was given.
    rgb_.assign(static_cast<size_t>(width) * lines * 3, grey);
    BandBitmapHeader header;
    header.biWidth = width;
    header.biHeight = lines;
    IPPARAMS params;
    params.ptOffsetY = top;
    params.bBlankBand = blank ? TRUE : FALSE;
    uint8_t* out = nullptr;
    const HRESULT result = plugin_->ImageProcessing(device != nullptr ? device : &device_, rgb_.data(), &header,
                                                    nullptr, 0, &params, &out);
    // The output pointer must agree with the result: set on success and null on failure.
    EXPECT_EQ(out == nullptr, FAILED(result));
    return result;
  }

  TestDriverDirectory dir_{DUVIDU_BUILD_DRIVER_DIR, DUVIDU_UI_PLUGIN_PROBE};
  CoreDriverDouble core_;
  PrinterDouble printer_;
  OemPrivateDevmode devmode_{};
  DevObj device_;
  IPrintOemUni2* plugin_ = nullptr;
  std::vector<std::string> lines_;
  std::vector<uint8_t> rgb_;
};

// The buffer holds 2048 bytes, so 5000 go out as two full writes and 904 wait for command 11.
// `written` says 5000 at once: it counts what was accepted, not what has reached the printer.
TEST_F(OemUniJob, WritePrinterSendsWholeBuffersThenTheRestAtJobEnd) {
  std::string data(5000, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  uint32_t written = 0;
  ASSERT_EQ(plugin_->WritePrinter(&device_, data.data(), 5000, &written), S_OK);
  EXPECT_EQ(written, 5000u);
  EXPECT_EQ(printer_.writes, (std::vector<uint32_t>{2048, 2048}));
  Command(11);
  EXPECT_EQ(printer_.writes, (std::vector<uint32_t>{2048, 2048, 904}));
  EXPECT_EQ(printer_.bytes, data);
  Command(11);  // nothing left
  EXPECT_EQ(printer_.writes.size(), 3u);

  // A missing argument does nothing.
  written = 9;
  EXPECT_EQ(plugin_->WritePrinter(nullptr, data.data(), 10, &written), S_OK);
  EXPECT_EQ(plugin_->WritePrinter(&device_, nullptr, 10, &written), S_OK);
  EXPECT_EQ(plugin_->WritePrinter(&device_, data.data(), 0, &written), S_OK);
  // Still the 9 set above, so a call with a missing argument leaves the count alone although it
  // answers S_OK.
  EXPECT_EQ(written, 9u);
  Command(11);
  EXPECT_EQ(printer_.writes.size(), 3u);

  // A refused write fails the call.
  printer_.fail = true;
  // 2048 bytes fill the empty buffer exactly and force a write within this call. A shorter text
  // would only be held, and the refusal would not show here.
  EXPECT_EQ(plugin_->WritePrinter(&device_, data.data(), 2048, &written), E_FAIL);
}

// These bytes go to the core driver's spool and not to the printer handle. A refusal is answered
// with S_FALSE, where WritePrinter answers E_FAIL.
TEST_F(OemUniJob, FilterGraphicsWritesThroughTheSpool) {
  uint8_t bytes[5] = {1, 2, 3, 4, 5};
  EXPECT_EQ(plugin_->FilterGraphics(&device_, bytes, 5), S_OK);
  EXPECT_EQ(core_.spooled, std::string("\1\2\3\4\5", 5));
  core_.failWhen = [](size_t) { return true; };
  EXPECT_EQ(plugin_->FilterGraphics(&device_, bytes, 5), S_FALSE);
}

TEST_F(OemUniJob, ResolutionCommandsSetWordsZeroAndOneUntilTheFirstBand) {
  // Row `command - 100` holds the horizontal and then the vertical value: command 105 picks row 5
  // and sets 3 and 0.
  const int32_t table[10][2] = {{0, 0}, {0, 1}, {2, 2}, {1, 1}, {0, 2}, {3, 0}, {3, 2}, {3, 1}, {3, 3}, {0, 3}};
  for (uint32_t command = 100; command <= 109; ++command) {
    Command(command);
    EXPECT_EQ(State(device_).params.horizontalResolution, table[command - 100][0]) << command;
    EXPECT_EQ(State(device_).params.verticalResolution, table[command - 100][1]) << command;
  }
  // Sets 0 and 1, a pair that differs from the 3 and 3 of the default device mode, so the checks
  // below can tell a kept value from a rebuilt one.
  Command(101);
  // Commands the table has no row for change nothing.
  for (uint32_t command : {0u, 12u, 20u, 99u, 110u, 199u}) Command(command);
  EXPECT_EQ(State(device_).params.horizontalResolution, 0);
  EXPECT_EQ(State(device_).params.verticalResolution, 1);
  EXPECT_EQ(State(device_).platenCommandId, 0);
  // The first band rebuilds the block from the device mode.
  ASSERT_EQ(Band(64, 8, 0), S_OK);
  EXPECT_EQ(State(device_).params.horizontalResolution, 3);
  EXPECT_EQ(State(device_).params.verticalResolution, 3);
  Command(21);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(OemUniJob, PlatenCommandPicksItsRowOfThePlatenTable) {
  // The command's number is stored at once. The name and width that belong to it are expected in
  // the descriptor after the first band.
  Command(203);
  EXPECT_EQ(State(device_).platenCommandId, 203);
  ASSERT_EQ(Band(64, 8, 0), S_OK);
  EXPECT_STREQ(State(device_).descriptor.platenName, "10x12");
  EXPECT_EQ(State(device_).descriptor.platenWidth, 1000);
  Command(21);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(OemUniJob, BlankBandReachesTheLibraryAsNull) {
  // The library table holds plain function pointers, so the replacement cannot capture anything
  // and records into a static, which is cleared in case the test is repeated. It passes the call
  // on so that the page can still be finished.
  static std::vector<const uint8_t*> seen;
  seen.clear();
  zokununi::ImgProc().ZkImgProcess = [](ZkImgProcessHandle context, const uint8_t* rgb, const ZkBandInfo* band,
                                        int firstLine, int alternate, int direct) {
    seen.push_back(rgb);
    return ::ZkImgProcess(context, rgb, band, firstLine, alternate, direct);
  };
  ASSERT_EQ(Band(64, 8, 0, 0x40, false), S_OK);
  ASSERT_EQ(Band(64, 8, 8, 0xFF, true), S_OK);
  ASSERT_EQ(seen.size(), 2u);
  // The address still matches after the second band because both bands need 1536 bytes, so
  // refilling the vector does not move its storage.
  EXPECT_EQ(seen[0], rgb_.data());
  EXPECT_EQ(seen[1], nullptr);
  Command(21);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(OemUniJob, OnlyTheFirstPagePrints) {
  ASSERT_EQ(Band(64, 8, 0), S_OK);
  Command(21);
  const std::string firstPage = core_.spooled;
  ASSERT_FALSE(firstPage.empty());
  int calls = 0;
  // Static because the replacement below cannot capture the local counter. That replacement does
  // not pass the call on, so the page end before it must already have finished the first page.
  static int* counter = nullptr;
  counter = &calls;
  zokununi::ImgProc().ZkImgProcess = [](ZkImgProcessHandle, const uint8_t*, const ZkBandInfo*, int, int, int) {
    ++*counter;
    return 0;
  };
  // Bands of a later page succeed, so the job is not aborted, but they reach neither the library
  // nor the spool.
  ASSERT_EQ(Band(64, 8, 0), S_OK);
  Command(21);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(core_.spooled, firstPage);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(OemUniJob, MissingTransferFileFailsTheFirstBand) {
  devmode_.iTransMode = 2;
  const std::string missing = (dir_.Tmp() / "absent.zktr").string();
  // Copies one byte more than the length, for the terminator.
  std::memcpy(devmode_.szTransFile, missing.c_str(), missing.size() + 1);
  EXPECT_EQ(Band(64, 8, 0), E_FAIL);
  EXPECT_EQ(lines_, (std::vector<std::string>{"ZKTR file is not found.(-496)"}));
  EXPECT_EQ(State(device_).needOpen, 1);  // nothing was opened
  // The page end must not report the failure a second time or send anything to the spool.
  Command(21);
  EXPECT_EQ(lines_.size(), 1u);
  EXPECT_TRUE(core_.spooled.empty());
}

TEST_F(OemUniJob, PageEndAfterAFailedOpenDoesNoHarm) {
  core_.copies = 0;  // the open fails: copy count below 1
  EXPECT_EQ(Band(64, 8, 0), E_FAIL);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(State(device_).context, nullptr);
  EXPECT_EQ(State(device_).record, nullptr);
  // Page end runs twice with no context or record open. It adds no message, and the page still
  // counts as done.
  Command(21);
  Command(21);
  EXPECT_EQ(lines_.size(), 1u);
  EXPECT_EQ(State(device_).pageDone, 1);
}

TEST_F(OemUniJob, RefusedSpoolWriteReportsTheSpoolerErrorNotTheLibrarysCode) {
  ASSERT_EQ(Band(64, 8, 0), S_OK);  // the job is open
  core_.failWhen = [](size_t) { return true; };
  (void)Band(64, 8, 8);
  Command(21);
  ASSERT_FALSE(lines_.empty());
  // The number of messages is left open, since both the band and the page end may report, but each
  // one must name the spooler's error.
  for (const std::string& line : lines_) EXPECT_EQ(line, "Spooler Error(-401)");
}

TEST_F(OemUniJob, TransferModeSendsTheHeaderAndBandRecords) {
  devmode_.iTransMode = 1;
  devmode_.iResolution = 2;
  devmode_.iPlatenForm = 5;
  // The width 0x0104 has two different bytes, so the header shows their order: 01 then 04, high
  // byte first. Resolution 2 and platen 5 follow it as the last two bytes compared.
  ASSERT_EQ(Band(0x0104, 8, 0), S_OK);
  ASSERT_EQ(Band(0x0104, 8, 8), S_OK);
  Command(21);
  EXPECT_TRUE(lines_.empty());
  const std::string header("##\0\0\0\0\0\x08\x01\x04\x02\x05", 12);
  const size_t at = core_.spooled.find(header);
  ASSERT_NE(at, std::string::npos);
  // Each band gives a record 0x56 and a record 0x57 after the header.
  size_t bandRecords = 0;
  // Looks at every byte position instead of following record lengths. Pixel data could match by
  // chance, so the check below asks for at least four: two bands with two records each.
  for (size_t i = at + 16; i + 4 <= core_.spooled.size(); ++i) {
    if (core_.spooled.compare(i, 3, std::string("##\0", 3)) == 0 &&
        (core_.spooled[i + 3] == 0x56 || core_.spooled[i + 3] == 0x57)) {
      ++bandRecords;
    }
  }
  EXPECT_GE(bandRecords, 4u);
}

TEST_F(OemUniJob, ResetPdevAfterTheFirstBandClosesTheTransferContextOnce) {
  static int closes = 0;
  closes = 0;
  // Counts the calls and still closes the real context, so nothing is left open.
  zokununi::ImgProc().CloseZkMakeTransFileParam = [](ZkTransferHandle transfer) {
    ++closes;
    return ::CloseZkMakeTransFileParam(transfer);
  };
  devmode_.iTransMode = 1;
  ASSERT_EQ(Band(64, 8, 0), S_OK);
  DevObj fresh;
  fresh.pOEMDM = &devmode_;
  fresh.hPrinter = &printer_;
  fresh.pdevOEM = Enable();
  ASSERT_NE(fresh.pdevOEM, nullptr);
  ASSERT_EQ(plugin_->ResetPDEV(&device_, &fresh), S_OK);
  // The new device counts as opened, so it will not open a job of its own, yet it gets none of the
  // old handles. The page ends and disables below run on both devices, and the transfer context
  // must be closed exactly once among them.
  EXPECT_EQ(State(fresh).needOpen, 0);
  EXPECT_EQ(State(fresh).context, nullptr);
  EXPECT_EQ(State(fresh).record, nullptr);
  EXPECT_EQ(State(fresh).transfer, nullptr);
  Command(21, &device_);
  Command(21, &fresh);
  EXPECT_EQ(plugin_->DisablePDEV(&device_), S_OK);
  // TearDown knows only device_, so the second device has to be disabled here.
  EXPECT_EQ(plugin_->DisablePDEV(&fresh), S_OK);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(OemUniJob, DisablingAnOpenDeviceClosesItsJob) {
  ASSERT_EQ(Band(64, 8, 0), S_OK);
  EXPECT_GT(dir_.TemporaryFiles(), 0u);
  // There was no page end, so disabling alone has to close the job and remove its temporary files.
  EXPECT_EQ(plugin_->DisablePDEV(&device_), S_OK);
  EXPECT_EQ(dir_.TemporaryFiles(), 0u);
}

TEST_F(OemUniJob, PageEndNeedsThePublishedInterface) {
  ASSERT_EQ(Band(64, 8, 0), S_OK);
  ASSERT_EQ(plugin_->DisableDriver(), S_OK);
  // One reference is the double's own. Publishing brings the count to 2, and publishing the same
  // interface again must not make it 3.
  EXPECT_EQ(core_.references, 1u);  // released
  // Without the interface the page end does nothing and leaves pageDone at 0, so the same command
  // can finish the page once the interface is published again.
  Command(21);
  EXPECT_EQ(State(device_).pageDone, 0);
  ASSERT_EQ(plugin_->PublishDriverInterface(&core_), S_OK);
  EXPECT_EQ(plugin_->PublishDriverInterface(&core_), S_OK);
  EXPECT_EQ(core_.references, 2u);  // held once
  Command(21);
  EXPECT_EQ(State(device_).pageDone, 1);
}

}  // namespace
