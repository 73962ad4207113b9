// Fuzz target of the registry file reader: any registry.ini is read without harm (a damaged line
// loses only itself), and a value written into it reads back as written.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Registry.h"

namespace {

constexpr const char* kToolsKey = "SOFTWARE\\Quorvel\\Duvidu Tools";

// One scratch folder per process, removed at exit; each input replaces the file in it.
class ScratchFile {
 public:
  ScratchFile() {
    char pattern[] = "/tmp/registry-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) std::abort();
    dir_ = pattern;
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::filesystem::path File() const { return dir_ / "registry.ini"; }

 private:
  std::filesystem::path dir_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFile scratch;
  {
    std::ofstream out(scratch.File(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::Registry registry(scratch.File());
  (void)registry.KeyExists(kToolsKey);
  (void)registry.QueryValue(kToolsKey, "ServiceGuardWord");
  (void)registry.QueryValue(kToolsKey, "InstallPath");

  const platform::RegistryValue written{platform::RegistryType::Binary, {0x00, 0x0A, 0x3D, 0xFF}};
  if (!registry.SetValue(kToolsKey, "FuzzProbe", written)) std::abort();
  const auto read = registry.QueryValue(kToolsKey, "FuzzProbe");
  if (!read || read->type != written.type || read->data != written.data) std::abort();
  return 0;
}
