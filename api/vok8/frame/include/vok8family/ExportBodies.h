// The bodies of the exports every Vok8-family library offers, written once: each build's export
// file defines its C names with its prefix and hands in its `Traits` (record, profile, library).
// Each body runs in the export frame, so nothing thrown reaches the C caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "access/PrintFileSenders.h"
#include "frame/ExportFrame.h"
#include "job/ApiJob.h"
#include "job/PrintPicture.h"
#include "platform/Dib.h"
#include "platform/Spooler.h"
#include "printerquery/ControlCommand.h"
#include "printerquery/PrinterQueries.h"
#include "vok8family/FamilyJobProfile.h"
#include "vok8log/Vok8LogFile.h"

namespace vok8family {

// A null text is the empty one.
inline std::u16string_view TextOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

template <class Traits>
struct ExportBodies {
  using Record = typename Traits::Record;

  static const apijob::JobProfile& Jobs() { return FamilyJobProfile<Traits>::Get(); }

  static int32_t CheckOption(const Record& record) {
    return apiframe::RunExport([&] { return Jobs().checkOption(&record); });
  }

  static int32_t OpenPrinter(ApiJobHandle** out, const char16_t* printer, const Record& record) {
    return apiframe::RunExport([&] {
      if (out == nullptr) return apiframe::kUnexpectedExportFailure;
      return apijob::OpenPrinterImpl(Jobs(), out, TextOf(printer), &record, platform::SystemSpooler());
    }, apijob::kOpenNoMemory);
  }

  template <class Band>
  static int32_t ProcessImage(ApiJobHandle* handle, const Band& size, uint8_t* rgb, int32_t firstLine) {
    return apiframe::RunExport([&] {
      return apijob::ProcessImageImpl(Jobs(), handle, size.width, size.lineCount, rgb, firstLine);
    }, apijob::kBandException, apijob::kBandException);
  }

  template <class Band>
  static int32_t ProcessImageRgba(ApiJobHandle* handle, const Band& size, uint8_t* rgba, int32_t firstLine,
                                  int32_t replaceWhite) {
    return apiframe::RunExport([&] {
      return apijob::ProcessImageRgbaImpl(Jobs(), handle, size.width, size.lineCount, rgba, firstLine, replaceWhite);
    }, apijob::kBandException, apijob::kBandException);
  }

  // An RGBA band with its extra-ink image, for a build whose library takes extra-ink planes.
  template <class Band>
  static int32_t ProcessImageRgbaSp(ApiJobHandle* handle, const Band& size, uint8_t* rgba, const uint8_t* extraInk,
                                    int32_t firstLine, int32_t replaceWhite) {
    return apiframe::RunExport([&] {
      return apijob::ProcessImageRgbaSpImpl(Jobs(), handle, size.width, size.lineCount, rgba, extraInk, firstLine,
                                            replaceWhite);
    }, apijob::kBandException, apijob::kBandException);
  }

  static int32_t ProcessBitmap(ApiJobHandle* handle, const std::optional<platform::Dib>& bitmap, int32_t firstLine) {
    return apiframe::RunExport([&] { return apijob::ProcessBitmapImpl(Jobs(), handle, bitmap, firstLine); },
                                apijob::kBitmapNoMemory);
  }

  static int32_t ClosePrinter(ApiJobHandle* handle) {
    return apiframe::RunExport([&] { return apijob::ClosePrinterImpl(Jobs(), handle); });
  }

  template <class Placement>
  static apijob::Placement PlacementOf(const Placement& p) {
    return {p.left, p.top, p.right, p.bottom};
  }

  template <class Placement>
  static int32_t PrintBitmap(const char16_t* printer, const Record& record, const Placement& placement,
                             const std::optional<platform::Dib>& bitmap) {
    return apiframe::RunExport([&] {
      return apijob::PrintBitmapImpl(Jobs(), TextOf(printer), &record, PlacementOf(placement), bitmap,
                                     platform::SystemSpooler());
    }, apijob::kPrintBitmapNoBand);
  }

  template <class Placement>
  static int32_t PrintFile(const char16_t* printer, const Record& record, const Placement& placement,
                           const char16_t* png, int32_t replaceWhite) {
    return apiframe::RunExport([&] {
      return apijob::PrintFileImpl(Jobs(), TextOf(printer), &record, PlacementOf(placement), TextOf(png),
                                   replaceWhite, platform::SystemSpooler());
    }, apijob::kPrintBitmapNoBand);
  }

  // Saved print files in the senders' default form, as DuviduApi sends them.
  static int32_t PrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName) {
    return apiframe::RunExport([&] {
      return printeraccess::PrintDataImpl(TextOf(printer), TextOf(file), TextOf(documentName),
                                          platform::SystemSpooler());
    });
  }

  // The low byte of `option` is the sender's option.
  static int32_t PrintDataAjd(const char16_t* printer, const char16_t* file, int32_t option) {
    return apiframe::RunExport([&] {
      return printeraccess::PrintDataAjdImpl(TextOf(printer), TextOf(file), static_cast<uint8_t>(option & 0xFF),
                                             platform::SystemSpooler());
    });
  }

  static int32_t GetLog(const char16_t* printer, const char16_t* outputPath) {
    return apiframe::RunExport([&] { return printerquery::GetLogImpl(TextOf(printer), outputPath); });
  }

  // A log saved by GetLog into the CSV files of the build's log variant.
  static int32_t PickLog(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                         const char16_t* maintenanceCsv, int64_t from, int64_t to) {
    return apiframe::RunExport([&] {
      return vok8log::Vok8FamilyPickLogImpl(Traits::kLogBuild, log, historyCsv, eventCsv, maintenanceCsv, from, to);
    });
  }

  // The status query of the build's profile.
  static int32_t GetStatus(const char16_t* printer, const char16_t* statusPath, const char16_t* settingsPath,
                           const char16_t* informationPath) {
    return apiframe::RunExport([&] {
      return printerquery::GetStatusImpl(TextOf(printer), statusPath, settingsPath, informationPath,
                                         Traits::StatusQuery());
    });
  }

  static int32_t GetNumber(const char16_t* printer, const char16_t* codePath, const char16_t* serialPath,
                           const char16_t* macPath) {
    return apiframe::RunExport(
        [&] { return printerquery::GetNumberImpl(TextOf(printer), codePath, serialPath, macPath); });
  }

  // The guarded path of the family: start print, platen height, platen drive and push button.
  static int32_t ControlPrinter(const char16_t* printer, int32_t command, int32_t value, uint32_t guard) {
    return apiframe::RunExport([&] {
      return printerquery::ControlPrinterImpl(TextOf(printer), command, value, guard, Traits::Profile().modelBit,
                                              printerquery::kVok8GuardedControl);
    });
  }
};

}  // namespace vok8family
