// The run-length coder shared by raster lines and transfer data: its pieces, its output limit of
// n + 1 bytes, the percent rule and the decoder's bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "Bytes.h"
#include "raster/RunLengthCoder.h"

namespace imgproc::test {
namespace {

std::vector<uint8_t> Repeat(size_t n, uint8_t b) { return std::vector<uint8_t>(n, b); }

std::vector<uint8_t> Distinct(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i);
  return bytes;
}

// The encoder's output in a heap block of exactly n + 1 bytes, so that AddressSanitizer sees any
// store past it.
struct Encoded {
  size_t length = 0;
  std::vector<uint8_t> bytes;
};
Encoded Encode(const std::vector<uint8_t>& in) {
  auto out = std::make_unique<uint8_t[]>(in.size() + 1);
  Encoded e;
  e.length = RunLengthEncode(in.data(), in.size(), out.get());
  if (e.length < in.size()) e.bytes.assign(out.get(), out.get() + e.length);
  return e;
}

struct EncodeCase {
  const char* name;
  std::vector<uint8_t> input;
  std::string encoded;  // empty: the output limit is reached
};

TEST(RunLengthCoder, EncodesPiecesAndStopsAtTheOutputLimit) {
  const EncodeCase cases[] = {
      {"100 equal bytes: one run", Repeat(100, 0x5A), "9D 5A"},
      {"128 equal bytes: 127 and a one-byte literal", Repeat(128, 0x11), "82 11 00 11"},
      {"129 equal bytes: 127 and a run of 2", Repeat(129, 0x11), "82 11 FF 11"},
      {"literal, run, literal", Hex("01 02 07 07 07 07 07 07 03"), "01 01 02 FB 07 00 03"},
      {"two-byte tail joins the literal", Hex("09 09 09 09 09 09 01 02"), "FB 09 01 01 02"},
      {"130 distinct bytes: literal runs of 128 at most", Distinct(130), ""},
      {"100 distinct bytes", Distinct(100), ""},
      {"01 01 02 02 02 03 reaches the limit", Hex("01 01 02 02 02 03"), ""},
      {"one byte", Hex("42"), ""},
      {"nothing", {}, ""},
  };
  for (const auto& c : cases) {
    Encoded e = Encode(c.input);
    if (std::string(c.encoded).empty()) {
      EXPECT_GE(e.length, c.input.size()) << c.name;
    } else {
      EXPECT_EQ(ToHex(e.bytes), ToHex(Hex(c.encoded))) << c.name;
    }
  }
}

TEST(RunLengthCoder, PercentRuleCountsTheHeaderByteAndCapsAt100) {
  EXPECT_TRUE(RunLengthGains(2, 100, 99));     // 3 < 99
  EXPECT_FALSE(RunLengthGains(98, 100, 99));   // 99 < 99 fails
  EXPECT_TRUE(RunLengthGains(97, 100, 99));    // 98 < 99
  EXPECT_FALSE(RunLengthGains(99, 100, 150));  // 100 < 100 fails: above 100 counts as 100
  EXPECT_TRUE(RunLengthGains(98, 100, 150));
  EXPECT_FALSE(RunLengthGains(2, 100, 0));
  EXPECT_FALSE(RunLengthGains(0, 0, 99));
}

// Lines of runs and noise in many lengths: the encoder stays inside its n + 1 bytes, and whatever it
// produces below n decodes back to the input.
TEST(RunLengthCoder, RandomLinesStayInBoundsAndRoundTrip) {
  std::mt19937 random(20260616);
  int roundTrips = 0;
  for (size_t n = 1; n <= 300; ++n) {
    for (int trial = 0; trial < 8; ++trial) {
      std::vector<uint8_t> in;
      while (in.size() < n) {
        const size_t span = 1 + random() % (trial < 4 ? 6 : 200);
        const bool run = random() % 2 == 0;
        const auto b = static_cast<uint8_t>(random() % (trial % 2 == 0 ? 3 : 256));
        for (size_t k = 0; k < span && in.size() < n; ++k) {
          in.push_back(run ? b : static_cast<uint8_t>(random()));
        }
      }
      Encoded e = Encode(in);
      if (e.length >= n) continue;
      std::vector<uint8_t> decoded(n);
      ASSERT_TRUE(RunLengthDecode(e.bytes.data(), e.bytes.size(), decoded.data(), n)) << "n " << n;
      ASSERT_EQ(decoded, in) << "n " << n;
      ++roundTrips;
    }
  }
  EXPECT_GT(roundTrips, 1000);
}

// Long runs that start just below the output limit write several pieces: still within n + 1 bytes.
TEST(RunLengthCoder, LongRunNearTheLimitStaysInBounds) {
  for (size_t literal = 1; literal < 1500; literal += 7) {
    std::vector<uint8_t> in = Distinct(literal);
    in.insert(in.end(), 1000, 0xEE);
    Encoded e = Encode(in);
    if (e.length < in.size()) {
      std::vector<uint8_t> decoded(in.size());
      ASSERT_TRUE(RunLengthDecode(e.bytes.data(), e.bytes.size(), decoded.data(), in.size()));
      EXPECT_EQ(decoded, in);
    }
  }
}

struct DecodeCase {
  const char* name;
  std::string encoded;
  size_t expected;
  bool ok;
  std::string output;
};

TEST(RunLengthCoder, DecoderKeepsToItsInputAndItsLength) {
  const DecodeCase cases[] = {
      {"0x80 repeats 129 times", "80 33", 129, true, "33*129"},
      {"literal and run", "01 0A 0B FE 0C", 5, true, "0A 0B 0C 0C 0C"},
      {"run past the length", "FE 0C", 2, false, ""},
      {"literal past the length", "02 01 02 03", 2, false, ""},
      {"literal past the input", "03 01 02", 4, false, ""},
      {"run without its byte", "01 0A 0B FE", 5, false, ""},
      {"fewer bytes than expected", "00 0A", 2, false, ""},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> in = Hex(c.encoded);
    auto out = std::make_unique<uint8_t[]>(c.expected);
    const bool ok = RunLengthDecode(in.data(), in.size(), out.get(), c.expected);
    EXPECT_EQ(ok, c.ok) << c.name;
    if (ok) {
      EXPECT_EQ(ToHex(std::vector<uint8_t>(out.get(), out.get() + c.expected)), ToHex(Hex(c.output)))
          << c.name;
    }
  }
}

}  // namespace
}  // namespace imgproc::test
