/*
 * Allocates and accounts for the buffers that hold one parsed file's preview. AllocateSection
 * works in two passes: it first sums the bytes of the missing buffers against the budget, then
 * allocates them one by one and charges each to the used count. The first section to make the
 * preview fixes the plane size for all later pages, until Clear resets it.
 */
#include "PlaneStore.h"

#include <cstdlib>

namespace printfile {
namespace {

constexpr const char* kAllocFailed = "alloc DIB memory";

template <typename T>
std::unique_ptr<T[], FreeDeleter> Zeroed(uint64_t count) {
  // Rejects counts whose byte size would overflow, which also keeps the cast to size_t below from
  // cutting the count short.
  if (count > SIZE_MAX / sizeof(T)) return nullptr;
  // calloc(0) may give null; one element keeps an empty buffer distinct from a missing one.
  return std::unique_ptr<T[], FreeDeleter>(
      static_cast<T*>(std::calloc(count > 0 ? static_cast<size_t>(count) : 1, sizeof(T))));
}

}  // namespace

// The buffers come from calloc, so they must go back through free and not delete.
void FreeDeleter::operator()(void* pointer) const { std::free(pointer); }

uint64_t SaturatedProduct(uint64_t a, uint64_t b) {
  uint64_t product = 0;
  return __builtin_mul_overflow(a, b, &product) ? UINT64_MAX : product;
}

template <typename Sample>
typename PlaneStore<Sample>::Buffer PlaneStore<Sample>::AllocateZeroed(uint64_t count) {
  return Zeroed<Sample>(count);
}

template <typename Sample>
bool PlaneStore<Sample>::TakeBudget(uint64_t bytes) {
  // The first test keeps the subtraction in the second from wrapping.
  if (bytes > budget_ || used_ > budget_ - bytes) return false;
  used_ += bytes;
  return true;
}

template <typename Sample>
void PlaneStore<Sample>::EnsureSlots(size_t count) {
  // Slots only grow here, so planes of earlier pages are kept.
  if (colorPlanes.size() < count) colorPlanes.resize(count);
  if (whitePlanes.size() < count) whitePlanes.resize(count);
}

template <typename Sample>
void PlaneStore<Sample>::Clear() {
  preview.reset();
  colorPlanes.clear();
  whitePlanes.clear();
  lineBuffer_.reset();
  lineCapacity_ = 0;
  stride_ = 0;
  rows_ = 0;
  used_ = 0;
}

template <typename Sample>
int PlaneStore<Sample>::AllocateSection(const Section& section, ErrorText& error) {
  const bool needPreview = preview == nullptr;
  // Once a preview exists, the section's own stride and rows are ignored and the stored size is
  // used.
  const uint64_t pixels = needPreview ? SaturatedProduct(section.stride, section.rows) : Pixels();
  EnsureSlots(section.page + 1);

  struct Step {
    bool needed;
    uint64_t bytes;
    int code;
  };
  // With 8-bit samples and the default layout, a first section of 1000 x 1000 pixels with white
  // needs 4,000,000 + 4,000,000 + 1,000,000 bytes plus its line buffer.
  const Step steps[4] = {
      {lineBuffer_ == nullptr, section.lineBytes, kLineBufferFailed},
      {needPreview, PreviewBytes(pixels), kPreviewFailed},
      {colorPlanes[section.page] == nullptr, ColorPlaneBytes(pixels), kColorPlaneFailed},
      {section.white && whitePlanes[section.page] == nullptr, WhitePlaneBytes(pixels), kWhitePlaneFailed},
  };
  uint64_t total = 0;
  for (const Step& step : steps) {
    if (!step.needed) continue;
    // total never exceeds the budget, so neither difference wraps.
    if (step.bytes > budget_ - total || used_ > budget_ - total - step.bytes) {
      error.Write(kAllocFailed);
      return step.code;
    }
    total += step.bytes;
  }

  if (steps[0].needed) {
    lineBuffer_ = Zeroed<uint8_t>(section.lineBytes);
    if (lineBuffer_ == nullptr) {
      error.Write(kAllocFailed);
      return kLineBufferFailed;
    }
    lineCapacity_ = section.lineBytes;
    // Charged only after success, so if a later step fails, the buffers already made stay in place
    // and counted.
    TakeBudget(steps[0].bytes);
  }
  if (steps[1].needed) {
    preview = Zeroed<uint8_t>(steps[1].bytes);
    if (preview == nullptr) {
      error.Write(kAllocFailed);
      return kPreviewFailed;
    }
    TakeBudget(steps[1].bytes);
    stride_ = section.stride;
    rows_ = section.rows;
  }
  if (steps[2].needed) {
    colorPlanes[section.page] = Zeroed<Sample>(pixels * layout_.samplesPerColorPixel);
    if (colorPlanes[section.page] == nullptr) {
      error.Write(kAllocFailed);
      return kColorPlaneFailed;
    }
    TakeBudget(steps[2].bytes);
  }
  if (steps[3].needed) {
    whitePlanes[section.page] = Zeroed<Sample>(pixels);
    if (whitePlanes[section.page] == nullptr) {
      error.Write(kAllocFailed);
      return kWhitePlaneFailed;
    }
    TakeBudget(steps[3].bytes);
  }
  return 0;
}

// The member templates are defined in this source file, so each sample type in use must be
// instantiated here.
template class PlaneStore<uint8_t>;
template class PlaneStore<uint16_t>;

}  // namespace printfile
