/*
 * Finds the printer for a job by filling a CPrinterDlg through the enumeration callback, then
 * takes the only match or lets the user pick one. The chosen name stays in name_, which both the
 * status check and the send use, so SelectPrinter or SetName has to come before SendFile unless
 * the default name is meant. SendFile compares the printer's roll fitting with the job first and
 * hands the file over only when they agree.
 */
#include "Printer.h"

#include <nlohmann/json.hpp>

#include "PrinterDlg.h"
#include "ViewerIds.h"
#include "access/ModelPrinters.h"
#include "access/PrintFileSenders.h"
#include "platform/Spooler.h"
#include "platform/TextConversion.h"
#include "ui/Messages.h"
#include "zubbidi.h"

namespace viewer {
namespace {

constexpr uint32_t kVokProMask = 0x60000004;        // Vok pro printers on local and network ports
constexpr uint32_t kVokProAndVok2Mask = 0x60000006;  // the same with Vok-2 printers
constexpr int kUserCancelled = 512;

}  // namespace

int RollFittingFromStatus(const char* statusText) {
  if (statusText == nullptr) return kStatusNotFetched;
  // With exceptions turned off, bad JSON yields a discarded value, which fails the is_object test
  // like an array or a bare number does.
  const nlohmann::json status = nlohmann::json::parse(statusText, nullptr, false);
  if (!status.is_object()) return kStatusNotFetched;
  const auto equipment = status.find("optional_equipment");
  if (equipment == status.end()) return kStatusNotFetched;
  if (equipment->is_boolean()) return equipment->get<bool>() ? 1 : 0;
  if (!equipment->is_number()) return kStatusNotFetched;
  // Read as a double so that 1 and 1.0 both count as fitted; 2 gives 0.
  return equipment->get<double>() == 1.0 ? 1 : 0;
}

int SendResultMessage(int32_t r, int& code) {
  switch (r) {
    case -1: code = -1; return kStrOpenFileError;
    case -2: code = -3; return kStrCommunicationError;
    case -3: code = -4; return kStrCommunicationError;
    case -4: code = -5; return kStrCommunicationError;
    case -6:
    case -7: code = -6; return kStrCommunicationError;
    // The spooler did not finish the page or the document: the job did not reach the printer.
    case -8: code = -8; return kStrCommunicationError;
    case -9: code = -9; return kStrCommunicationError;
    // A result without a case of its own counts as sent.
    default: code = 0; return 0;
  }
}

CPrinter::CPrinter(ui::Window* parent) : parent_(parent) {}

CPrinter::~CPrinter() = default;

int CPrinter::SelectPrinter(int rollFlag, int vok2File) {
  CPrinterDlg dialog(rollFlag, parent_);
  // Vok-2 printers join the search only for a job that is not a roll job; with a roll flag set,
  // vok2File has no effect.
  const uint32_t mask = rollFlag == 0 && vok2File != 0 ? kVokProAndVok2Mask : kVokProMask;
  const int32_t r = printeraccess::ForEachModelPrinter(
      mask, [&dialog](printeraccess::ModelMask fullMask, std::u16string_view name) {
        return PrinterListCallback(fullMask, name, &dialog);
      });
  // The callback stops the enumeration only when an eleventh matching printer finds the list full;
  // exactly ten still reach the dialog.
  if (r == printeraccess::kEnumerationStopped) return kStrTooManyPrinters;
  if (r != printeraccess::kEnumerationDone) return r;
  if (dialog.Count() == 0) return kStrPrinterNotFound;
  if (dialog.Count() == 1) {
    name_ = dialog.Name(0);
    return 0;
  }
  if (dialog.DoModal() != ui::IDOK) return kUserCancelled;
  if (dialog.ChosenName().empty()) return kStrPrinterNotSelected;
  name_ = dialog.ChosenName();
  return 0;
}

int CPrinter::CheckRollEquipment(int rollFlag) {
  const std::string name = platform::Utf16ToUtf8Lossy(name_);
  zubbidi_error_tag error{};
  zubbidi_printer_tag* printer = zubbidi_open_printer(name.c_str(), &error);
  if (error.code != 0 || printer == nullptr) {
    if (printer != nullptr) zubbidi_close_printer(printer);
    return kPrinterNotOpened;
  }
  error = {};
  char* status = zubbidi_fetch_printer_status(printer, &error);
  zubbidi_close_printer(printer);
  // The status text is used after the printer is closed and freed separately, even when the fetch
  // reported an error along with a text.
  const int fetchError = error.code;
  const int fitted = fetchError != 0 ? kStatusNotFetched : RollFittingFromStatus(status);
  if (status != nullptr) zubbidi_free_string(status);
  // Must come before the comparison, which would turn kStatusNotFetched into a plain mismatch. Any
  // non-zero roll flag counts as 1, so flag 2 with fitting 1 gives 0.
  if (fitted < 0) return fitted;
  return fitted == (rollFlag != 0 ? 1 : 0) ? 0 : 1;
}

int CPrinter::SendFile(int rollFlag, std::u16string_view path, int& code) {
  code = CheckRollEquipment(rollFlag);
  if (code == kPrinterNotOpened || code == kStatusNotFetched) return kStrCommunicationError;
  if (code == 1) return kStrNotSupported;
  const int32_t r = printeraccess::SendPrintFile(name_, path, 0, platform::SystemSpooler());
  return SendResultMessage(r, code);
}

}  // namespace viewer
