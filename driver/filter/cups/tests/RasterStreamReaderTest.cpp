// The filter's reader in front of libcups: it must follow every stream exactly where libcups
// reads its page headers (plain and packed rows, runs that overshoot a row, rows repeated past a
// page's end, any split of the input into reads), pass the rows unchanged, and hold a refused
// header back from libcups.
#include <gtest/gtest.h>

#include <cups/raster.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cupsfilter/RasterPageSource.h"
#include "cupsfilter/RasterStreamReader.h"
#include "RgbRasterPage.h"

namespace {

using cupsfilter::RasterPageHeader;
using Bytes = std::vector<uint8_t>;

struct Closer {
  void operator()(cups_raster_t* raster) const { cupsRasterClose(raster); }
};
using Raster = std::unique_ptr<cups_raster_t, Closer>;

// A stream's bytes given out at most `chunk` at a time.
struct Input {
  const Bytes& bytes;
  size_t chunk;
  size_t at = 0;
  ssize_t Read(void* buffer, size_t size) {
    const size_t n = std::min({size, chunk, bytes.size() - at});
    if (n == 0) return 0;
    std::memcpy(buffer, bytes.data() + at, n);
    at += n;
    return static_cast<ssize_t>(n);
  }
};

struct Pages {
  std::vector<Bytes> rows;  // every row of every page, in order
  unsigned pages = 0;
  std::string failure;
};

// libcups alone: the reference.
Pages ReadDirectly(const Bytes& stream) {
  Input input{stream, stream.size()};
  Raster raster(cupsRasterOpenIO(
      [](void* context, unsigned char* buffer, size_t size) { return static_cast<Input*>(context)->Read(buffer, size); },
      &input, CUPS_RASTER_READ));
  Pages pages;
  cups_page_header2_t header;
  while (raster && cupsRasterReadHeader2(raster.get(), &header)) {
    ++pages.pages;
    for (unsigned y = 0; y < header.cupsHeight; ++y) {
      Bytes row(header.cupsBytesPerLine);
      if (cupsRasterReadPixels(raster.get(), row.data(), header.cupsBytesPerLine) != header.cupsBytesPerLine) break;
      pages.rows.push_back(row);
    }
  }
  return pages;
}

// Through the filter's reader and page source, with the filter's check and no platen.
Pages ReadThroughTheReader(const Bytes& stream, size_t chunk) {
  Input input{stream, chunk};
  cupsfilter::RasterStreamReader reader([&input](void* buffer, size_t size) { return input.Read(buffer, size); },
                                        [](const RasterPageHeader& h) { return cupsfilter::CheckRasterHeader(h, {}); });
  Raster raster(cupsRasterOpenIO(&cupsfilter::RasterStreamReader::Read, &reader, CUPS_RASTER_READ));
  Pages pages;
  if (!raster) return pages;
  const cupsfilter::PpdDescription ppd;
  cupsfilter::RasterPageSource source(raster.get(), reader, ppd);
  raster_host::PageInfo page;
  while (source.NextPage(page)) {
    ++pages.pages;
    for (unsigned y = 0; y < page.height; ++y) {
      Bytes row(static_cast<size_t>(page.width) * 3);
      if (!source.ReadRow(row.data())) break;
      pages.rows.push_back(row);
    }
  }
  pages.failure = source.Failed();
  return pages;
}

cups_page_header2_t Header(unsigned width, unsigned height) { return filter_test::RgbRasterPage(width, height); }

// A stream written by libcups: pages of noise with runs and repeated rows in them.
Bytes Written(cups_mode_t mode, const std::vector<cups_page_header2_t>& headers) {
  Bytes stream;
  Raster raster(cupsRasterOpenIO(
      [](void* context, unsigned char* buffer, size_t size) {
        static_cast<Bytes*>(context)->insert(static_cast<Bytes*>(context)->end(), buffer, buffer + size);
        return static_cast<ssize_t>(size);
      },
      &stream, mode));
  uint32_t seed = 7;
  for (cups_page_header2_t header : headers) {
    cupsRasterWriteHeader2(raster.get(), &header);
    Bytes row(header.cupsBytesPerLine);
    for (unsigned y = 0; y < header.cupsHeight; ++y) {
      if (y % 3 != 2) {  // every third row repeats the one before
        for (size_t x = 0; x < row.size(); ++x) {
          seed = seed * 1103515245u + 12345u;
          row[x] = (x / 9) % 2 == 0 ? static_cast<uint8_t>(seed >> 24) : static_cast<uint8_t>(y);
        }
      }
      cupsRasterWritePixels(raster.get(), row.data(), header.cupsBytesPerLine);
    }
  }
  raster.reset();
  return stream;
}

// A packed (version 2) stream put together byte by byte: the sync word, then per page its
// header and the packed rows given.
Bytes Packed(const std::vector<std::pair<cups_page_header2_t, Bytes>>& pages) {
  Bytes stream = {'R', 'a', 'S', '2'};
  const uint32_t sync = CUPS_RASTER_SYNCv2;
  std::memcpy(stream.data(), &sync, 4);
  for (const auto& [header, rows] : pages) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&header);
    stream.insert(stream.end(), bytes, bytes + sizeof header);
    stream.insert(stream.end(), rows.begin(), rows.end());
  }
  return stream;
}

void ExpectSameAsLibcups(const Bytes& stream, unsigned expectedPages) {
  const Pages reference = ReadDirectly(stream);
  ASSERT_EQ(reference.pages, expectedPages);
  for (size_t chunk : {size_t{1}, size_t{5}, size_t{4096}, stream.size()}) {
    SCOPED_TRACE("reads of " + std::to_string(chunk));
    const Pages read = ReadThroughTheReader(stream, chunk);
    EXPECT_EQ(read.failure, "");
    EXPECT_EQ(read.pages, expectedPages);
    EXPECT_EQ(read.rows, reference.rows);
  }
}

TEST(RasterStreamReader, FollowsStreamsThatLibcupsWrites) {
  const std::vector<cups_page_header2_t> pages = {Header(37, 20), Header(300, 7), Header(1, 1)};
  for (cups_mode_t mode : {CUPS_RASTER_WRITE, CUPS_RASTER_WRITE_COMPRESSED, CUPS_RASTER_WRITE_PWG}) {
    SCOPED_TRACE(mode);
    ExpectSameAsLibcups(Written(mode, pages), 3);
  }
}

TEST(RasterStreamReader, FollowsPackedRunsAsLibcupsDecodesThem) {
  // Each case is one page of 4 pixels a row, followed by a second page whose header the reader
  // would refuse or misread if it had lost its place in the first.
  struct Case {
    const char* what;
    unsigned height;
    Bytes rows;
  };
  const Case cases[] = {
      {"a literal run past the row's end is cut at it",
       2, {0, 0xFF - 5, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, /* next row */ 0, 3, 9, 9, 9}},
      {"a repeat past the row's end is cut at it", 1, {0, 127, 5, 6, 7}},
      {"128 blanks the rest of the row", 2, {0, 0, 1, 2, 3, 128, 0, 128}},
      {"a row repeated past the page's end", 2, {9, 3, 8, 8, 8}},
      {"runs that fill the row exactly", 3, {1, 1, 1, 1, 1, 0x100 - 1, 2, 2, 2, 3, 3, 3, 0, 0, 4, 4, 4, 0, 5, 5, 5, 1, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameAsLibcups(Packed({{Header(4, c.height), c.rows}, {Header(2, 1), {0, 1, 7, 7, 7}}}), 2);
  }
}

TEST(RasterStreamReader, ARefusedHeaderNeverReachesLibcups) {
  cups_page_header2_t cmyk = Header(4, 1);
  cmyk.cupsColorSpace = CUPS_CSPACE_CMYK;
  // A header claiming a line of 2.4 GB: libcups would allocate a line of it as soon as it read it.
  cups_page_header2_t huge = Header(4, 1);
  huge.cupsWidth = 0x30000000;
  huge.cupsBytesPerLine = 0x90000000;
  huge.cupsHeight = 0x7FFFFFFF;
  for (const cups_page_header2_t& bad : {cmyk, huge}) {
    const Bytes stream = Packed({{Header(4, 1), {0, 3, 1, 2, 3}}, {bad, {}}});
    for (size_t chunk : {size_t{1}, stream.size()}) {
      const Pages read = ReadThroughTheReader(stream, chunk);
      EXPECT_EQ(read.pages, 1u);
      EXPECT_EQ(read.rows.size(), 1u);
      EXPECT_EQ(read.failure.rfind("page 2: the raster page ", 0), 0u) << read.failure;
    }
  }
}

TEST(RasterStreamReader, OnlyCupsRasterStreamsOpen) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool opens;
  };
  const Case cases[] = {
      {"nothing", {}, false},
      {"a cut sync word", {'R', 'a'}, false},
      {"Apple raster", {'U', 'N', 'I', 'R', 'A', 'S', 'T', 0, 0, 0, 0, 1}, false},
      {"text", {'h', 'e', 'l', 'l', 'o'}, false},
      {"a sync word without pages", Packed({}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Input input{c.bytes, c.bytes.size()};
    cupsfilter::RasterStreamReader reader([&input](void* b, size_t n) { return input.Read(b, n); },
                                          [](const RasterPageHeader&) { return std::nullopt; });
    Raster raster(cupsRasterOpenIO(&cupsfilter::RasterStreamReader::Read, &reader, CUPS_RASTER_READ));
    EXPECT_EQ(raster != nullptr, c.opens);
  }
}

}  // namespace
