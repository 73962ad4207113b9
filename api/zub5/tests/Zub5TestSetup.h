// What the Zub5 library's tests set up: a configuration directory and a driver directory of the
// test's own, the platen table file and "PlatenMode" in them, and option records an application
// would fill.
#pragma once

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HostilePaths.h"
#include "ScopedVariable.h"
#include "Zub5Api.h"
#include "platform/PngWriter.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"

namespace zub5_test {

inline constexpr const char* kToolsKey = "SOFTWARE\\Quorvel\\Zub-5 Tools";

using test_support::ScopedVariable;

// A configuration and a driver directory of the test's own, both empty at first.
class Zub5Setup {
 public:
  Zub5Setup() : driverVariable_("DUVIDU_DRIVER_DIR", driver_.Path().string() + "/") {}

  const std::filesystem::path& DriverDirectory() const { return driver_.Path(); }
  std::filesystem::path PlatenTablePath() const { return driver_.Path() / "Zub5.zkpi"; }

  void WritePlatenTable(std::string_view text) const {
    std::ofstream(PlatenTablePath(), std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  void SetPlatenMode(const platform::RegistryValue& value) const {
    platform::Registry().SetValue(kToolsKey, "PlatenMode", value);
  }
  void SetPlatenMode(uint32_t value) const { platform::Registry().SetDword(kToolsKey, "PlatenMode", value); }

 private:
  platform::TestConfigDirectory config_;
  test_support::ScratchFolder driver_;
  ScopedVariable driverVariable_;
};

// A colour-only record that passes the check: one copy of the 14 x 16 platen at 600 dpi.
inline Zub5PrintOption ColourOption() {
  Zub5PrintOption option;
  std::memset(&option, 0, sizeof option);
  option.uiCopies = 1;
  option.byInkVolume = 10;
  std::strcpy(option.szJobName, "colour");
  return option;
}

// A colour-and-white record that passes the check.
inline Zub5PrintOption WhiteOption() {
  Zub5PrintOption option = ColourOption();
  option.byInk = 2;
  option.byInkVolume = 0;
  option.byHighlight = 5;
  option.byMask = 3;
  option.byChoke = 2;
  return option;
}

// Writes rows of `channels` bytes a pixel (blue-green-red order, top row first) as a PNG file,
// with a density in pixels per metre when given.
inline bool WritePngPixels(const std::filesystem::path& path, int width, int height, int channels,
                           const std::vector<uint8_t>& pixels,
                           std::optional<uint32_t> pixelsPerMetre = std::nullopt) {
  platform::PngPicture png;
  png.width = width;
  png.height = height;
  png.channels = channels;
  png.top = pixels.data();
  png.stride = static_cast<ptrdiff_t>(width) * channels;
  png.densityInMetres = pixelsPerMetre.has_value();
  png.xPixelsPerUnit = png.yPixelsPerUnit = pixelsPerMetre.value_or(0);
  return platform::WritePng(path, png);
}

}  // namespace zub5_test
