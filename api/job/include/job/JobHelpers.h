// Pieces of a band-by-band job that every API library's job bodies share: the registry of the
// handles it gave out, the placing of a band on the page, and the pixel conversions its band
// calls make before the image processing sees a band.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace apijob {

// The handles a library gave out and has not freed. A caller's pointer is looked up here before
// it is read, so a freed or foreign pointer is never dereferenced.
template <typename Handle>
class LiveHandleRegistry {
 public:
  void Register(const Handle* handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    handles_.insert(handle);
  }
  // False when the handle was not there, so that it is not freed twice.
  bool Unregister(const Handle* handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    return handles_.erase(handle) == 1;
  }
  // True for a registered handle that `stillValid` (called under the lock) accepts.
  template <typename Check>
  bool IsLive(const Handle* handle, Check stillValid) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return handles_.count(handle) == 1 && stillValid(*handle);
  }
  bool IsLive(const Handle* handle) const {
    return IsLive(handle, [](const Handle&) { return true; });
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_set<const Handle*> handles_;
};

// A band's place on a page after the lines above and below the page are cut off.
struct BandPlace {
  const uint8_t* data = nullptr;
  int32_t lineCount = 0;
  int32_t firstLine = 0;
  bool ignored = false;  // no line of the band is on the page
};

// Places `lineCount` lines of `bytesPerPixel`-byte pixels starting at page line `firstLine` on a
// page of `pageWidth` by `pageHeight`: lines above the page are skipped (the data pointer moves
// past them), lines below it dropped.
BandPlace PlaceBand(int32_t pageWidth, int32_t pageHeight, const uint8_t* data, int32_t lineCount, int32_t firstLine,
                    int bytesPerPixel);

// The bottom-up blue-green-red rows of a 24-bit bitmap as top-down red-green-blue rows of the same
// stride (rows padded to four bytes).
std::vector<uint8_t> TopDownRgbOfBottomUpBgr(const std::vector<uint8_t>& rows, int32_t width, int32_t lineCount);

// Pure-white RGBA pixels become 254-grey, so that the image processing lays white ink under them.
void ReplacePureWhitePixels(uint8_t* rgba, size_t pixels);

// Reads the extra inks out of `pixels` RGBA pixels of an extra-ink image into `plane` (two bytes a
// pixel, left as they are where the image marks no extra ink). A pixel whose first two bytes are
// 254 or more carries the first extra ink (255 - its third byte), one whose first and third bytes
// are carries the second (255 - its second byte); without white ink both are scaled by the pixel's
// alpha. The colour pixel under an extra-ink pixel is blanked: (254, 254, 254, alpha) with white
// ink, so that white goes under the extra ink, else opaque white. `colour` may be null.
void SeparateExtraInk(uint8_t* colour, const uint8_t* extraInk, uint8_t* plane, size_t pixels, bool whiteUsed);

}  // namespace apijob
