// The graphics end record (81), which finishes a page's planes, and the total page over all images.
#include <algorithm>
#include <new>
#include <vector>

#include "DotWeights.h"
#include "ZkpFile.h"

namespace printfile {
namespace {

uint16_t Clamped(uint64_t value) { return static_cast<uint16_t>(std::min<uint64_t>(value, kFullCell)); }

// Adds `times` copies of `add` to `sum`, clamping at a full cell. Adding the copies one by one
// and clamping after each gives the same: the samples are never negative, so a sum that reached
// the ceiling stays there.
void AddClampedTimes(uint16_t* sum, const uint16_t* add, size_t count, uint64_t times) {
  for (size_t n = 0; n < count; ++n) {
    const uint64_t value = uint64_t{sum[n]} + uint64_t{add[n]} * times;
    sum[n] = static_cast<uint16_t>(value > kFullCell ? kFullCell : value);
  }
}

// A 600-dpi section fills the upper half of the rows (and with 600 dpi across the left half of the
// columns) of the preview grid, which is made for 1200 dpi. Source row height/2 + k goes to rows 2k
// and 2k + 1; across, column c goes to 2c and 2c + 1. Each source row is taken before its rows are
// written, from the bottom pair upwards, so nothing is read after it was overwritten.
void SpreadBothWays(uint16_t* plane, size_t width, size_t height, size_t components) {
  const size_t half = height / 2;
  const size_t rowSamples = width * components;
  std::vector<uint16_t> source(rowSamples);
  for (size_t k = 0; k < half; ++k) {
    std::copy_n(plane + (half + k) * rowSamples, rowSamples, source.begin());
    for (size_t row = 2 * k; row <= 2 * k + 1; ++row) {
      uint16_t* out = plane + row * rowSamples;
      for (size_t column = width; column-- > 0;) {
        for (size_t c = 0; c < components; ++c) out[column * components + c] = source[(column / 2) * components + c];
      }
    }
  }
}

// Full resolution across, 600 dpi down: each sample v of the filled half gives v - v/2 to the
// upper row of its pair and v/2 to the lower one.
void SpreadRows(uint16_t* plane, size_t width, size_t height) {
  const size_t half = height / 2;
  std::vector<uint16_t> source(width);
  for (size_t k = 0; k < half; ++k) {
    std::copy_n(plane + (half + k) * width, width, source.begin());
    uint16_t* lower = plane + 2 * k * width;
    uint16_t* upper = plane + (2 * k + 1) * width;
    for (size_t column = 0; column < width; ++column) {
      const uint16_t v = source[column];
      upper[column] = static_cast<uint16_t>(v - v / 2);
      lower[column] = static_cast<uint16_t>(v / 2);
    }
  }
}

}  // namespace

void CZkpFile::SpreadHalfResolution() {
  if (yResolution != 600) return;
  const size_t width = static_cast<size_t>(previewWidth);
  const size_t height = static_cast<size_t>(previewHeight);
  uint16_t* color = ColorPlane(pageCount);
  uint16_t* white = WhitePlane(pageCount);
  if (xResolution == 600) {
    if (white != nullptr) SpreadBothWays(white, width, height, 1);
    if (color != nullptr) SpreadBothWays(color, width, height, 4);
  } else if (white != nullptr) {
    SpreadRows(white, width, height);
  }
}

void CZkpFile::FinishWhitePlane(uint16_t* white) const {
  const size_t width = static_cast<size_t>(previewWidth);
  const size_t count = width * static_cast<size_t>(previewHeight);
  if (whiteKind == 2) {
    for (size_t i = 0; i < count; ++i) white[i] = Clamped(uint64_t{white[i]} * 2);
  } else if (whiteKind == 3) {
    for (size_t i = 0; i < count; ++i) white[i] = Clamped(white[i]);
  }
  // Colour of 2 bits a dot beside 1-bit white: the white plane has half the columns.
  if (whiteKind != 0 && colorMultiLevel != 0 && whiteMultiLevel == 0) {
    for (size_t row = 0; row < static_cast<size_t>(previewHeight); ++row) {
      uint16_t* samples = white + row * width;
      for (size_t column = width; column-- > 0;) samples[column] = samples[column / 2];
    }
  }
  if (const double factor = profile_->whiteFactor(densityIndex); factor > 0) {
    for (size_t i = 0; i < count; ++i) white[i] = Clamped(static_cast<uint64_t>(white[i] * factor));
  }
  if (whiteBoost > 0) {
    const double divisor = profile_->whiteBoostDivisor(*this);
    const uint64_t cap = profile_->whiteBoostCap;
    if (profile_->whiteBoostSinglePrecision) {
      const float single = static_cast<float>(divisor);
      for (size_t i = 0; i < count; ++i) {
        white[i] = static_cast<uint16_t>(std::min<uint64_t>(static_cast<uint64_t>(white[i] / single), cap));
      }
    } else {
      for (size_t i = 0; i < count; ++i) {
        white[i] = static_cast<uint16_t>(std::min<uint64_t>(static_cast<uint64_t>(white[i] / divisor), cap));
      }
    }
  }
}

int CZkpFile::AddExtraWhiteLayer(ErrorText& error) {
  const size_t page = static_cast<size_t>(pageCount);
  const uint64_t pixels = uint64_t{planes_.Stride()} * static_cast<uint64_t>(previewHeight);
  planes_.EnsureSlots(page + 2);
  if (!planes_.TakeBudget(planes_.ColorPlaneBytes(pixels))) {
    error.Write("alloc DIB memory");
    return kColorPlaneFailed;
  }
  if (!planes_.TakeBudget(planes_.WhitePlaneBytes(pixels))) {
    error.Write("alloc DIB memory");
    return kWhitePlaneFailed;
  }
  SampleBuffer color = SamplePlanes::AllocateZeroed(pixels * 4);
  if (color == nullptr) {
    error.Write("alloc DIB memory");
    return kColorPlaneFailed;
  }
  SampleBuffer white = SamplePlanes::AllocateZeroed(pixels);
  if (white == nullptr) {
    error.Write("alloc DIB memory");
    return kWhitePlaneFailed;
  }
  // The section's planes become the next page; this page is the extra white-only layer.
  colorPlanes[page + 1] = std::move(colorPlanes[page]);
  whitePlanes[page + 1] = std::move(whitePlanes[page]);
  const uint16_t* moved = whitePlanes[page + 1].get();
  for (uint64_t i = 0; i < pixels; ++i) {
    const int64_t value = int64_t{moved[i]} * (int64_t{whiteness} - 400) / 400;
    white[i] = static_cast<uint16_t>(std::clamp<int64_t>(value, 0, kFullCell));
  }
  colorPlanes[page] = std::move(color);
  whitePlanes[page] = std::move(white);
  AddImage(pageCount + 1, (sectionHasColor_ ? 1 : 0) + 2);
  ++pageCount;
  return 0;
}

int CZkpFile::ReadGraphicsEndCommand(ReadBuffer& file, uint32_t length, ParseState& state, ErrorText& error) {
  if (length != 16) {
    error.Write("illegal graphics end command");
    return -52;
  }
  uint8_t payload[16];
  if (ReadBufferedBytes(payload, sizeof payload, file) == 0) {
    error.Write("incomplete graphics end command");
    return -53;
  }
  if (skipSection != 0) {
    skipSection = 0;
    return 0;
  }
  SpreadHalfResolution();
  if (uint16_t* white = WhitePlane(pageCount)) {
    FinishWhitePlane(white);
    if (whiteLayerCopies > 0) {
      sectionHasColor_ = state.sectionHasColor;
      const int result = AddExtraWhiteLayer(error);
      if (result < 0) return result;
    }
  }
  ++pageCount;
  return 0;
}

int CZkpFile::AddTotalPage(ErrorText& error) {
  const size_t page = static_cast<size_t>(pageCount);
  const uint64_t pixels = uint64_t{planes_.Stride()} * static_cast<uint64_t>(previewHeight);
  const bool withWhite = WhiteInMode();
  planes_.EnsureSlots(page + 1);
  colorPlanes[page].reset();
  whitePlanes[page].reset();

  int result = 0;
  const uint64_t colorBytes = planes_.ColorPlaneBytes(pixels);
  const uint64_t whiteBytes = withWhite ? planes_.WhitePlaneBytes(pixels) : 0;
  if (colorBytes <= UINT64_MAX - whiteBytes && planes_.TakeBudget(colorBytes + whiteBytes)) {
    colorPlanes[page] = SamplePlanes::AllocateZeroed(pixels * 4);
    if (withWhite) whitePlanes[page] = SamplePlanes::AllocateZeroed(pixels);
  }
  if (colorPlanes[page] == nullptr || (withWhite && whitePlanes[page] == nullptr)) {
    error.Write("alloc DIB memory");
    result = kWhitePlaneFailed;
  } else {
    const size_t count = static_cast<size_t>(previewWidth) * static_cast<size_t>(previewHeight);
    uint16_t* color = colorPlanes[page].get();
    uint16_t* white = whitePlanes[page].get();
    // Every entry adds its page once, and many entries may show one page (a graphics start alone
    // adds up to 255): each page's planes are gone over once, with the number of its entries, so
    // the work follows the pages and not the entries.
    std::vector<uint64_t> entriesOfPage(page, 0);
    for (int i = 0; i < imageCount; ++i) {
      // Entries of skipped sections or of sections that never ended name no finished page.
      const int source = imagePage[static_cast<size_t>(i)];
      if (source >= 0 && source < pageCount) ++entriesOfPage[static_cast<size_t>(source)];
    }
    for (size_t source = 0; source < page; ++source) {
      const uint64_t times = entriesOfPage[source];
      const uint16_t* sourceColor = ColorPlane(static_cast<int>(source));
      if (times == 0 || sourceColor == nullptr) continue;
      AddClampedTimes(color, sourceColor, count * 4, times);
      const uint16_t* sourceWhite = WhitePlane(static_cast<int>(source));
      if (white != nullptr && sourceWhite != nullptr) AddClampedTimes(white, sourceWhite, count, times);
    }
  }
  AddImage(pageCount, 3);
  ++pageCount;
  return result;
}

}  // namespace printfile
