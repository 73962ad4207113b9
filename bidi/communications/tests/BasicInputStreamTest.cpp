/*
 * Runs an input stream over a scripted fake transport stream. The script supplies the reply bytes,
 * the way the data ends and the largest chunk, and it records the buffer size of each read. The
 * tests compare both the bytes delivered and those recorded sizes, so a change in how the buffer
 * is filled shows up even when the data is still right.
 */
#include "communications/BasicInputStream.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

#include "communications/TransportExceptions.h"
#include "tests/support/FakeTransport.h"

namespace {

using namespace ZubBidi::fakes;
using ZubBidi::InputStream;

std::string ReadAll(InputStream& in) {
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BasicInputStream, EveryReadAsksForTheWholeBuffer) {
  auto script = ScriptOf(Bytes{'a', 'b', 'c', 'd', 'e'}, 2);
  FakeStream stream(script);
  InputStream in(stream, 512);
  EXPECT_EQ(ReadAll(in), "abcde");
  // Three reads deliver the bytes, a fourth finds the end; each asks for 512 bytes.
  EXPECT_EQ(script->readBufferSizes, (std::vector<size_t>{512, 512, 512, 512}));
}

// A large buffer starts small and doubles after each read that fills it, never past its size.
TEST(BasicInputStream, ALargeBufferGrowsAsFullReadsArrive) {
  const size_t first = ZubBidi::kFirstReadSize;
  // The script holds 7 * first + 5 bytes, and its chunk limit of 8 * first never shortens a read.
  // Reads of 1, 2 and 4 times first are filled completely; the next doubling would be 8 but stops
  // at 5, takes the last 5 bytes, and one more read finds the end.
  auto script = ScriptOf(Bytes(first + 2 * first + 4 * first + 5, 'r'), 8 * first);
  FakeStream stream(script);
  InputStream in(stream, 5 * first);
  EXPECT_EQ(ReadAll(in).size(), 7 * first + 5);
  EXPECT_EQ(script->readBufferSizes, (std::vector<size_t>{first, 2 * first, 4 * first, 5 * first, 5 * first}));
}

TEST(BasicInputStream, ReadsNothingBeforeTheFirstByteIsWanted) {
  auto script = ScriptOf(Bytes{'x'});
  FakeStream stream(script);
  InputStream in(stream, 16);
  EXPECT_TRUE(script->readBufferSizes.empty());
  EXPECT_EQ(in.get(), 'x');
  EXPECT_EQ(script->readBufferSizes.size(), 1u);
}

// Seven bytes through a buffer of three arrive as 3, 3 and 1; the fourth read finds the end.
TEST(BasicInputStream, ABufferSmallerThanTheChunkSplitsIt) {
  auto script = ScriptOf(Bytes{'1', '2', '3', '4', '5', '6', '7'});
  FakeStream stream(script);
  InputStream in(stream, 3);
  EXPECT_EQ(ReadAll(in), "1234567");
  EXPECT_EQ(script->readBufferSizes.size(), 4u);
}

// The last read returns nothing with ok false, and the reader sees a plain end of file, not an
// exception.
TEST(BasicInputStream, AFailedReadIsTheEndOfTheData) {
  auto script = ScriptOf(Bytes{'o', 'k'});
  script->okAtEnd = false;
  FakeStream stream(script);
  InputStream in(stream, 8);
  EXPECT_EQ(ReadAll(in), "ok");
}

TEST(BasicInputStream, ExceptionsOfTheStreamPassThroughTheBuffer) {
  auto script = ScriptOf(Bytes{'a'});
  script->errorAtEnd = std::make_exception_ptr(ZubBidi::communications::TimeoutException("network timeout"));
  FakeStream stream(script);
  InputStream in(stream, 8);
  auto pos = std::istreambuf_iterator<char>(in);
  EXPECT_EQ(*pos, 'a');
  ++pos;
  // Incrementing only steps past 'a'. The comparison has to look at the next character, which
  // starts the second read and its exception. Buffer iterators bypass the istream functions that
  // would catch it and set badbit.
  EXPECT_THROW((void)(pos == std::istreambuf_iterator<char>()), ZubBidi::communications::TimeoutException);
}

TEST(BasicInputStream, ASizeAboveTheLargestArrayIsALengthError) {
  auto script = ScriptOf(Bytes{});
  FakeStream stream(script);
  EXPECT_THROW(InputStream(stream, std::numeric_limits<size_t>::max()), std::length_error);
}

}  // namespace
