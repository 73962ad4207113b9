// The chunk copier on bytes in memory: which chunks go, what is kept byte for byte, input cut
// before IEND, what follows IEND, and chunk lengths far beyond the input.
#include <gtest/gtest.h>

#include <algorithm>

#include "PngFixture.h"
#include "ProfileRemover.h"

namespace pngprofdel::test {
namespace {

struct Outcome {
  CopyResult result;
  Bytes output;
};

Outcome Copy(const Bytes& input, size_t readLimit = kPieceBytes) {
  size_t at = 0;
  Outcome outcome{CopyResult::Copied, {}};
  outcome.result = CopyWithoutProfiles(
      [&](std::span<uint8_t> buffer) -> ptrdiff_t {
        // Short reads, as a pipe may give them.
        const size_t n = std::min({buffer.size(), input.size() - at, readLimit});
        std::copy_n(input.begin() + static_cast<ptrdiff_t>(at), n, buffer.begin());
        at += n;
        return static_cast<ptrdiff_t>(n);
      },
      [&](std::span<const uint8_t> bytes) {
        outcome.output.insert(outcome.output.end(), bytes.begin(), bytes.end());
        return true;
      });
  return outcome;
}

struct Case {
  const char* name;
  Bytes input;
  CopyResult result;
  Bytes output;
};

TEST(ProfileRemoverTest, CopiesEveryChunkButTheColourSpaceOnes) {
  const Bytes trailer = {'e', 'x', 't', 'r', 'a'};
  const Bytes lowerCase = Chunk("chrm", "kept: not the same type");
  const Bytes cutIdat = Chunk("IDAT", std::string(40, 'x'));
  const Bytes cutIdatHalf(cutIdat.begin(), cutIdat.begin() + 20);
  const Bytes iccp = Iccp();
  const Bytes cutIccp(iccp.begin(), iccp.begin() + 50);
  const Case cases[] = {
      {"profiles out",
       Join({Signature(), Ihdr(), Gama(), Chrm(), Srgb(), Iccp(), Idat(), Iend()}),
       CopyResult::Copied,
       Join({Signature(), Ihdr(), Gama(), Srgb(), Idat(), Iend()})},
      {"nothing to remove", Join({Signature(), Ihdr(), Idat(), Iend()}), CopyResult::Copied,
       Join({Signature(), Ihdr(), Idat(), Iend()})},
      {"types compared case-sensitively", Join({Signature(), lowerCase, Iend()}), CopyResult::Copied,
       Join({Signature(), lowerCase, Iend()})},
      {"bytes after IEND", Join({Signature(), Ihdr(), Iend(), trailer}), CopyResult::Copied,
       Join({Signature(), Ihdr(), Iend(), trailer})},
      {"chunks after IEND", Join({Signature(), Iend(), Chrm(), Gama()}), CopyResult::Copied,
       Join({Signature(), Iend(), Gama()})},
      {"chunk after IEND cut by the end", Join({Signature(), Ihdr(), Iend(), cutIdatHalf}), CopyResult::Copied,
       Join({Signature(), Ihdr(), Iend(), cutIdatHalf})},
      {"profile after IEND cut by the end", Join({Signature(), Ihdr(), Iend(), cutIccp}), CopyResult::Copied,
       Join({Signature(), Ihdr(), Iend()})},
      {"text file", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, CopyResult::NotPng, {}},
      {"shorter than a signature", Bytes{0x89, 0x50}, CopyResult::NotPng, {}},
      {"empty", Bytes{}, CopyResult::NotPng, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (size_t readLimit : {kPieceBytes, size_t{3}}) {
      const Outcome outcome = Copy(c.input, readLimit);
      EXPECT_EQ(outcome.result, c.result);
      EXPECT_EQ(outcome.output, c.output);
    }
  }
}

// Every way the input can end before a whole IEND chunk is a cut file, whatever was written.
TEST(ProfileRemoverTest, AnInputThatEndsBeforeIendIsCut) {
  const Bytes whole = Join({Signature(), Ihdr(), Chrm(), Idat(), Iend()});
  const size_t signatureEnd = Signature().size();
  const size_t chrmStart = signatureEnd + Ihdr().size();
  const size_t iendStart = whole.size() - Iend().size();
  struct Cut {
    const char* name;
    size_t length;
  };
  const Cut cuts[] = {
      {"signature only", signatureEnd},
      {"inside a chunk's length", signatureEnd + 2},
      {"inside a kept chunk", signatureEnd + 12},
      {"inside a profile", chrmStart + 20},
      {"after a whole chunk", iendStart},
      {"inside IEND's CRC", whole.size() - 1},
      {"100 bytes", 100},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.name);
    ASSERT_LT(cut.length, whole.size());
    for (size_t readLimit : {kPieceBytes, size_t{3}}) {
      EXPECT_EQ(Copy(Bytes(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(cut.length)), readLimit).result,
                CopyResult::Cut);
    }
  }
  // Without a profile, a file cut before IEND is cut too, and a chunk merely named like IEND
  // ("iend") does not end the picture.
  EXPECT_EQ(Copy(Join({Signature(), Ihdr(), Idat()})).result, CopyResult::Cut);
  EXPECT_EQ(Copy(Join({Signature(), Ihdr(), Chunk("iend", "")})).result, CopyResult::Cut);
}

TEST(ProfileRemoverTest, LengthsOfGigabytesInASmallInputCostNothing) {
  // A kept chunk claiming 4 GiB ends the input before IEND: a cut file, found without waiting.
  EXPECT_EQ(Copy(Join({Signature(), Chunk("zTXt", std::string(900, 'z'), 0xFFFFFFFFll)})).result, CopyResult::Cut);
  // A profile claiming 4 GiB swallows the rest of the input, IEND with it.
  const Bytes skipped = Join({Signature(), Ihdr(), Chunk("iCCP", std::string(900, 'p'), 0xFFFFFFFFll), Iend()});
  EXPECT_EQ(Copy(skipped).result, CopyResult::Cut);
  // Behind IEND such a chunk is copied as far as the input goes.
  const Bytes behind = Join({Signature(), Iend(), Chunk("zTXt", std::string(900, 'z'), 0xFFFFFFFFll)});
  const Outcome outcome = Copy(behind);
  EXPECT_EQ(outcome.result, CopyResult::Copied);
  EXPECT_EQ(outcome.output, behind);
}

TEST(ProfileRemoverTest, ReadAndWriteErrorsAreReported) {
  const Bytes png = Join({Signature(), Ihdr(), Iend()});
  int reads = 0;
  const auto failingRead = CopyWithoutProfiles(
      [&](std::span<uint8_t> buffer) -> ptrdiff_t {
        if (++reads > 1) return -1;
        std::copy_n(png.begin(), 8, buffer.begin());
        return 8;
      },
      [](std::span<const uint8_t>) { return true; });
  EXPECT_EQ(failingRead, CopyResult::ReadError);

  size_t at = 0;
  int writes = 0;
  const auto failingWrite = CopyWithoutProfiles(
      [&](std::span<uint8_t> buffer) -> ptrdiff_t {
        const size_t n = std::min(buffer.size(), png.size() - at);
        std::copy_n(png.begin() + static_cast<ptrdiff_t>(at), n, buffer.begin());
        at += n;
        return static_cast<ptrdiff_t>(n);
      },
      [&](std::span<const uint8_t>) { return ++writes < 3; });
  EXPECT_EQ(failingWrite, CopyResult::WriteError);
}

}  // namespace
}  // namespace pngprofdel::test
