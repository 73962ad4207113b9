// A temporary folder of a test's own, removed with everything in it when the test ends, and the
// UTF-16 forms of paths that the exports take.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/TextConversion.h"

namespace ormagix_test {

class TestFolder {
 public:
  TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ormagix-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::u16string Wide(const std::filesystem::path& path) { return platform::Utf8ToUtf16Lossy(path.string()); }

}  // namespace ormagix_test
