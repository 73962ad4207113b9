// Small setting files written into a temporary printer-driver directory for the loader tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "settings/CurveBlock.h"

namespace settings_test {

using Bytes = std::vector<uint8_t>;

// Appends the low byte first, so 16 becomes 10 00 00 00 whatever the byte order of the host.
inline void PutInt32(Bytes& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void PutUint16(Bytes& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

// Lays out 116 bytes: the text padded with zeros to 32, the two codes at offsets 32 and 36, filler
// from 40 on. The text must not exceed 32 characters, because std::copy writes into the 32 bytes
// that exist at that point.
inline Bytes Header(const std::string& kindText, int32_t kind, int32_t second) {
  Bytes out(32, 0);
  std::copy(kindText.begin(), kindText.end(), out.begin());
  PutInt32(out, static_cast<uint32_t>(kind));
  PutInt32(out, static_cast<uint32_t>(second));
  out.resize(116, 0xEE);  // bytes the loaders must not read
  return out;
}

inline void PutBlock(Bytes& out, const imgproc::CurveBlock& block) {
  for (uint16_t value : block) PutUint16(out, value);
}

// Block whose every entry is `base` + i·`step`.
inline imgproc::CurveBlock Ramp(uint16_t base, uint16_t step) {
  imgproc::CurveBlock block;
  // The sum is cut to 16 bits; Ramp(0, 256) ends at 255·256 = 65280 and still fits.
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint16_t>(base + i * step);
  return block;
}

// A temporary folder that stands as the printer-driver directory while the test runs.
class DriverDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, since mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/setting-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    const char* previous = std::getenv("DUVIDU_DRIVER_DIR");
    // Copied, because the setenv below may invalidate the pointer from getenv.
    if (previous != nullptr) previous_ = previous;
    ::setenv("DUVIDU_DRIVER_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    // An empty previous_ stands for both unset and set to nothing; either way the variable is
    // removed.
    if (previous_.empty()) {
      ::unsetenv("DUVIDU_DRIVER_DIR");
    } else {
      ::setenv("DUVIDU_DRIVER_DIR", previous_.c_str(), 1);
    }
    std::filesystem::remove_all(dir_);
  }

  std::string Write(const std::string& name, const Bytes& content) {
    // The temporary stream closes at the end of this statement, so the content is flushed before a
    // loader opens the path. An existing file of that name is replaced.
    std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char*>(content.data()),
                                                      static_cast<std::streamsize>(content.size()));
    return (dir_ / name).string();
  }
  std::string Write(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return (dir_ / name).string();
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
  std::string previous_;
};

}  // namespace settings_test
