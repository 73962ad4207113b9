// The filter's raster reader beside libcups alone, on any bytes: the reader hands libcups each
// page header only after the filter's check, and the rows libcups decodes through it are the rows
// libcups decodes from the bytes directly, page for page, however the input is split into reads.
// The first byte gives the largest read of the input (1 to 256 bytes, 0: unbounded).
#include <cups/raster.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "cupsfilter/RasterPageSource.h"
#include "cupsfilter/RasterStreamReader.h"

namespace {

struct Closer {
  void operator()(cups_raster_t* raster) const { cupsRasterClose(raster); }
};
using Raster = std::unique_ptr<cups_raster_t, Closer>;

struct Input {
  const uint8_t* data;
  size_t size;
  size_t chunk;
  ssize_t Read(void* buffer, size_t wanted) {
    const size_t n = std::min({wanted, chunk, size});
    if (n == 0) return 0;
    std::memcpy(buffer, data, n);
    data += n;
    size -= n;
    return static_cast<ssize_t>(n);
  }
};

ssize_t ReadInput(void* input, unsigned char* buffer, size_t size) { return static_cast<Input*>(input)->Read(buffer, size); }

using Rows = std::vector<std::vector<uint8_t>>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t chunk = data[0] == 0 ? SIZE_MAX : data[0];
  ++data;
  --size;

  // Through the reader, as the filter reads: every page the check lets pass, every row.
  Input throughReader{data, size, chunk};
  cupsfilter::RasterStreamReader reader([&](void* buffer, size_t n) { return throughReader.Read(buffer, n); },
                                        [](const cupsfilter::RasterPageHeader& h) {
                                          return cupsfilter::CheckRasterHeader(h, std::nullopt);
                                        });
  Raster raster(cupsRasterOpenIO(&cupsfilter::RasterStreamReader::Read, &reader, CUPS_RASTER_READ));
  if (!raster) return 0;
  const cupsfilter::PpdDescription ppd;
  cupsfilter::RasterPageSource pages(raster.get(), reader, ppd);
  Rows rows;
  unsigned pageCount = 0;
  raster_host::PageInfo page;
  while (pages.NextPage(page)) {
    ++pageCount;
    if (page.width > cupsfilter::kMaxRasterSide || page.height > cupsfilter::kMaxRasterSide) std::abort();
    for (uint32_t y = 0; y < page.height; ++y) {
      std::vector<uint8_t> row(static_cast<size_t>(page.width) * 3);
      if (!pages.ReadRow(row.data())) break;
      rows.push_back(std::move(row));
    }
  }
  if (pages.Failed().rfind(cupsfilter::kStreamNotFollowed, 0) == 0) std::abort();

  // libcups alone, over the same pages only: a header the reader refused is never read here, as
  // libcups would size its buffers from it.
  Input direct{data, size, SIZE_MAX};
  Raster plain(cupsRasterOpenIO(ReadInput, &direct, CUPS_RASTER_READ));
  if (!plain) std::abort();
  Rows expected;
  cups_page_header2_t header;
  for (unsigned n = 0; n < pageCount && cupsRasterReadHeader2(plain.get(), &header); ++n) {
    for (unsigned y = 0; y < header.cupsHeight; ++y) {
      std::vector<uint8_t> row(header.cupsBytesPerLine);
      if (cupsRasterReadPixels(plain.get(), row.data(), header.cupsBytesPerLine) != header.cupsBytesPerLine) break;
      expected.push_back(std::move(row));
    }
  }
  if (rows != expected) std::abort();
  return 0;
}
