// Callers in other languages bind 73 functions of libzubbidi.so by name, in the order of their
// function table. A C program loads the library with dlopen and looks each name up with dlsym
// (the names also have to be declared in zubbidi.h for it to compile).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "capi/tests/RunProgram.h"

namespace {

TEST(ExportedSlots, EveryBoundNameIsFoundInSlotOrder) {
  const zubbidi_test::ProgramOutput output =
      zubbidi_test::RunProgram({ZUBBIDI_EXPORTED_SLOTS, ZUBBIDI_SHARED_LIBRARY});
  EXPECT_EQ(output.exitCode, 0) << output.text;
  std::vector<std::string> lines;
  std::istringstream stream(output.text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 73u);
  // A few slots by number, as the table fixes them.
  EXPECT_EQ(lines[0], "0 zubbidi_open_printer found");
  EXPECT_EQ(lines[2], "2 zubbidi_get_ieee1284_device_id found");
  EXPECT_EQ(lines[33], "33 zubbidictrl_fetch_parts_log found");
  EXPECT_EQ(lines[37], "37 zubbidi_fetch_live_status_vok8sp_enhance found");
  EXPECT_EQ(lines[67], "67 zubbidictrl_fetch_live_status_vok500 found");
  EXPECT_EQ(lines[72], "72 zubbidi_update_firmware_vok500 found");
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.ends_with(" found")) << line;
  }
}

}  // namespace
