#include "platform/TestConfigDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/Directories.h"

namespace platform {
namespace {

constexpr const char* kVariable = "DUVIDU_CONFIG_DIR";

}  // namespace

TestConfigDirectory::TestConfigDirectory() {
  std::string pattern = (TempDirectory() / "duvidu-config-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  path_ = pattern;
  if (const char* value = std::getenv(kVariable)) previous_ = value;
  ::setenv(kVariable, path_.c_str(), 1);
  // The spooler back end is chosen once per process: a test that did not choose one gets the
  // local spooler of this directory, whatever CUPS server the machine runs.
  if (std::getenv("DUVIDU_SPOOLER") == nullptr) ::setenv("DUVIDU_SPOOLER", "local", 1);
}

TestConfigDirectory::~TestConfigDirectory() {
  if (previous_) {
    ::setenv(kVariable, previous_->c_str(), 1);
  } else {
    ::unsetenv(kVariable);
  }
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TestConfigDirectory::WriteFile(std::string_view name, std::string_view text) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + (path_ / name).string());
}

}  // namespace platform
