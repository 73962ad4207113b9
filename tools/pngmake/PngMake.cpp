#include "PngMake.h"

#include <new>
#include <system_error>

#include "platform/Image.h"

namespace pngmake {

int Convert(const std::filesystem::path& input, const std::filesystem::path& output) {
  // A picture too large for the memory there is fails as one that cannot be loaded or saved,
  // never as an exception out of the program.
  std::optional<platform::Image> image;
  try {
    image = platform::Image::Load(input);
    if (!image) return kNotLoaded;
    image->ApplyOrientation();
  } catch (const std::bad_alloc&) {
    return kNotLoaded;
  }
  // Saving over the input would replace the picture it was made from; the input stays as it is.
  std::error_code error;
  if (std::filesystem::equivalent(input, output, error)) return kNotSaved;
  try {
    return image->SavePng(output) ? kConverted : kNotSaved;
  } catch (const std::bad_alloc&) {
    return kNotSaved;
  }
}

int Run(int argc, const char* const* argv) {
  if (argc != 3) return kWrongArguments;
  return Convert(argv[1], argv[2]);
}

int ExitStatus(int result) { return result & 0xFF; }

}  // namespace pngmake
