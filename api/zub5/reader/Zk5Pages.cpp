// Graphics pages of a Zub5 print file: the graphics start that makes a page's buffers, the raster
// lines counted into its planes, the graphics end that finishes them, the dot counts, and the
// composite of all listed pages.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "RasterDecoding.h"
#include "Zk5File.h"
#include "platform/ByteOrder.h"

namespace zub5 {
namespace {

using printfile::ErrorText;
using printfile::ReadBuffer;
using platform::LoadBe16;
using platform::LoadBe32;

// Turns raster lines into capped dot counts per cell, page by page. ReadGraphicsStart allocates
// the slot numbered by pageCount, ReadRaster decodes each record into the shared line buffer, and
// AddLine counts its bits into that slot. FinishPage then scales the planes and moves pageCount
// on, so rasters must come between the two. ComposePages runs last and puts the sum of the listed
// pages in the slot after them. One raster byte is one cell across and eight lines are one cell
// down, so a cell collects at most 64 dots from a single pass.
constexpr std::array<uint8_t, 256> MakeBitCounts() {
  std::array<uint8_t, 256> counts{};
  for (int i = 0; i < 256; ++i) counts[static_cast<size_t>(i)] = static_cast<uint8_t>(std::popcount(unsigned(i)));
  return counts;
}
constexpr std::array<uint8_t, 256> kBitCounts = MakeBitCounts();

// The plane numbers of raster codes 0x57 ... 0x64.
constexpr std::array<uint32_t, 14> kRasterPlanes{
    printfile::kPlaneK,  printfile::kPlaneY,  printfile::kPlaneC,  printfile::kPlaneM,  printfile::kPlaneW1,
    printfile::kPlaneW4, printfile::kPlaneW3, printfile::kPlaneW2, printfile::kPlaneW5, printfile::kPlaneW8,
    printfile::kPlaneW7, printfile::kPlaneW6, printfile::kPlaneW4chNormal, printfile::kPlaneW4chReverse,
};

// The sum is formed as unsigned, so it is capped before it is narrowed to a byte: 60 + 8 gives 64
// under a cap of 64.
uint8_t AddCapped(uint8_t cell, unsigned add, unsigned cap) {
  return static_cast<uint8_t>(std::min(cap, cell + add));
}

// A page drawn at 600 dpi down fills the quarter of rows height/2 ... height - 1 and columns
// 0 ... stride/2 - 1; each of its cells becomes a block of 2 x 2. Sources are taken from the top
// row and the right column down, so no cell is overwritten before it is read.
template <size_t CellBytes>
void ExpandQuarter(uint8_t* plane, size_t stride, size_t height) {
  // With a height of 4, source row 2 fills rows 0 and 1 first, then source row 3 fills rows 2 and
  // 3; row 2 has been read by the time it is overwritten.
  for (size_t j = height / 2; j-- > 0;) {
    const size_t source = height - 1 - j;
    uint8_t* upper = plane + (height - 2 * j - 2) * stride * CellBytes;
    uint8_t* lower = plane + (height - 2 * j - 1) * stride * CellBytes;
    const uint8_t* from = plane + source * stride * CellBytes;
    for (size_t k = stride / 2; k-- > 0;) {
      // The cell is copied out first because the last source row is also a target row, and at
      // column 0 the source and target are the same bytes.
      uint8_t cell[CellBytes];
      std::memcpy(cell, from + k * CellBytes, CellBytes);
      for (uint8_t* row : {upper, lower}) {
        std::memcpy(row + 2 * k * CellBytes, cell, CellBytes);
        std::memcpy(row + (2 * k + 1) * CellBytes, cell, CellBytes);
      }
    }
  }
}

}  // namespace

int CZk5File::ReadGraphicsStart(const uint8_t* p, Cursor& cursor, ErrorText& error) {
  state_.inkType = p[1];
  // The slot is listed once for each requested pass, so a value of 2 makes ComposePages add the
  // page twice, and 0 leaves it out of the composite.
  for (int i = 0; i < p[3]; ++i) pageList_.push_back(state_.pageCount);
  state_.xResolution = LoadBe16(p + 6);
  state_.yResolution = LoadBe16(p + 8);
  // The flags gather over the whole job and follow the horizontal resolution; the vertical one
  // decides the scaling in FinishPage.
  if (state_.xResolution == 600) state_.resolutionFlags |= 1;
  if (state_.xResolution == 1200) state_.resolutionFlags |= 2;
  state_.graphicsByte10 = p[10];
  state_.graphicsByte11 = p[11];
  if (p[5] > 1) {
    error.Write("illegal raster direction command");
    return -44;
  }
  cursor.direction = p[5];
  cursor.lineNumber = 0;
  // Each page starts in run-length coding, so a compress command has to follow the graphics start
  // to take effect on it.
  cursor.compressMode = 1;
  // 150 cells an inch, computed in single precision and truncated.
  const auto cells = [](int inches) {
    const float value = static_cast<float>(inches) * 1200.0f * 0.125f;
    // Converting a negative float to an unsigned type is undefined, so anything not above zero
    // becomes 0. For 14 inches the result is 2100.
    return value > 0 ? static_cast<uint32_t>(value) : 0u;
  };
  Planes::Section section;
  section.page = static_cast<size_t>(state_.pageCount);
  section.lineBytes = cells(state_.platenWidth);
  // Rows are padded to a multiple of 4 cells: 13 inches give 1950 line bytes and a stride of 1952.
  section.stride = (section.lineBytes + 3) / 4 * 4;
  section.rows = cells(state_.platenHeight);
  section.white = state_.inkType != 0;
  return planes_.AllocateSection(section, error);
}

void CZk5File::FinishPage() {
  // The count moves on here, so the finished page keeps its index and the next graphics start gets
  // a fresh slot.
  const int page = state_.pageCount++;
  uint8_t* colour = planes_.ColorPlane(page);
  uint8_t* white = planes_.WhitePlane(page);
  const size_t stride = planes_.Stride();
  const size_t rows = static_cast<size_t>(planes_.Rows());
  // At 600 dpi, eight dots or lines span two cells, so the counts fill only a quarter of the plane
  // and are spread out before any white scaling.
  if (state_.yResolution == 600) {
    if (white != nullptr) ExpandQuarter<1>(white, stride, rows);
    if (colour != nullptr) ExpandQuarter<4>(colour, stride, rows);
  }
  if (white == nullptr) return;
  const size_t cells = stride * rows;
  // AddLine lets white reach 128 because it may count each dot twice; halving brings that back to
  // at most 64, the range of the colour counts.
  if (state_.inkType == 1 || state_.inkType == 3) {
    for (size_t i = 0; i < cells; ++i) white[i] = static_cast<uint8_t>(white[i] >> 1);
  } else if (state_.inkType == 2) {
    for (size_t i = 0; i < cells; ++i) white[i] = std::min<uint8_t>(white[i], kColourCap);
  }
}

int CZk5File::ReadRaster(ReadBuffer& file, uint16_t code, uint32_t length, Cursor& cursor, ErrorText& error) {
  // The table is indexed directly, so the caller must pass only codes 0x57 to 0x64.
  const uint32_t plane = kRasterPlanes[code - 0x57u];
  uint8_t head[4];
  if (printfile::ReadBufferedBytes(head, sizeof head, file) == 0) {
    error.Write("incomplete start command");
    return printfile::DescribeRasterError(-32, plane, error);
  }
  // Both header values are in dots and are divided down to line bytes: 16 dots make an offset of
  // 2. The second one matters only to the raw capacity check below.
  const uint32_t first = LoadBe16(head) / 8u;
  const uint32_t second = LoadBe16(head + 2) / 8u;
  // A record shorter than its header carries no line data.
  const uint64_t data = length >= 4 ? length - 4u : 0u;
  const uint32_t capacity = planes_.LineCapacity();
  uint8_t* line = planes_.LineBuffer();

  int result = 0;
  uint32_t end = first;
  switch (cursor.compressMode) {
    case 0:
      // The sum is widened to 64 bits so that a huge record length cannot wrap around and pass the
      // check.
      if (uint64_t{first} + second + data > capacity) {
        result = -79;
      } else if (printfile::ReadBufferedBytes(line != nullptr ? line + first : nullptr, data, file) == 0) {
        result = -80;
      } else {
        end = static_cast<uint32_t>(first + data);
      }
      break;
    case 1:
      result = printfile::DecodeRunLengthRaster(line, first, static_cast<int64_t>(data), capacity, end, file);
      break;
    default:
      // Data of an unknown coding are stepped over and draw nothing.
      if (printfile::ReadBufferedBytes(nullptr, data, file) == 0) result = -80;
      end = first;
      break;
  }
  if (result < 0) return printfile::DescribeRasterError(result, plane, error);
  // Only bytes from first up to end are counted, so what an earlier record left elsewhere in the
  // line buffer does not show.
  if (line != nullptr) AddLine(plane, first, end, cursor);
  return 0;
}

void CZk5File::AddLine(uint32_t plane, uint32_t first, uint32_t end, const Cursor& cursor) {
  const int64_t rows = static_cast<int64_t>(planes_.Rows());
  const int64_t y = cursor.lineNumber / 8;
  // Direction 0 builds the page from the bottom row up, direction 1 from the top down. Lines that
  // land outside the plane are dropped without an error.
  const int64_t row = cursor.direction == 0 ? rows - 1 - y : y;
  if (row < 0 || row >= rows) return;
  const uint32_t stop = std::min({end, planes_.Stride(), planes_.LineCapacity()});
  const uint8_t* line = planes_.LineBuffer();
  const size_t rowStart = static_cast<size_t>(row) * planes_.Stride();
  if (plane <= printfile::kPlaneK) {
    uint8_t* colour = planes_.ColorPlane(state_.pageCount);
    if (colour == nullptr) return;
    for (uint32_t x = first; x < stop; ++x) {
      // The plane number doubles as the byte offset in the cell, so colour planes must stay
      // numbered 0 to 3 in C, M, Y, K order.
      uint8_t& cell = colour[(rowStart + x) * 4 + plane];
      cell = AddCapped(cell, kBitCounts[line[x]], kColourCap);
    }
    return;
  }
  // The low byte of a white plane number is its channel; 0xFF stands for all four and passes
  // whatever channel is selected.
  const uint32_t channel = plane & 0xFF;
  if (channel != 0xFF && channel != static_cast<uint32_t>(state_.selectedWhiteChannel)) return;
  uint8_t* white = planes_.WhitePlane(state_.pageCount);
  if (white == nullptr) return;
  // Read anew for each line, so a driver settings command affects only the rasters after it. The
  // byte 0x0F adds 8 by default, and 4 when setting 22 is 2.
  const unsigned times = state_.driverSettings[22] == 2 ? 1 : 2;
  for (uint32_t x = first; x < stop; ++x) {
    uint8_t& cell = white[rowStart + x];
    cell = AddCapped(cell, kBitCounts[line[x]] * times, kWhiteCap);
  }
}

int CZk5File::ReadDotCount(const uint8_t* payload, ErrorText& error) {
  uint64_t sums[4] = {};
  int result = 0;
  for (int entry = 0; entry < 8; ++entry) {
    const uint8_t* e = payload + 8 * entry;
    // The mode is little-endian while the count beside it is big-endian.
    const uint16_t mode = static_cast<uint16_t>(e[0] | e[1] << 8);
    const uint32_t count = LoadBe32(e + 4);
    int group = -1;
    if (mode <= 3) group = 0;
    else if (mode <= 7) group = 1;
    else if (mode >= 0x100 && mode <= 0x103) group = 2;
    else if (mode >= 0x104 && mode <= 0x107) group = 3;
    if (group < 0) {
      error.Write("undefine dot count mode command");
      // An unknown mode does not stop the loop: the other entries are still summed and both totals
      // stored before -35 is returned.
      result = -35;
      continue;
    }
    sums[group] += count;
  }
  const double factor = state_.yResolution == 1200 ? 1.5e-5 : 4.3e-5;
  // Each sum is rounded to single precision before the product: the model's totals are made so.
  const auto scaled = [factor](uint64_t sum) {
    // A nonzero sum gains a fixed 30 after scaling, and the result is truncated: 1,010,000 at 600
    // dpi gives 43.43 + 30, so 73. A zero sum stays 0.
    return sum == 0 ? uint64_t{0} : static_cast<uint64_t>(static_cast<double>(static_cast<float>(sum)) * factor + 30);
  };
  state_.dotTotal1 = sums[2] + scaled(sums[0]);
  state_.dotTotal2 = sums[3] + scaled(sums[1]);
  return result;
}

int CZk5File::ComposePages(ErrorText& error) {
  const int index = state_.pageCount;
  const uint64_t cells = planes_.Pixels();
  const bool withWhite = state_.planeMode == 2;
  planes_.EnsureSlots(static_cast<size_t>(index) + 1);
  Planes::Buffer colour;
  Planes::Buffer white;
  if (planes_.TakeBudget(planes_.ColorPlaneBytes(cells))) colour = Planes::AllocateZeroed(cells * 4);
  if (colour != nullptr && withWhite && planes_.TakeBudget(planes_.WhitePlaneBytes(cells))) {
    white = Planes::AllocateZeroed(cells);
  }
  // Leaving here keeps the page list and page count as they were.
  if (colour == nullptr || (withWhite && white == nullptr)) {
    error.Write("alloc DIB memory");
    return printfile::kWhitePlaneFailed;
  }
  for (const int page : pageList_) {
    const uint8_t* pageColour = planes_.ColorPlane(page);
    if (pageColour != nullptr) {
      for (uint64_t i = 0; i < cells * 4; ++i) colour[i] = AddCapped(colour[i], pageColour[i], kColourCap);
    }
    const uint8_t* pageWhite = planes_.WhitePlane(page);
    if (white != nullptr && pageWhite != nullptr) {
      for (uint64_t i = 0; i < cells; ++i) white[i] = AddCapped(white[i], pageWhite[i], kColourCap);
    }
  }
  planes_.colorPlanes[static_cast<size_t>(index)] = std::move(colour);
  planes_.whitePlanes[static_cast<size_t>(index)] = std::move(white);
  // Listed only after the loop, so the composite does not add itself. A second call without a new
  // parse would add this composite to the pages again.
  pageList_.push_back(index);
  ++state_.pageCount;
  return 0;
}

}  // namespace zub5
