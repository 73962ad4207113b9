// A simulated Vok pro printer on the test's own loopback address, the printers of a local
// spooler that reach it, and a folder for output files. Every printer name lies under ".invalid",
// so trying a name as a host never leaves the machine.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "platform/Clock.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/VokProState.h"

namespace printerquery_test {

namespace fs = std::filesystem;

// Sets an environment variable while it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

inline fs::path MakePrivateFolder(const char* prefix) {
  std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::u16string Wide(const std::string& text) { return platform::Utf8ToUtf16Lossy(text); }

// Printers of the local spooler: "press.invalid" on a standard TCP/IP port at the simulator,
// "usb.invalid" on a USB port, "file.invalid" printing to a file and "other.invalid", a printer
// of another model at the simulator.
class VokProOnSimulator : public ::testing::Test {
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

  // The printers above, then `more`.
  void WritePrinters(const std::string& more) {
    const std::string at = simulator_.Address().ToText();
    config_.WriteFile("printers.conf", "[press.invalid]\ndriver = Quorvel Vok pro\nport = socket://" + at +
                                           ":9100\n"
                                           "[usb.invalid]\ndriver = Quorvel Vok pro\nport = /dev/usb/lp0\n"
                                           "[file.invalid]\ndriver = Quorvel Vok pro\nport = FILE:\n"
                                           "[other.invalid]\ndriver = Quorvel Vok-8\nport = socket://" +
                                           at + ":9100\n" + more);
  }

  std::u16string AddressName() const { return Wide(simulator_.Address().ToText()); }
  std::u16string OutputPath(const std::string& name) const { return Wide((folder_ / name).string()); }
  std::u16string MissingFolderPath() const { return Wide((folder_ / "missing" / "out.txt").string()); }

  fs::path folder_ = MakePrivateFolder("duviduapi-printer");
  platform::TestConfigDirectory config_;
  printer_sim::PrinterSimulator simulator_{{.address = platform::UniqueLoopbackAddress()}};
};

}  // namespace printerquery_test
