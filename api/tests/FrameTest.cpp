// The export frame in this process, through the static library: the attach handler called
// directly, the forwarders, and the exports whose bodies are built so far.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DuviduApi.h"
#include "TempDirectory.h"
#include "frame/ExportFrame.h"
#include "frame/ImgProcModule.h"
#include "platform/Reachability.h"
#include "platform/Registry.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"

namespace {

using duviduapi::AttachReason;
using duviduapi_test::TempDirectory;

// Attaches with the given driver directory for the life of the object, then detaches and puts
// the build's driver directory back.
class AttachedWith {
 public:
  // The old value is copied into saved_ before setenv runs, since setenv may invalidate the
  // pointer getenv returned. The new directory is in place before the attach, which has to find it
  // there.
  explicit AttachedWith(const std::string& directory) : saved_(std::getenv("DUVIDU_DRIVER_DIR")) {
    setenv("DUVIDU_DRIVER_DIR", directory.c_str(), 1);
    duviduapi::ApiDllMain(AttachReason::ProcessAttach);
  }
  // Detaches first, while the directory used for the attach is still set, and only then restores
  // the saved one for the next test.
  ~AttachedWith() {
    duviduapi::ApiDllMain(AttachReason::ProcessDetach);
    setenv("DUVIDU_DRIVER_DIR", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

TEST(Frame, ForwardersOfALibraryWithoutEntryPointsFailCleanly) {
  TempDirectory folder;
  folder.Place(DUVIDUAPI_FAKE_V4, "liblumimgproc.so");
  AttachedWith attached(folder.Directory());
  ASSERT_NE(duviduapi::ImgProcModule(), nullptr);
  EXPECT_EQ(DuviduCheckStatus(), 0);
  EXPECT_EQ(duviduapi::CallGetInfoVersion(), 4);

  // Starts at 0, and is reset before the second call, so that the -1001 can only come from the
  // forwarder under test.
  int error = 0;
  EXPECT_EQ(duviduapi::CallOpenZkImgProcessParam({}, nullptr, 100, nullptr, nullptr, &error), nullptr);
  EXPECT_EQ(error, -1001);
  error = 0;
  EXPECT_EQ(duviduapi::CallOpenZkMakeTransFileParam(nullptr, 100, 0, 0, &error), nullptr);
  EXPECT_EQ(error, -1001);
  const ZkBandInfo band{0, 1, 1};
  const uint8_t pixel[4] = {};
  EXPECT_EQ(duviduapi::CallZkImgProcess(nullptr, pixel, &band, 0, 0, 0), -1001);
  EXPECT_EQ(duviduapi::CallZkImgProcessRgba(nullptr, pixel, &band, 0, 0, 0), -1001);
  EXPECT_EQ(duviduapi::CallZkEndPage(nullptr, 0), -1001);
  EXPECT_EQ(duviduapi::CallCloseZkImgProcessParam(nullptr), -1001);
  EXPECT_EQ(duviduapi::CallZkMakeTransFile(nullptr, pixel, &band, 0), -1001);
  EXPECT_EQ(duviduapi::CallCloseZkMakeTransFileParam(nullptr), -1001);
}

TEST(Frame, ForwardersReachTheRealLibrary) {
  AttachedWith attached(std::getenv("DUVIDU_DRIVER_DIR"));
  ASSERT_NE(duviduapi::ImgProcModule(), nullptr);
  EXPECT_EQ(duviduapi::CallGetInfoVersion(), 4);
  // The library's own answers to invalid handles come back unchanged.
  EXPECT_EQ(duviduapi::CallCloseZkImgProcessParam(nullptr), ZK_E_CLOSE_INVALID_CONTEXT);
  // The same null handle gave -1001 with the bare library, so this code shows that the call got
  // through to the real one.
  EXPECT_EQ(duviduapi::CallZkEndPage(nullptr, 0), ZK_E_END_PAGE_INVALID_CONTEXT);
  EXPECT_FALSE(duviduapi::ThisModuleHandle().empty());
}

TEST(Frame, DetachClosesTheLibrary) {
  {
    // The inner scope ends the attachment: the destructor detaches at the closing brace, before
    // the checks below run.
    AttachedWith attached(std::getenv("DUVIDU_DRIVER_DIR"));
    EXPECT_EQ(DuviduCheckStatus(), 0);
  }
  EXPECT_EQ(duviduapi::ImgProcModule(), nullptr);
  EXPECT_EQ(DuviduCheckStatus(), DUVIDU_E_NOT_LOADED);
  EXPECT_EQ(duviduapi::CallGetInfoVersion(), -1001);
}

TEST(Frame, NothingEscapesAnExport) {
  // An allocation failure is reported as the code passed as second argument.
  EXPECT_EQ(duviduapi::RunExport([]() -> int32_t { throw std::bad_alloc(); }, -1402), -1402);
  // Anything else that is thrown ignores that code, even a value not derived from std::exception.
  EXPECT_EQ(duviduapi::RunExport([]() -> int32_t { throw 42; }, -1402), DUVIDU_E_UNEXPECTED);
  EXPECT_EQ(duviduapi::RunExport([]() -> int32_t { throw std::runtime_error("x"); }), -9000);
  EXPECT_EQ(duviduapi::RunExport([]() -> int32_t { return 7; }), 7);
}

TEST(Frame, GetCustomAnswersSetupModeWhateverItsArgument) {
  platform::TestConfigDirectory config;
  // The fresh configuration directory holds no SetupMode yet, and a missing value reads as 0.
  EXPECT_EQ(DuviduGetCustom(0), 0);  // no value
  ASSERT_TRUE(platform::Registry().SetDword("SOFTWARE\\Quorvel\\Duvidu Tools", "SetupMode", 3));
  for (int32_t argument : {0, 1, -1, 4, 0x7FFFFFFF}) EXPECT_EQ(DuviduGetCustom(argument), 3) << argument;
}

// The enumeration export over the local spooler: names as wide strings, codes less 1300.
std::vector<std::u16string> listed;
// What Record returns to the enumeration: 1 asks for the next printer, 0 stops it. It and the list
// are globals because the callback is a plain function without a context argument, so each run has
// to reset them.
int32_t stopAnswer = 1;
int32_t Record(const char16_t* name) {
  listed.emplace_back(name);
  return stopAnswer;
}

TEST(Frame, EnumPrintersReportsNamesAndShiftedCodes) {
  platform::TestConfigDirectory config;
  const auto own = platform::UniqueLoopbackAddress();
  // The first name has a letter outside ASCII to check the conversion to wide strings. "Other" has
  // a different driver and must be left out, while the port plays no part: a printer on FILE: is
  // listed too.
  config.WriteFile("printers.conf",
                   "[Vok pro Ä]\ndriver = Quorvel Vok pro\nport = socket://" + own.ToText() +
                       ":9100\n"
                       "[Other]\ndriver = Quorvel Vok-8\nport = FILE:\n"
                       "[Second FileOutput]\ndriver = Quorvel Vok pro\nport = FILE:\n");
  listed.clear();
  stopAnswer = 1;
  EXPECT_EQ(DuviduEnumPrinters(Record), 0);
  EXPECT_EQ(listed, (std::vector<std::u16string>{u"Vok pro Ä", u"Second FileOutput"}));

  listed.clear();
  // Record stores the name before it answers 0, so exactly one of the two matching printers is
  // listed when the enumeration stops.
  stopAnswer = 0;
  EXPECT_EQ(DuviduEnumPrinters(Record), DUVIDU_E_ENUM_STOPPED);
  EXPECT_EQ(listed.size(), 1u);
  EXPECT_EQ(DuviduEnumPrinters(nullptr), DUVIDU_E_ENUM_CALLBACK_FAILED);

  // No printer with a matching driver is a success with no callbacks, not an error.
  config.WriteFile("printers.conf", "[Other]\ndriver = Quorvel Vok-8\nport = FILE:\n");
  listed.clear();
  EXPECT_EQ(DuviduEnumPrinters(Record), 0);
  EXPECT_TRUE(listed.empty());

  // A setting ahead of the first section makes the list unreadable, which must be told apart from
  // an empty list.
  config.WriteFile("printers.conf", "driver = before any printer\n");
  EXPECT_EQ(DuviduEnumPrinters(Record), DUVIDU_E_ENUM_LIST_FAILED);
}

}  // namespace
