// A configuration directory of a test's own: made empty under the temporary folder, set as
// DUVIDU_CONFIG_DIR while the object lives, then removed with the variable restored.
// Unless the test chose a spooler back end (DUVIDU_SPOOLER), it also selects the local spooler.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TestConfigDirectory {
 public:
  TestConfigDirectory();
  ~TestConfigDirectory();
  TestConfigDirectory(const TestConfigDirectory&) = delete;
  TestConfigDirectory& operator=(const TestConfigDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Replaces the file `name` of the directory with `text`.
  void WriteFile(std::string_view name, std::string_view text) const;

 private:
  std::filesystem::path path_;
  std::optional<std::string> previous_;
};

}  // namespace platform
