// The firmware updater's wizard: the six pages in their order, the state they share (the file's
// path and kind, the printer, the finish message, the per-part versions) and the reads of the
// firmware file, which open it anew each time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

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

  // The printer: every query below opens it anew by this name (as UTF-8) and always closes it.
  // In demonstration mode none opens a printer and each gives its fixed value.
  void SetPrinterName(const std::u16string& name) { m_printerName = name; }
  // Whether a printer of this name is listed for the file's kind: "ROLL" in any letter case for
  // a roll file, no "ROLL" for a standard file.
  bool MatchesRollPrinterName(std::u16string_view name) const;
  int32_t FetchIdentifiers(std::u16string& code, std::u16string& serial, std::u16string& mac) const;
  int32_t FetchOptionalEquipment(uint8_t& value) const;
  // The nine fetched versions in kFetchedVersionKeys order; left as they were in demonstration mode.
  int32_t FetchPrinterVersions(std::array<uint32_t, 9>& versions) const;
  // `supported` is 1 for a printer of the file's model and kind.
  int32_t CheckPrinterModel(int32_t& supported);
  // Fills m_printerVersions, m_fileVersions and m_updateFlags; `anyOlder` is 1 when a part is to
  // be updated.
  int32_t CompareVersions(int32_t& anyOlder);
  // Sends the flagged parts in one update request after the printer accepted maintenance mode.
  int32_t RunUpdate();
  // The name and version columns of the parts to update (flag 1) or left unchanged (flag 0).
  void FormatPartsToUpdate(std::u16string& names, std::u16string& versions) const;
  void FormatPartsUnchanged(std::u16string& names, std::u16string& versions) const;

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
  void FormatParts(int32_t flag, std::u16string& names, std::u16string& versions) const;

  CFirmUpSelectPrinter selectPrinter_;
  CFirmUp1Time oneTime_;
  CFirmUpFinish finish_;
  CFirmUp3_From3 confirm_;
};

// A warning box captioned "Vok pro Firmware Update" with the string (and "(code)" when the code is
// not 0), over the sheet, else the active window, else none; the load result, 0 once shown.
int ShowErrorMessage(uint32_t stringId, int32_t code);

// The message shown on the page for a result (the user stays), and the finish page's message for
// a result (with the error flag); 0 for none.
uint32_t ErrorMessageForResult(int32_t result);
uint32_t FinishMessageForResult(int32_t result);

}  // namespace firmware
