/*
 * Rewrites a picture's pixels in memory and saves the result under a name derived from the
 * input's.
 */
#include "WhiteTransparent.h"

#include "platform/Image.h"

namespace lumclear {
namespace {

constexpr std::string_view kAppendix = "_out.png";
constexpr size_t kMaxFileNameBytes = 255;

}  // namespace

int MakeWhiteTransparent(const std::filesystem::path& input, const std::filesystem::path& output) {
  std::optional<platform::Image> image = platform::Image::Load(input);
  if (!image) return kNotLoaded;
  std::span<uint8_t> pixels = image->Pixels();
  for (size_t at = 0; at + 4 <= pixels.size(); at += 4) {
    // Only exact white counts: a pixel of 254, 255, 255 keeps its alpha.
    if (pixels[at] == 255 && pixels[at + 1] == 255 && pixels[at + 2] == 255) pixels[at + 3] = 0;
  }
  image->ApplyOrientation();
  image->SetGamma(std::nullopt);
  image->SavePng(output);
  return kConverted;
}

// Keeping the old extension gives "a.png" and "a.bmp" different outputs. The appendix takes 8
// bytes, so 247 remain for the name; name[keep] is the first byte dropped, and if it continues a
// character, the cut moves back to that character's start.
std::string OutputPathFor(const std::string& input) {
  const size_t slash = input.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::string name = input.substr(nameStart);
  if (name.size() + kAppendix.size() > kMaxFileNameBytes) {
    size_t keep = kMaxFileNameBytes - kAppendix.size();
    // Back off continuation bytes of UTF-8 so that no character is split.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    name.resize(keep);
  }
  return input.substr(0, nameStart) + name + std::string(kAppendix);
}

}  // namespace lumclear
