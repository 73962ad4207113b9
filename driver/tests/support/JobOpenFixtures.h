// What the rendering plug-in's job tests share: a small double of the core driver's service, an
// environment variable set for a test's life, and a driver directory of the test's own (links to
// the build's setting files, the platen table of the five standard platens as identifiers 200 to
// 204, and a user-interface plug-in file of known version) with an empty temporary directory.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/IPrintOemDriverUni.h"

namespace driver_test {

// Keeps what was spooled; the copy count and failing writes are the test's to choose. It lives
// as long as the test keeps it: its reference count only counts.
class CoreDriverDouble final : public driver::IPrintOemDriverUni {
 public:
  driver::HRESULT QueryInterface(driver::REFIID iid, void** object) override {
    if (driver::IsEqualGUID(iid, driver::IID_IUnknown) || driver::IsEqualGUID(iid, driver::IID_IPrintOemDriverUni)) {
      *object = static_cast<driver::IPrintOemDriverUni*>(this);
      AddRef();
      return driver::S_OK;
    }
    *object = nullptr;
    return driver::E_NOINTERFACE;
  }
  driver::ULONG AddRef() override { return ++references; }
  driver::ULONG Release() override { return --references; }

  driver::HRESULT DrvWriteSpoolBuf(driver::PDEVOBJ, const void* buffer, uint32_t size,
                                   uint32_t* written) override {
    calls.push_back(size);
    if (failWhen && failWhen(calls.size())) {
      *written = 0;
      return driver::E_FAIL;
    }
    spooled.append(static_cast<const char*>(buffer), size);
    *written = size;
    return driver::S_OK;
  }
  driver::HRESULT DrvGetStandardVariable(driver::PDEVOBJ, uint32_t index, void* buffer, uint32_t size,
                                         uint32_t* needed) override {
    asked.push_back(index);
    if (needed != nullptr) *needed = sizeof(int32_t);
    if (!copies || index != driver::SVI_COPIES || size < sizeof(int32_t)) return driver::E_FAIL;
    std::memcpy(buffer, &*copies, sizeof(int32_t));
    return driver::S_OK;
  }

  std::string spooled;
  std::vector<uint32_t> calls;                // sizes of the spool writes, in order
  std::function<bool(size_t call)> failWhen;  // 1-based number of the write
  std::optional<int32_t> copies = 1;          // none: the request fails
  std::vector<uint32_t> asked;                // standard variables asked for
  driver::ULONG references = 1;               // the test's own reference
};

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

inline const char kFivePlatens[] =
    "Duvidu platen table\n"
    "Num:5\n"
    "200,16x21,1600,2100,-100,-100\n"
    "201,16x18,1600,1800,-100,-100\n"
    "202,14x16,1400,1600,0,0\n"
    "203,10x12,1000,1200,200,200\n"
    "204,7 x 8,700,800,350,300\n";

// DUVIDU_DRIVER_DIR and TMPDIR point into a folder of the test's own while the object lives.
class TestDriverDirectory {
 public:
  // `buildDriverDirectory`: the build's setting files; `uiPlugin`: a file with a version note that
  // stands for the user-interface plug-in (none when empty).
  TestDriverDirectory(const std::filesystem::path& buildDriverDirectory,
                      const std::filesystem::path& uiPlugin) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "duvidu-driver-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    drivers_ = root_ / "drivers";
    tmp_ = root_ / "tmp";
    fs::create_directory(drivers_);
    fs::create_directory(tmp_);
    for (const auto& entry : fs::directory_iterator(buildDriverDirectory)) {
      // The stand-in takes the place of the build's own plug-in.
      if (!uiPlugin.empty() && entry.path().filename() == "libDuviduUi.so") continue;
      fs::create_symlink(entry.path(), drivers_ / entry.path().filename());
    }
    if (!uiPlugin.empty()) fs::create_symlink(uiPlugin, drivers_ / "libDuviduUi.so");
    WritePlatenTable(kFivePlatens);
    driverEnv_.emplace("DUVIDU_DRIVER_DIR", drivers_.string());
    tmpEnv_.emplace("TMPDIR", tmp_.string());
  }
  ~TestDriverDirectory() {
    tmpEnv_.reset();
    driverEnv_.reset();
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  TestDriverDirectory(const TestDriverDirectory&) = delete;
  TestDriverDirectory& operator=(const TestDriverDirectory&) = delete;

  bool Ready() const { return !root_.empty(); }
  // The driver directory as the plug-in names it, with its final "/".
  std::string Drivers() const { return drivers_.string() + "/"; }
  const std::filesystem::path& Tmp() const { return tmp_; }

  void WritePlatenTable(const std::string& text) const {
    std::filesystem::remove(drivers_ / "Duvidu.zkpi");
    std::ofstream(drivers_ / "Duvidu.zkpi", std::ios::binary) << text;
  }
  size_t TemporaryFiles() const {
    return static_cast<size_t>(
        std::distance(std::filesystem::directory_iterator(tmp_), std::filesystem::directory_iterator()));
  }

 private:
  std::filesystem::path root_, drivers_, tmp_;
  std::optional<ScopedEnv> driverEnv_, tmpEnv_;
};

}  // namespace driver_test
