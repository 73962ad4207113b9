// The picture of a job-information request: a reader's preview image scaled to the wanted size
// and written as a PNG file.
#pragma once

#include <cstdint>

#include "JobInfoSource.h"

namespace printfile {

// Results of WriteJobPicture besides 0.
constexpr int kJobPictureScaleFailed = -2303;
constexpr int kJobPictureWriteFailed = -2304;
constexpr int kJobPictureNotPng = -2305;

// Scaled pictures are refused above this many pixels before anything is allocated.
constexpr uint64_t kJobPictureMaxPixels = uint64_t{64} << 20;

// The picture's size for a size request (low 32 bits width, high 32 bits height, 0 for the
// picture's own), or 0 x 0 when the preview is empty or the picture would be too large.
struct PictureSize {
  uint32_t width = 0;
  uint32_t height = 0;
  bool scaled = false;
};
PictureSize JobPictureSize(const PreviewView& preview, uint64_t sizeRequest);

// Writes the preview image (rendered before) as an 8-bit RGBA PNG file of the requested size. The
// name must end in ".png" (any case). Returns 0 or one of the codes above.
int WriteJobPicture(const PreviewView& preview, const char16_t* pngName, uint64_t sizeRequest);

}  // namespace printfile
