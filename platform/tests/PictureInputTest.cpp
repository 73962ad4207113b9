// Picture files from outside: the loaders refuse what is no regular picture file or is over the
// picture cap at once, and no chunk of a PNG file makes libpng allocate more than the bounds the
// reader sets.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

#include "HostilePaths.h"
#include "PngLimits.h"
#include "platform/Image.h"
#include "platform/InputFile.h"
#include "platform/PngReader.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(PictureInput, LoadersRefuseWhatIsNoRegularPictureFileOrOverTheCap) {
  test_support::ScratchFolder scratch;
  for (const auto& input : test_support::MakeHostileInputs(scratch.Path(), platform::kPictureFileCap + 1)) {
    SCOPED_TRACE(input.kind);
    EXPECT_FALSE(platform::Image::Load(input.path).has_value());
    EXPECT_FALSE(platform::ReadPngFile(input.path).has_value());
  }
}

void PutBe32(Bytes& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk whose length field says `claimed` while `data` follows (a short chunk is a cut file).
void PutChunk(Bytes& bytes, const char* type, const Bytes& data, uint32_t claimed) {
  PutBe32(bytes, claimed);
  const size_t start = bytes.size();
  bytes.insert(bytes.end(), type, type + 4);
  bytes.insert(bytes.end(), data.begin(), data.end());
  PutBe32(bytes, static_cast<uint32_t>(crc32(0, bytes.data() + start, static_cast<uInt>(bytes.size() - start))));
}

Bytes Header(uint32_t width, uint32_t height) {
  Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  PutBe32(ihdr, width);
  PutBe32(ihdr, height);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  PutChunk(bytes, "IHDR", ihdr, 13);
  return bytes;
}

// A small file whose one chunk claims `claimed` bytes.
Bytes Claiming(const char* type, uint32_t claimed) {
  Bytes bytes = Header(1, 1);
  PutChunk(bytes, type, Bytes(31, 0), claimed);
  return bytes;
}

png_voidp Allocate(png_structp png, png_alloc_size_t size) {
  auto* largest = static_cast<size_t*>(png_get_mem_ptr(png));
  *largest = std::max(*largest, static_cast<size_t>(size));
  return std::malloc(size);
}
void Free(png_structp, png_voidp pointer) { std::free(pointer); }
void Quiet(png_structp, png_const_charp) {}

// The largest single allocation libpng makes while reading the file's chunks up to its pixels.
size_t LargestAllocationReading(const Bytes& bytes, uint64_t maxPixels) {
  size_t largest = 0;
  platform::PngMemorySource source{bytes};
  png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Quiet, &largest, Allocate, Free);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    platform::StartBoundedPngRead(png, source, maxPixels);
    png_read_info(png, info);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return largest;
}

TEST(PngLimits, NoChunkClaimMakesLibpngAllocateMoreThanTheBound) {
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"eXIf claiming 1.5 GB", Claiming("eXIf", 1560000000)},
      {"iCCP claiming 1 GB", Claiming("iCCP", 1u << 30)},
      {"zTXt claiming 1 GB", Claiming("zTXt", 1u << 30)},
      {"unknown ancillary chunk claiming 1 GB", Claiming("quIk", 1u << 30)},
      {"IHDR of 2^31 - 1 square", Header(0x7FFFFFFF, 0x7FFFFFFF)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LE(LargestAllocationReading(c.file, platform::kMaxImagePixels), platform::kPngChunkCap);
    // A smaller pixel bound (the fuzz targets') bounds chunks by the picture's own bytes.
    EXPECT_LE(LargestAllocationReading(c.file, 1u << 10), size_t{64} << 10);
    EXPECT_FALSE(platform::ReadPng(c.file).has_value());
  }
}

TEST(PngLimits, PicturesAtTheBoundStillRead) {
  // A wide, flat picture at the smaller bound: the width limit follows the pixel bound.
  Bytes file = Header(1024, 1);
  Bytes row(1 + 1024 * 3, 0);
  uLongf size = compressBound(static_cast<uLong>(row.size()));
  Bytes packed(size);
  ASSERT_EQ(compress(packed.data(), &size, row.data(), static_cast<uLong>(row.size())), Z_OK);
  packed.resize(size);
  PutChunk(file, "IDAT", packed, static_cast<uint32_t>(packed.size()));
  PutChunk(file, "IEND", {}, 0);
  const auto decoded = platform::ReadPng(file, 1024);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 1024);
  EXPECT_FALSE(platform::ReadPng(file, 1023).has_value());
}

}  // namespace
