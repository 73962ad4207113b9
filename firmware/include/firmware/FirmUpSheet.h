// The firmware updater's wizard: the six pages in their order, the state they share (the file's
// path and kind, the printer, the finish message, the per-part versions) and the reads of the
// firmware file, which open it anew each time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "firmware/FirmUpPages.h"
#include "firmware/FirmwareFile.h"
#include "kit/FontSize.h"
#include "ui/PropertySheet.h"

namespace firmware {

class CZubFirmUpApp;

// The period after which deferred wizard buttons show.
inline constexpr unsigned kDeferredButtonsMs = 20;

class CFirmUpSheet : public ui::PropertySheet {
 public:
  CFirmUpSheet(CZubFirmUpApp& app, std::u16string caption);
  ~CFirmUpSheet() override;

  CZubFirmUpApp& App() const { return app_; }
  bool IsDemoMode() const;
  // The index of the page of a template in the sheet's order, or -1.
  int PageIndexOfTemplate(int templateId) const;

  // The firmware file: the check stores the path first, also when it then fails.
  bool CheckFirmwareFile(const std::u16string& path);
  uint32_t ReadHeaderWord(uint32_t index) const;
  bool ReadFileBytes(uint64_t offset, uint32_t length, uint8_t* buffer) const;
  uint32_t GetFileFirmwareVersion() const;

  // The finish page's text: a string in the UI language and whether it reports a failure.
  void SetFinishMessage(uint32_t stringId, int32_t isError);
  void ClearFinishMessage();
  int32_t GetFinishMessage(std::u16string& text) const;

  // No buttons at once, then exactly `flags` 20 ms later.
  void SetWizardButtonsDeferred(uint32_t flags);
  void EnableCancelButton(bool enabled);
  void ApplyEmphasisFont(ui::Window& control);

  void OnTimer(uintptr_t id) override;
  void OnSysCommand(unsigned command) override;
  // Opens the About box modally.
  void ShowAbout();

  std::u16string m_firmwarePath;
  std::u16string m_printerName;
  int32_t m_rollFile = 0;
  std::u16string m_finishMessage;
  int32_t m_finishIsError = 0;
  std::array<int32_t, kPartCount> m_updateFlags{};
  std::array<uint32_t, kPartCount> m_printerVersions{};
  std::array<uint32_t, kPartCount> m_fileVersions{};
  kit::CFontSize m_fontSize;

 private:
  FirmwareFile File() const;

  CZubFirmUpApp& app_;
  CFirmUpSelectFile selectFile_;
  CFirmUpFirst first_;
  CFirmUpPlaceholderPage selectPrinter_;
  CFirmUpPlaceholderPage oneTime_;
  CFirmUpPlaceholderPage finish_;
  CFirmUpPlaceholderPage confirm_;
};

// A warning box captioned "Vok pro Firmware Update" with the string (and "(code)" when the code is
// not 0), over the sheet, else the active window, else none; the load result, 0 once shown.
int ShowErrorMessage(uint32_t stringId, int32_t code);

}  // namespace firmware
