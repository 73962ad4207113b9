// The user-interface plug-in object IOemUI: the device-mode operations, the settings page of the
// document sheet, the document and device tree views and the banner page.
#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/OemClassFactory.h"
#include "driver/PrintOemUI.h"

namespace zokunui {

using namespace driver;

class IOemUI final : public IPrintOemUI {
 public:
  IOemUI() = default;

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  HRESULT GetInfo(uint32_t mode, void* buffer, uint32_t size, uint32_t* needed) override;
  HRESULT DevMode(uint32_t mode, void* param) override;
  HRESULT PublishDriverInterface(IUnknown* driver) override;
  HRESULT CommonUIProp(uint32_t mode, OEMCUIPPARAM* param) override;
  HRESULT DocumentPropertySheets(PROPSHEETUI_INFO* info, intptr_t argument) override;
  HRESULT DevicePropertySheets(PROPSHEETUI_INFO* info, intptr_t argument) override;
  HRESULT DevQueryPrintEx(void*, void*, void*, void*) override { return E_NOTIMPL; }
  HRESULT DeviceCapabilities(void*, void*, const char16_t*, uint16_t, void*, void*, void*, uint32_t, uint32_t*) override {
    return E_NOTIMPL;
  }
  HRESULT UpgradePrinter(uint32_t, void*) override { return E_NOTIMPL; }
  HRESULT PrinterEvent(const char16_t*, int32_t, uint32_t, intptr_t) override { return E_NOTIMPL; }
  HRESULT DriverEvent(uint32_t, uint32_t, void*, intptr_t) override { return E_NOTIMPL; }
  HRESULT QueryColorProfile(void*, void*, void*, void*, uint32_t, void*, uint32_t*, uint32_t*) override {
    return E_NOTIMPL;
  }
  HRESULT FontInstallerDlgProc(void*, uint32_t, uintptr_t, intptr_t) override { return E_NOTIMPL; }
  HRESULT UpdateExternalFonts(void*, void*, void*) override { return E_NOTIMPL; }

  IPrintOemDriverUI* DriverUi() const { return driverUi_; }
  // The five version texts of the device tree, filled when it is built.
  const std::array<std::u16string, 5>& VersionTexts() const { return versionTexts_; }

 private:
  ~IOemUI();
  HRESULT DocumentTree(OEMCUIPPARAM& param);
  HRESULT DeviceTree(OEMCUIPPARAM& param);
  bool AddSettingsPage(PROPSHEETUI_INFO& info);

  std::atomic<ULONG> refs_{1};
  IPrintOemDriverUI* driverUi_ = nullptr;
  std::array<std::u16string, 5> versionTexts_;
  OemLiveObject live_;
};

// The version line of the device tree: "<name>: <word> a.b.c.d", or empty when the file has no
// version.
std::u16string VersionLine(const std::filesystem::path& file, std::u16string_view name, std::u16string_view word);

// The files the device tree names, in order: the plug-in itself (its own path), the rendering
// plug-in, the image-processing and advanced-dialog libraries beside it, and the language monitor
// in the system library folder.
struct VersionFile {
  std::filesystem::path path;
  std::u16string name;
};
std::array<VersionFile, 5> DeviceTreeFiles(const std::filesystem::path& ownPath, const std::filesystem::path& systemFolder);

// The path of the plug-in's own library file (of the program, when it is linked in).
std::filesystem::path OwnLibraryPath();

// Resets the process-wide ring of option-item records (for tests) and reports the record the
// next sheet takes.
size_t NextRingIndexForTesting();

// The document tree's callback (the core driver calls it through OEMCUIPCallback).
intptr_t DocumentTreeCallback(CPSUICBPARAM* param, OEMCUIPPARAM* tree);
intptr_t DeviceTreeCallback(CPSUICBPARAM* param, OEMCUIPPARAM* tree);
// The settings page's callback.
intptr_t SettingsPageCallback(CPSUICBPARAM* param);

// Turns the core options page (a QWidget) into the banner page.
void MakeBannerPage(void* page, uint16_t language);

}  // namespace zokunui
