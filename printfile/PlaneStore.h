// The preview planes of a print-file reader: per page slot a colour plane (several samples a
// pixel) and a white plane (one sample a pixel), the preview image, the line buffer of the raster
// decoder, and the byte budget that all of them of one parse share. Every allocation is checked
// against the budget before it is made, so a file that asks for an absurd platen is refused with
// its code instead of exhausting memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ErrorText.h"

namespace printfile {

// Buffers are allocated zeroed by calloc, which hands out fresh pages for large planes instead of
// writing every sample.
struct FreeDeleter {
  void operator()(void* pointer) const;
};

// What one pixel takes besides the sample type: the colour samples of a plane pixel and the bytes
// of a preview pixel. A white pixel is always one sample.
struct PlaneLayout {
  uint32_t samplesPerColorPixel = 4;
  uint32_t previewBytesPerPixel = 4;
};

// The buffers of a graphics section and the codes their failures give ("alloc DIB memory").
constexpr int kLineBufferFailed = -61;
constexpr int kPreviewFailed = -70;
constexpr int kColorPlaneFailed = -71;
constexpr int kWhitePlaneFailed = -62;

// Byte counts of the store's buffers; a product that does not fit 64 bits gives UINT64_MAX, which
// no budget admits.
uint64_t SaturatedProduct(uint64_t a, uint64_t b);

template <typename Sample>
class PlaneStore {
 public:
  using Buffer = std::unique_ptr<Sample[], FreeDeleter>;
  // What the planes and the preview image of one file may take together, in bytes.
  static constexpr uint64_t kDefaultPlaneBudget = uint64_t{4} << 30;

  explicit PlaneStore(PlaneLayout layout = {}) : layout_(layout) {}

  const PlaneLayout& Layout() const { return layout_; }
  uint64_t ColorPlaneBytes(uint64_t pixels) const {
    return SaturatedProduct(pixels, uint64_t{layout_.samplesPerColorPixel} * sizeof(Sample));
  }
  uint64_t WhitePlaneBytes(uint64_t pixels) const { return SaturatedProduct(pixels, sizeof(Sample)); }
  uint64_t PreviewBytes(uint64_t pixels) const { return SaturatedProduct(pixels, layout_.previewBytesPerPixel); }

  // What a graphics section needs. Only the buffers that are missing are made: the line buffer
  // once a parse, the preview once (its stride and rows are then fixed), the planes once a slot.
  struct Section {
    size_t page = 0;
    uint32_t lineBytes = 0;  // size of the line buffer
    uint32_t stride = 0;     // pixels of a plane row, when the preview is made
    uint64_t rows = 0;       // rows of the preview and the planes, when the preview is made
    bool white = false;      // the section has a white plane
  };
  // Makes the missing buffers in the order line buffer, preview, colour plane, white plane. Their
  // sum is checked against the budget before anything is allocated; the first that does not fit
  // (or cannot be allocated) writes "alloc DIB memory" and gives its code.
  int AllocateSection(const Section& section, ErrorText& error);

  // True when `bytes` more fit into the budget (they are then counted as used).
  bool TakeBudget(uint64_t bytes);
  // Zeroed samples, or null when they cannot be allocated (not counted against the budget).
  static Buffer AllocateZeroed(uint64_t count);

  // Makes sure slots 0 .. count - 1 exist (empty when new).
  void EnsureSlots(size_t count);
  Sample* ColorPlane(int page) const { return Slot(colorPlanes, page); }
  Sample* WhitePlane(int page) const { return Slot(whitePlanes, page); }

  uint8_t* LineBuffer() const { return lineBuffer_.get(); }
  uint32_t LineCapacity() const { return lineCapacity_; }
  bool HasLineBuffer() const { return lineBuffer_ != nullptr; }
  // The line buffer is needed while a file is read only; its bytes stay counted.
  void ReleaseLineBuffer() { lineBuffer_.reset(); }

  // Pixels of a plane row (the widest the preview can become), rows, and their product.
  uint32_t Stride() const { return stride_; }
  uint64_t Rows() const { return rows_; }
  uint64_t Pixels() const { return SaturatedProduct(stride_, rows_); }

  void SetPlaneBudget(uint64_t bytes) { budget_ = bytes; }
  uint64_t Budget() const { return budget_; }
  uint64_t BytesUsed() const { return used_; }
  // Frees every buffer and starts the budget anew.
  void Clear();

  std::vector<Buffer> colorPlanes;
  std::vector<Buffer> whitePlanes;
  std::unique_ptr<uint8_t[], FreeDeleter> preview;

 private:
  // (Not named "slots": Qt takes that word as a macro.)
  static Sample* Slot(const std::vector<Buffer>& planes, int page) {
    if (page < 0 || static_cast<size_t>(page) >= planes.size()) return nullptr;
    return planes[static_cast<size_t>(page)].get();
  }

  PlaneLayout layout_;
  std::unique_ptr<uint8_t[], FreeDeleter> lineBuffer_;
  uint32_t lineCapacity_ = 0;
  uint32_t stride_ = 0;
  uint64_t rows_ = 0;
  uint64_t budget_ = kDefaultPlaneBudget;
  uint64_t used_ = 0;
};

extern template class PlaneStore<uint8_t>;
extern template class PlaneStore<uint16_t>;

}  // namespace printfile
