// PNG files of ImageBuffer pictures, through the platform's PNG writer.
#include <optional>
#include <string>

#include "ImageHelpers.h"
#include "platform/PngWriter.h"
#include "platform/TextConversion.h"

namespace api {

bool WritePngFile(std::u16string_view fileName, const ImageBuffer& image) {
  if (image.pixels == nullptr || image.width <= 0 || image.height <= 0 || image.channels < 1 ||
      image.channels > 4 || (image.bitDepth != 8 && image.bitDepth != 16)) {
    return false;
  }
  const std::optional<std::string> path = platform::Utf16ToUtf8(fileName);
  if (!path || path->empty()) {
    return false;
  }
  // The buffer is stored bottom row first; the file runs top to bottom.
  const ptrdiff_t stride = static_cast<ptrdiff_t>(image.width) * image.channels * (image.bitDepth / 8);
  platform::PngPicture picture;
  picture.width = image.width;
  picture.height = image.height;
  picture.channels = image.channels;
  picture.bitDepth = image.bitDepth;
  picture.top = image.pixels + static_cast<ptrdiff_t>(image.height - 1) * stride;
  picture.stride = -stride;
  if (image.densityFlag == 1) {
    picture.densityInMetres = true;
    picture.xPixelsPerUnit = platform::PixelsPerMetre(image.xDensity);
    picture.yPixelsPerUnit = platform::PixelsPerMetre(image.yDensity);
  }
  return platform::WritePng(*path, picture);
}

}  // namespace api
