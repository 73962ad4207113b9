// The maintenance wizard: every page of the program, the state the procedures share and the only
// road from the pages to the printer. Each printer operation opens the selected printer through
// the communication library's C interface, makes its one or two calls, closes it and returns the
// library's code (0 for success); in demonstration mode it stores what it would send and returns 0
// without touching a printer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/FontSize.h"
#include "maintenance/MainPage.h"
#include "maintenance/PrinterDocuments.h"
#include "ui/PropertySheet.h"
#include "zubbidi.h"

namespace maintenance {

class CWukeToolApp;
struct Variant;

// A page of the sheet that a procedure of its own fills in later: its template, nothing more.
class PlaceholderPage : public ui::PropertyPage {
 public:
  PlaceholderPage(const ui::Module& module, int templateId) : PropertyPage(module, templateId) {}
};

class CWukeSheet : public ui::PropertySheet {
 public:
  CWukeSheet(CWukeToolApp& app, std::u16string caption);
  ~CWukeSheet() override;

  CWukeToolApp& App() const { return app_; }
  const Variant& GetVariant() const;
  bool IsDemoMode() const;

  // The index of the page of a template in the sheet's order, or -1.
  int PageIndexOfTemplate(int templateId) const;
  // The page at an index of the sheet's order, or null.
  ui::PropertyPage* PageAt(int index);

  // Wizard helpers.
  void SetWizardButtonsDeferred(uint32_t flags);
  void SetCancelButtonText(int stringId);
  void SetSemiboldFont(ui::Window& control) { fonts_.ApplySemiboldFont(control); }
  void SetLargeFont(ui::Window& control) { fonts_.ApplyLargeFont(control); }
  void SetSmallFont(ui::Window& control) { fonts_.ApplySmallFont(control); }
  kit::CFontSize& Fonts() { return fonts_; }

  // State accessors.
  int GetHeadMode() const { return headMode_; }
  void SetHeadMode(int mode) { headMode_ = mode; }
  bool IsWhiteHeadMode() const { return headMode_ == 1 || headMode_ == 3; }
  void MarkFiringModeDone();
  bool IsFiringModeDone(int mode) const;
  void ClearDoneFlags();
  bool AreAllFiringModesDone() const;
  int GetModelChoice() const { return modelChoice_; }
  void SetModelChoice(int choice) { modelChoice_ = choice; }
  int GetAlignmentBackground() const { return alignmentBackground_; }
  void SetAlignmentBackground(int background) { alignmentBackground_ = background; }
  int IsBlackPaper() const { return GetAlignmentBackground(); }
  int GetReturnPage() const { return returnPage_; }
  void SetReturnPage(int page) { returnPage_ = page; }
  const std::u16string& GetPrinterName() const { return printerName_; }
  void SetPrinterName(std::u16string name) { printerName_ = std::move(name); }
  uint32_t GetPrinterModelBits() const { return printerModelBits_; }
  void SetPrinterModelBits(uint32_t bits) { printerModelBits_ = bits; }
  int GetSelectedHead() const { return selectedHead_; }
  void SetSelectedHead(int head) { selectedHead_ = head; }
  void MarkVRatingDone();
  bool IsVRatingDone(int head) const;
  uint8_t GetVRatingRadio() const { return vRatingRadio_; }
  void SetVRatingRadio(uint8_t radio) { vRatingRadio_ = radio; }
  const std::u16string& GetLogFilePath() const { return logFilePath_; }
  void SetLogFilePath(std::u16string path) { logFilePath_ = std::move(path); }
  const std::u16string& GetHostname() const { return hostname_; }
  void GetIpv4Settings(uint32_t& address, uint32_t& mask, uint32_t& gateway) const;
  uint8_t GetIpAddressMode() const { return ipAddressMode_; }
  // Copies the first `count` entries; count is 0 when no schedule was read.
  void GetCirculationSchedule(uint32_t& count, std::array<uint32_t, 8>& times, std::array<uint32_t, 8>& longFlags) const;

  // Read and written by their pages directly.
  std::u16string logFolder;
  std::array<int32_t, 2> HeadVRating{2, 2};

  // Printer operations.
  int32_t FetchHostname();
  int32_t SetHostname(const std::u16string& name);
  int32_t FetchIdentifiers(std::u16string& code, std::u16string& serial, std::u16string& mac);
  int32_t FetchStoredIpSettings();
  int32_t SetIpv4Address(uint32_t address, uint32_t mask, uint32_t gateway);
  int32_t FetchIpAddressMode();
  int32_t SetIpAddressMode(uint8_t value);
  int32_t FetchOptionalEquipment(uint8_t& value);
  int32_t FetchLog(zubbidi_log_callback sink, void* user);
  int32_t FetchHeadSettingState(uint8_t& colour, uint8_t& white);
  int32_t FetchCurrentAlignment(int16_t& first, int16_t& second);
  int32_t SetFiringAdjustment(int a, int b, int c, int d);
  int32_t ResetFiringAdjustment();
  int32_t SetWhiteColorAlignment(int first, int second);
  int32_t ResetWhiteColorAlignment();
  int32_t SetCarriageRoundTripCorrection(int first, int second);
  int32_t ResetCarriageRoundTripCorrection();
  int32_t SetBeltPitch(int a, int b, int c, int d);
  // The roll-to-roll printer's belt-pitch correction back to its default.
  int32_t ResetBeltPitch();
  int32_t SetPrintHeadSerialNumber(const std::u16string& serial);
  int32_t SetVRating(int value);
  int32_t SetLocalTime(uint32_t time);
  int32_t FetchCirculationSchedule();
  int32_t SetCirculationSchedule(uint32_t count, const uint32_t* times, const uint32_t* longFlags);
  // Sends the program's check-pattern job of type "ZKP" `resourceId` unchanged to the printer as
  // the document "resource": 0 when handed over (and in demonstration mode, sending nothing), -1
  // when the program has no such job, -3 when it is empty, else the job channel's code.
  int32_t SendTestPattern(uint16_t resourceId);

  // Shows the message of a printer operation's code (nothing for 0), the code in parentheses.
  static void ShowPrinterError(int32_t code);
  static void ReportResult(int32_t code) { ShowPrinterError(code); }

  // The deferred buttons' timers and the About command of the system menu.
  void OnTimer(uintptr_t id) override;
  void OnSysCommand(unsigned command) override;
  // Opens the About box modally.
  void ShowAbout();

 private:
  using Calls = std::function<void(zubbidi_printer_tag*, zubbidi_error_tag*)>;
  // Opens the selected printer, makes `calls` with the same error record, closes it; the code.
  int32_t WithPrinter(const Calls& calls) const;
  // Loads an EEPROM block and hands its bytes to `read` after the printer was closed.
  int32_t WithBlock(int32_t blockId, const std::function<int32_t(BlockBytes)>& read) const;
  // Loads a text result and hands it to `read` after the printer was closed.
  int32_t WithText(char* (*fetch)(zubbidi_printer_tag*, zubbidi_error_tag*),
                   const std::function<int32_t(std::string_view)>& read) const;

  CWukeToolApp& app_;
  CMainPage mainPage_;
  std::vector<std::unique_ptr<ui::PropertyPage>> procedurePages_;
  kit::CFontSize fonts_;

  std::array<int32_t, 4> FiringDone{};
  std::array<int32_t, 2> unusedDone_{};
  std::array<int32_t, 2> VRatingDone{};
  uint8_t ipAddressMode_ = 0;
  std::u16string hostname_ = u"Duvidu";
  uint32_t ipAddress_ = 0xC0A80000;
  uint32_t subnetMask_ = 0xFFFFFF00;
  uint32_t defaultGateway_ = 0xC0A800FE;
  CirculationSchedule CirculationScheduleData{};
  int modelChoice_ = 1;
  int headMode_ = 0;
  int alignmentBackground_ = 0;
  int selectedHead_ = 0;
  std::u16string printerName_;
  uint32_t printerModelBits_ = 0;
  std::u16string logFilePath_;
  int returnPage_ = -1;
  uint8_t vRatingRadio_ = 0;
};

}  // namespace maintenance
