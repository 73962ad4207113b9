// What the job-information flow needs of a print-file reader, whichever model build's reader it
// is: the parse, the image entries, a drawn page and a view of the preview image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "RendererChoice.h"

namespace printfile {

// A reader's preview image: 4 bytes a pixel (blue, green, red, alpha), rows of `width` pixels.
struct PreviewView {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int xResolution = 0;
  int yResolution = 0;
  bool bitsCodeSet = false;  // 2-bit dots: the picture is drawn at half the preview's width
};

class JobInfoSource {
 public:
  virtual ~JobInfoSource() = default;
  // Reads the whole file; a failure's text goes to `text` (`textLength` characters). `background`
  // receives the background colour the reader reports.
  virtual int ParseJob(char16_t* text, size_t textLength, uint32_t& background) = 0;
  // The image entry that shows the whole job.
  virtual int JobImageCount() const = 0;
  // Draws image entry `index` over `background` into the preview image; false when there is
  // nothing to draw.
  virtual bool DrawJobPage(int index, uint32_t background, RendererChooser choose) = 0;
  virtual PreviewView JobPreview() const = 0;
};

}  // namespace printfile
