// The extra-colour library's whole-picture printing on the stand-in, its printers among those of
// a local spooler of several models, its tools key, and the guarded control path behind that
// key's guard word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vok8SPInProcess.h"
#include "platform/Registry.h"

namespace vok8spapi_test {
namespace {

constexpr const char* kVok8SPToolsKey = "SOFTWARE\\Quorvel\\Vok-8 SP Tools";

class Vok8SPPicture : public Vok8SPInProcess {};

// Platen 7 is a page of 14400 x 20400: the bitmap stretched over it goes in 34 bands of 600 lines.
TEST_F(Vok8SPPicture, TheLargestPlatenIsAPageOf14400By20400) {
  std::vector<uint8_t> pixels(8 * 3 * 6, 90);
  DuviduBitmap bitmap{};
  bitmap.header = {40, 8, 6, 1, 24, 0, 0, 0, 0, 0, 0};
  bitmap.pixels = pixels.data();
  ASSERT_EQ(Vok8SPPrintBitmap(u"nowhere.invalid", Record(7, "page7.zkp"), {0, 0, 14399, 20400}, &bitmap), 0);
  const nlohmann::json journal = StandIn().Journal();
  const auto opens = EntriesNamed(journal, "OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["width"], 14400);
  const auto bands = EntriesNamed(journal, "ZkImgProcess");
  ASSERT_EQ(bands.size(), 34u);
  int32_t lines = 0;
  for (const auto& band : bands) lines += band["lineCount"].get<int32_t>();
  EXPECT_EQ(lines, 20400);
  EXPECT_TRUE(fs::exists(folder_ / "page7.zkp"));
}

std::vector<std::u16string> listed;
int32_t List(const char16_t* name) {
  listed.emplace_back(name);
  return 1;
}

class Vok8SPPrinters : public Vok8OnSimulator {
 protected:
  struct Outcome {
    int32_t result;
    std::string output;
  };
  Outcome Control(int32_t command, uint32_t guard) {
    ::testing::internal::CaptureStdout();
    const int32_t result = Vok8SPControlPrinter(AddressName().c_str(), command, 0, guard);
    return {result, ::testing::internal::GetCapturedStdout()};
  }
  static void SetGuardWord(const char* key) {
    ASSERT_TRUE(platform::Registry().SetValue(key, "ServiceGuardWord",
                                              {platform::RegistryType::Dword, {0xE5, 0xC3, 0x17, 0x5A}}));
  }
};

TEST_F(Vok8SPPrinters, OnlyTheExtraColourPrintersAreListed) {
  listed.clear();
  EXPECT_EQ(Vok8SPEnumPrinters(List), 0);
  EXPECT_EQ(listed, std::vector<std::u16string>{u"sp.invalid"});
}

TEST_F(Vok8SPPrinters, GetCustomReadsTheExtraColourToolsKey) {
  ASSERT_TRUE(platform::Registry().SetDword(kVok8ToolsKey, "SetupMode", 0x2));
  EXPECT_EQ(Vok8SPGetCustom(0), 0);
  ASSERT_TRUE(platform::Registry().SetDword(kVok8SPToolsKey, "SetupMode", 0x5));
  EXPECT_EQ(Vok8SPGetCustom(9), 5);
}

// The guard word of the Vok-8 key opens nothing here; the extra-colour key's opens the start of a
// print.
TEST_F(Vok8SPPrinters, TheGuardWordIsTheExtraColourKeys) {
  constexpr uint32_t kGuard = 0x5A17C3E5;
  simulator_.Update([](printer_sim::PrinterState& s) { s.printsStarted = 299; });
  SetGuardWord(kVok8ToolsKey);
  EXPECT_EQ(Control(10, kGuard).result, -2400);
  SetGuardWord(kVok8SPToolsKey);
  const Outcome started = Control(10, kGuard);
  EXPECT_EQ(started.result, 0);
  EXPECT_EQ(started.output, "0000012C");
}

}  // namespace
}  // namespace vok8spapi_test
