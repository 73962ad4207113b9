// Heap results: sizes and terminators that C callers rely on, released by the free functions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "capi/HeapResults.h"

namespace {

using ZubBidi::capi::MakeHeapBytes;
using ZubBidi::capi::MakeHeapString;

// Checks the blocks handed to C callers, texts by terminator and byte arrays by stored size, and
// returns each to its matching free function.
TEST(HeapResults, TextIsTerminatedAndReadsUpToAnEmbeddedNul) {
  char* whole = MakeHeapString(R"({"device":"unknown"})");
  EXPECT_STREQ(whole, R"({"device":"unknown"})");
  zubbidi_free_string(whole);

  char* empty = MakeHeapString({});
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "");
  zubbidi_free_string(empty);

  // The explicit length keeps the inner NUL and "cd" in the string, but a C reader stops after
  // "ab".
  char* cut = MakeHeapString(std::string("ab\0cd", 5));
  EXPECT_EQ(std::strlen(cut), 2u);
  zubbidi_free_string(cut);
}

TEST(HeapResults, BytesKeepTheirSizeAndEmptyIsStillAnArray) {
  const zubbidi_bytes_tag bytes = MakeHeapBytes({0x00, 0xff, 0x10});
  ASSERT_EQ(bytes.size, 3u);
  EXPECT_EQ(bytes.data[0], 0x00);
  EXPECT_EQ(bytes.data[1], 0xff);
  EXPECT_EQ(bytes.data[2], 0x10);
  zubbidi_free_bytes(bytes.data);

  // Size 0 still comes with a non-null pointer, which has to be released.
  const zubbidi_bytes_tag empty = MakeHeapBytes({});
  EXPECT_EQ(empty.size, 0u);
  EXPECT_NE(empty.data, nullptr);
  zubbidi_free_bytes(empty.data);
}

}  // namespace
