// Dot-count records of a Vok8 print file: the ink amounts from 64-, 128- and 136-byte payloads.
#include <gtest/gtest.h>

#include <functional>

#include "Vok8TestSupport.h"
#include "platform/ByteOrder.h"

namespace vok8family::test {
namespace {

using namespace printfile::test;

// At the default resolution ten million dots of ink 0 weigh 400 and of ink 4 weigh 220, in tenths
// of the final amount, so the expected sums can be written with whole numbers.
constexpr uint32_t kTenMillion = 10'000'000;

// Carries the amounts along with the result, because a record that ends in an error still leaves
// the amounts it could count.
struct Amounts {
  int result;
  std::string text;
  int32_t colour;
  int32_t white;
};

// A job whose optional section sets the resolution, bits codes, speed character and white table
// index before the dot count.
Amounts Count(const std::function<void(PrintFileBuilder&)>& dotCount, const GraphicsStart* section = nullptr,
              const DriverSettings& settings = {}) {
  PrintFileBuilder job = SmallJob();
  job.DriverSettingsRecord(settings);
  // The section is closed before the dot count, so what the count uses are the values kept from
  // it. Without a section the initial values apply, which differ from those of a default section.
  if (section != nullptr) job.GraphicsStartRecord(*section).GraphicsEnd();
  dotCount(job);
  job.End();
  const Outcome outcome = ParseBytes(job.bytes);
  return {outcome.result, outcome.text, outcome.reader->Kept().colourInkAmount, outcome.reader->Kept().whiteInkAmount};
}

TEST(Vok8DotCount, SixtyFourBytesByResolutionAndTheUndefinedIndex) {
  // Indexes 0 and 4 are dot counts to be weighted, while 256 and 261 add their value directly to
  // the colour and white sums. Adding 5 before dividing by ten rounds to nearest: 400 + 5 + 7
  // gives 41.
  const std::vector<DotCountEntry> entries{{0, kTenMillion}, {4, kTenMillion}, {256, 7}, {261, 3}};
  const Amounts fine = Count([&](PrintFileBuilder& job) { job.DotCount64(entries); });
  EXPECT_EQ(fine.result, 0);
  EXPECT_EQ(fine.colour, (400 + 5 + 7) / 10);
  EXPECT_EQ(fine.white, (220 + 5 + 3) / 10);

  const GraphicsStart coarse{.yResolution = 600};
  const Amounts low = Count([&](PrintFileBuilder& job) { job.DotCount64(entries); }, &coarse);
  EXPECT_EQ(low.colour, (580 + 5 + 7) / 10);
  EXPECT_EQ(low.white, (440 + 5 + 3) / 10);

  std::vector<DotCountEntry> withNine = entries;
  // Index 9 is unknown and yields -35, yet both amounts must equal those of the run without it.
  withNine.push_back({9, kTenMillion});
  const Amounts nine = Count([&](PrintFileBuilder& job) { job.DotCount64(withNine); });
  EXPECT_EQ(nine.result, -35);
  EXPECT_EQ(nine.text, "undefine dot count mode command");
  EXPECT_EQ(nine.colour, fine.colour);
  EXPECT_EQ(nine.white, fine.white);

  const Amounts empty = Count([](PrintFileBuilder& job) { job.DotCount64({}); });
  EXPECT_EQ(empty.colour, 0);
  EXPECT_EQ(empty.white, 0);
}

TEST(Vok8DotCount, HundredTwentyEightBytesByResolutionBitsCodesAndScaling) {
  const std::vector<DotCountGroup> groups{{0, {kTenMillion, kTenMillion, kTenMillion}},
                                          {4, {kTenMillion, kTenMillion, kTenMillion}}};
  const auto record = [&](PrintFileBuilder& job) { job.DotCount128(groups); };
  struct Case {
    const char* name;
    GraphicsStart section;
    DriverSettings settings;
    int32_t colour, white;
  };
  DriverSettings density;
  density.Set(15, 9);
  DriverSettings whiteness;
  whiteness.Whiteness(200);
  const Case cases[] = {
      {"bits codes 1 (no section)", {}, {}, 54, 33},
      {"bits codes 0", {.depth = 0}, {}, 40, 22},
      {"y 600", {.yResolution = 600, .depth = 5}, {}, 88, 74},
      {"table A 1.5", {.white = 1, .density = 'A', .depth = 5}, density, 71, 33},
      {"table A not for '#'", {.white = 1, .density = '#', .depth = 5}, density, 54, 33},
      {"bytes 23-24 / 400", {.depth = 5, .flags = 2}, whiteness, 37, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row's name doubles as the switch that leaves the section out, so renaming the first row
    // means changing this string too; otherwise it would run with a default section.
    const bool withSection = std::string(c.name) != "bits codes 1 (no section)";
    const Amounts amounts = Count(record, withSection ? &c.section : nullptr, c.settings);
    EXPECT_EQ(amounts.result, 0) << amounts.text;
    EXPECT_EQ(amounts.colour, c.colour);
    EXPECT_EQ(amounts.white, c.white);
  }
  // The unknown group stands first here, which shows that counting goes on after it: the error is
  // reported and the next group still adds its 400.
  const Amounts bad = Count([](PrintFileBuilder& job) {
    job.DotCount128({{8, {kTenMillion, 0, 0}}, {0, {kTenMillion, 0, 0}}});
  });
  EXPECT_EQ(bad.result, -35);
  EXPECT_EQ(bad.colour, (400 + 5) / 10);  // the group of ink 0 alone
}

TEST(Vok8DotCount, HundredThirtySixBytesGiveTheAmountsAsTheyStand) {
  // The filler shows that the first 128 bytes do not enter the result: the amounts come solely
  // from the two big-endian numbers at offsets 128 and 132, with no weighting or rounding.
  std::vector<uint8_t> payload(136, 0xEE);
  platform::StoreBe32(payload.data() + 128, 123);
  platform::StoreBe32(payload.data() + 132, 45);
  const Amounts amounts = Count([&](PrintFileBuilder& job) { job.Record(kCodeDotCount, payload); });
  EXPECT_EQ(amounts.result, 0);
  EXPECT_EQ(amounts.colour, 123);
  EXPECT_EQ(amounts.white, 45);
}

}  // namespace
}  // namespace vok8family::test
