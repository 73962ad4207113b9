// The frame's bodies of the small exports, as each model's library runs them with its own model:
// the load status over the attach handler, the printers of a model mask, the custom setting of a
// model bit.
#include "frame/FrameExports.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/LibraryAttach.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "toolsregistry/ToolsRegistry.h"

// The model library this test program holds, as an API library holds its own.
apiframe::ModelLibrary& apiframe::HeldModelLibrary() {
  static ModelLibrary library("libvok8imgproc.so", {5, std::nullopt});
  return library;
}

namespace apiframe {
namespace {

class DriverDirectory {
 public:
  explicit DriverDirectory(const std::string& directory) {
    if (const char* old = std::getenv("DUVIDU_DRIVER_DIR")) previous_ = old;
    setenv("DUVIDU_DRIVER_DIR", directory.c_str(), 1);
  }
  ~DriverDirectory() {
    if (previous_) {
      setenv("DUVIDU_DRIVER_DIR", previous_->c_str(), 1);
    } else {
      unsetenv("DUVIDU_DRIVER_DIR");
    }
  }

 private:
  std::optional<std::string> previous_;
};

TEST(LibraryAttach, CheckStatusFollowsTheAttachHandler) {
  struct Case {
    const char* folder;
    int32_t attached;
  };
  for (const Case c : {Case{"standard", 0}, Case{"wrong-version", kModelLibraryNotLoaded}}) {
    DriverDirectory directory(std::string(DUVIDU_MODEL_STANDIN_DIR) + "/" + c.folder + "/");
    EXPECT_EQ(CheckStatusImpl(HeldModelLibrary()), kModelLibraryNotLoaded) << c.folder;
    EXPECT_TRUE(ApiDllMain(AttachReason::ProcessAttach));
    EXPECT_EQ(CheckStatusImpl(HeldModelLibrary()), c.attached) << c.folder;
    EXPECT_TRUE(ApiDllMain(AttachReason::ThreadAttach));
    EXPECT_EQ(CheckStatusImpl(HeldModelLibrary()), c.attached) << c.folder;
    EXPECT_TRUE(ApiDllMain(AttachReason::ProcessDetach));
    EXPECT_EQ(CheckStatusImpl(HeldModelLibrary()), kModelLibraryNotLoaded) << c.folder;
  }
  // Linked statically, the code's own file is the program.
  EXPECT_EQ(std::filesystem::path(ThisModuleHandle()), std::filesystem::read_symlink("/proc/self/exe"));
}

std::vector<std::u16string> listed;
int32_t goOn = 1;
int32_t Record(const char16_t* name) {
  listed.emplace_back(name);
  return goOn;
}

TEST(FrameExports, EnumPrintersListsTheModelsOfItsMask) {
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf",
                   "[Pro]\ndriver = Quorvel Vok pro\nport = FILE:\n"
                   "[Eight]\ndriver = Quorvel Vok-8\nport = FILE:\n"
                   "[Five Hundred]\ndriver = Quorvel Vok500\nport = FILE:\n"
                   "[Eight Files]\ndriver = Quorvel Vok-8\nport = FILE:\n");
  struct Case {
    printeraccess::ModelMask mask;
    std::vector<std::u16string> names;
  };
  const Case cases[] = {
      {0xE0000008, {u"Eight", u"Eight Files"}},
      {0xE0000400, {u"Five Hundred"}},
      {0x40000008, {}},  // local ports only: both are file output
      {0xE0000010, {}},
  };
  for (const Case& c : cases) {
    listed.clear();
    goOn = 1;
    EXPECT_EQ(EnumPrintersImpl(c.mask, Record), 0) << std::hex << c.mask;
    EXPECT_EQ(listed, c.names) << std::hex << c.mask;
  }
  listed.clear();
  goOn = 0;
  EXPECT_EQ(EnumPrintersImpl(0xE0000008, Record), -1304);
  EXPECT_EQ(listed.size(), 1u);
  EXPECT_EQ(EnumPrintersImpl(0xE0000008, nullptr), -1303);
}

TEST(FrameExports, GetCustomReadsTheSetupModeOfItsModel) {
  platform::TestConfigDirectory config;
  const uint32_t bits[] = {1, 2, 4, 8, 16, 256, 1024};
  for (uint32_t bit : bits) {
    const auto key = toolsregistry::ToolsRegistryKeyOf(bit);
    ASSERT_TRUE(key.has_value()) << bit;
    ASSERT_TRUE(platform::Registry().SetDword(*key, "SetupMode", 100 + bit));
  }
  for (uint32_t bit : bits) EXPECT_EQ(GetCustomImpl(bit), static_cast<int32_t>(100 + bit)) << bit;
}

}  // namespace
}  // namespace apiframe
