// Runs the advanced-settings dialog headless on a block, with a registry of the test's own and
// the five-colour list that lies beside the test program.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "AdvancedSettingsBlock.h"
#include "CAdvancedDlg.h"
#include "LibraryFolder.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Language.h"
#include "ui/test/Driver.h"

namespace advdlg::test {

using Block = std::array<int32_t, kBlockWords>;

// Every control enabled, the transparent colour on with the first entry, tolerance stored as 0.
inline Block DefaultBlock() {
  Block block{};
  block[kWhiteInUse] = 1;
  block[kColourInUse] = 1;
  block[kBlackOnly] = 0;
  block[kBlackBackgroundOff] = 1;
  block[kTransColorOn] = 1;
  block[kTransColorIndex] = 0;
  block[kColorTrans] = 0x123456;
  block[kToleranceStored] = 0;
  block[kChoke] = 3;
  block[kMinWhite] = 1;
  block[kSaturation] = 20;
  block[kBrightness] = 21;
  block[kContrast] = 22;
  block[kCyanBalance] = -1;
  block[kBlackBalance] = 2;
  return block;
}

class DialogTest : public testing::Test {
 protected:
  platform::TestConfigDirectory config;
  ui::test::Driver driver;

  void SetSetupMode(uint32_t value) { ASSERT_TRUE(platform::Registry().SetDword(ui::kToolsKey, "SetupMode", value)); }

  int Run(Block& block, const std::function<void(ui::test::Driver&, CAdvancedDlg&)>& script,
          const std::filesystem::path& listFolder = LibraryFolder(), int32_t language = 1033) {
    CAdvancedDlg dialog(block.data(), language, listFolder);
    return driver.Run(dialog, [&](ui::test::Driver& d) { script(d, dialog); });
  }
};

}  // namespace advdlg::test
