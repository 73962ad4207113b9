#include "PngMake.h"

#include <system_error>

#include "platform/Image.h"

namespace pngmake {

int Convert(const std::filesystem::path& input, const std::filesystem::path& output) {
  std::optional<platform::Image> image = platform::Image::Load(input);
  if (!image) return kNotLoaded;
  image->ApplyOrientation();
  // Saving over the input would replace the picture it was made from; the input stays as it is.
  std::error_code error;
  if (std::filesystem::equivalent(input, output, error)) return kNotSaved;
  return image->SavePng(output) ? kConverted : kNotSaved;
}

int Run(int argc, const char* const* argv) {
  if (argc != 3) return kWrongArguments;
  return Convert(argv[1], argv[2]);
}

int ExitStatus(int result) { return result & 0xFF; }

}  // namespace pngmake
