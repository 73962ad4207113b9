/*
 * Feeds raw status words to the four `FromBits` decoders and compares each result with a
 * hand-written flag struct. The tables give every decoded bit a row of its own and add rows for
 * zero, all ones and bits outside the decoded range. They rely on the structs' equality operator
 * and on aggregate initialization, where a member left out keeps its default. The last test takes
 * decoded flags on through `ToJsonText` and compares the complete text, which fixes the member
 * names and their order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "status/JsonText.h"
#include "status/StatusFlags.h"

namespace {

using ZubBidi::MaintainingStatus;
using ZubBidi::PlatenStatus;
using ZubBidi::PlatenStatusForVok8;
using ZubBidi::PrinterStatusFlags;

struct PrinterStatusCase {
  uint32_t raw;
  PrinterStatusFlags want;
};

// The seven flags sit in bits 0 to 6, so 0x80 and 0xFFFFFF80 must decode to nothing. Positional
// rows follow the bit order: 5 is binary 101, which sets the first and third flags, `initialized`
// and `ready`.
TEST(StatusFlags, PrinterStatusFlags) {
  const PrinterStatusCase cases[] = {
      {0, {}},
      {0x80, {}},
      {0xFFFFFF80, {}},
      {0x7F, {true, true, true, true, true, true, true}},
      {0xFFFFFFFF, {true, true, true, true, true, true, true}},
      {5, {true, false, true, false, false, false, false}},
      {0x01, {.initialized = true}},
      {0x02, {.standby = true}},
      {0x04, {.ready = true}},
      {0x08, {.printing = true}},
      {0x10, {.menu_active = true}},
      {0x20, {.error = true}},
      {0x40, {.platen_operation_completed = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(PrinterStatusFlags::FromBits(c.raw), c.want);
  }
}

struct PlatenCase {
  uint32_t raw;
  PlatenStatus want;
};

// `stopping` has no bit: it is set only when the whole word is 0. The row 0x20 separates the two
// possible readings, because its five low bits are clear but the word is not 0, so no flag is set.
TEST(StatusFlags, PlatenStatus) {
  const PlatenCase cases[] = {
      {0, {.stopping = true}},
      {0x1F, {false, true, true, true, true, true}},
      {0x20, {}},
      {0xFFFFFFE0, {}},
      {0xFFFFFFFF, {false, true, true, true, true, true}},
      {0x01, {.operating = true}},
      {0x02, {.line_feeding = true}},
      {0x04, {.loading = true}},
      {0x08, {.unloading = true}},
      {0x10, {.settling = true}},
      {0x80000000, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(PlatenStatus::FromBits(c.raw), c.want);
  }
}

struct PlatenVok8Case {
  uint8_t raw;
  PlatenStatusForVok8 want;
};

// Only bits 1, 2, 3 and 7 carry flags. 0x71 sets just the other four bits and decodes to nothing.
// Unlike `PlatenStatus`, a zero byte sets no flag here.
TEST(StatusFlags, PlatenStatusForVok8) {
  const PlatenVok8Case cases[] = {
      {0x00, {}},
      {0x01, {}},
      {0x71, {}},
      {0x80, {.stopping_at_unload_position = true}},
      {0x0E, {true, true, true, false}},
      {0xFF, {true, true, true, true}},
      {0x02, {.line_feeding = true}},
      {0x04, {.loading = true}},
      {0x08, {.unloading = true}},
  };
  for (const auto& c : cases) {
    // Widened to int because a uint8_t would be streamed into the trace as a character.
    SCOPED_TRACE(int{c.raw});
    EXPECT_EQ(PlatenStatusForVok8::FromBits(c.raw), c.want);
  }
}

struct MaintainingCase {
  uint64_t raw;
  MaintainingStatus want;
};

// `under_maintenance` is set by any nonzero word, even when the set bit has no flag of its own, as
// with 0x40 and 0x100. The row with only bit 63 set fails if the value is narrowed to 32 bits,
// since its low half is 0.
TEST(StatusFlags, MaintainingStatus) {
  const MaintainingCase cases[] = {
      {0, {}},
      {0x100, {.under_maintenance = true}},
      {0x40, {.under_maintenance = true}},
      {0x8000000000000000, {.under_maintenance = true}},
      {0x3F, {true, true, true, true, true, true, true}},
      {0xFFFFFFFFFFFFFFFF, {true, true, true, true, true, true, true}},
      {0x01, {.under_maintenance = true, .auto_cleaning = true}},
      {0x02, {.under_maintenance = true, .white_ink_circulation = true}},
      {0x04, {.under_maintenance = true, .white_tank_agitation = true}},
      {0x08, {.under_maintenance = true, .closure_cleaning = true}},
      {0x10, {.under_maintenance = true, .subtank_refill = true}},
      {0x20, {.under_maintenance = true, .white_ink_refill = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(MaintainingStatus::FromBits(c.raw), c.want);
  }
}

// The json library keeps object keys sorted, so the expected texts are alphabetical and not in bit
// order. 0x45 is bits 0, 2 and 6: `initialized`, `ready` and `platen_operation_completed`.
TEST(StatusFlags, JsonObjectsListTheirFlagsByName) {
  EXPECT_EQ(ZubBidi::ToJsonText(PrinterStatusFlags::FromBits(0x45)),
            R"({"error":false,"initialized":true,"menu_active":false,"platen_operation_completed":true,)"
            R"("printing":false,"ready":true,"standby":false})");
  EXPECT_EQ(ZubBidi::ToJsonText(PrinterStatusFlags::FromBits(0)),
            R"({"error":false,"initialized":false,"menu_active":false,"platen_operation_completed":false,)"
            R"("printing":false,"ready":false,"standby":false})");
  EXPECT_EQ(ZubBidi::ToJsonText(PlatenStatus::FromBits(0)),
            R"({"line_feeding":false,"loading":false,"operating":false,"settling":false,"stopping":true,)"
            R"("unloading":false})");
  EXPECT_EQ(ZubBidi::ToJsonText(PlatenStatus::FromBits(0x1F)),
            R"({"line_feeding":true,"loading":true,"operating":true,"settling":true,"stopping":false,)"
            R"("unloading":true})");
  // 0x8A is bits 1, 3 and 7, so `loading` at bit 2 is the one false member.
  EXPECT_EQ(ZubBidi::ToJsonText(PlatenStatusForVok8::FromBits(0x8A)),
            R"({"line_feeding":true,"loading":false,"stopping_at_unload_position":true,"unloading":true})");
  EXPECT_EQ(ZubBidi::ToJsonText(MaintainingStatus::FromBits(0x100)),
            R"({"auto_cleaning":false,"closure_cleaning":false,"subtank_refill":false,)"
            R"("under_maintenance":true,"white_ink_circulation":false,"white_ink_refill":false,)"
            R"("white_tank_agitation":false})");
  EXPECT_EQ(ZubBidi::ToJsonText(MaintainingStatus::FromBits(0x3F)),
            R"({"auto_cleaning":true,"closure_cleaning":true,"subtank_refill":true,)"
            R"("under_maintenance":true,"white_ink_circulation":true,"white_ink_refill":true,)"
            R"("white_tank_agitation":true})");
}

}  // namespace
