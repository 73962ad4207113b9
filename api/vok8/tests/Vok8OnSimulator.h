// A simulated printer on the test's own loopback address, a local spooler whose printers reach it
// (Vok-8 printers and others), a test configuration directory and a folder for output files.
// Every printer name lies under ".invalid", so trying a name as a host never leaves the machine.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Clock.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/VokProState.h"

namespace vok8api_test {

namespace fs = std::filesystem;

inline constexpr const char* kVok8ToolsKey = "SOFTWARE\\Quorvel\\Vok-8 Tools";

inline std::u16string Wide(const std::string& text) { return platform::Utf8ToUtf16Lossy(text); }

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline fs::path MakePrivateFolder(const char* prefix) {
  std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// Printers of the local spooler, in this order: "first.invalid" (Vok-8, at the simulator),
// "propress.invalid" (Vok pro), "second.invalid" (Vok-8, printing to a file), "sp.invalid"
// (Vok-8 with extra colours), "third.invalid" (Vok-8 on a USB port).
class Vok8OnSimulator : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.empty());
    simulator_.Update(printer_sim::ShapeAsVokPro);
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
    WritePrinters("");
  }
  void TearDown() override {
    platform::SetTimeoutScaleForTesting(1.0);
    simulator_.Stop();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  void WritePrinters(const std::string& more) {
    const std::string at = simulator_.Address().ToText();
    config_.WriteFile("printers.conf",
                      "[first.invalid]\ndriver = Quorvel Vok-8\nport = socket://" + at + ":9100\n"
                      "[propress.invalid]\ndriver = Quorvel Vok pro\nport = socket://" + at + ":9100\n"
                      "[second.invalid]\ndriver = Quorvel Vok-8\nport = FILE:\n"
                      "[sp.invalid]\ndriver = Quorvel Vok-8 Extra Colors ORGR\nport = socket://" + at + ":9100\n"
                      "[third.invalid]\ndriver = Quorvel Vok-8\nport = /dev/usb/lp0\n" + more);
  }

  std::u16string AddressName() const { return Wide(simulator_.Address().ToText()); }

  fs::path folder_ = MakePrivateFolder("vok8api");
  platform::TestConfigDirectory config_;
  printer_sim::PrinterSimulator simulator_{{.address = platform::UniqueLoopbackAddress()}};
};

}  // namespace vok8api_test
