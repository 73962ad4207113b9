// The local spooler behind a wrapper that records what its printers are asked to do (documents
// started, write sizes, aborts, ends, printers open) and refuses one step on request, so that a
// test sees what a job left at the spooler and how its code reacts to a refusal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LocalSpooler.h"

namespace test_support {

enum class SpoolerStep { None, StartDocument, StartPage, Write, EndPage, EndDocument };

// Every call is recorded, a refused one too.
struct SpoolerLog {
  std::vector<std::string> documents;
  std::vector<size_t> writes;
  int pages = 0;
  int pagesEnded = 0;
  int aborted = 0;
  int ended = 0;
  // Printers open at this moment.
  int openPrinters = 0;
  // The step the printers refuse, and which of its calls (counted from 1 over all printers).
  SpoolerStep refused = SpoolerStep::None;
  size_t refusedCall = 1;

  void Refuse(SpoolerStep step, size_t call = 1) {
    refused = step;
    refusedCall = call;
  }
  // Forgets what was recorded; printers open stay counted.
  void Clear() {
    const int open = openPrinters;
    *this = {};
    openPrinters = open;
  }
};

class RecordingPrinter : public platform::SpoolerPrinter {
 public:
  RecordingPrinter(std::unique_ptr<platform::SpoolerPrinter> inner, SpoolerLog& log);
  ~RecordingPrinter() override;

  std::optional<std::string> PortName() override;
  std::optional<std::string> DriverName() override;
  platform::SpoolerResult<platform::PrinterDataValue> GetPrinterData(std::string_view name) override;
  platform::SpoolerStatus SetPrinterData(std::string_view name, const platform::PrinterDataValue& value) override;
  platform::SpoolerStatus SetPort(std::string_view port) override;
  platform::SpoolerStatus SetDefaultJobOption(std::string_view option, std::string_view value) override;
  std::optional<std::string> DefaultJobOption(std::string_view option) override;
  uint32_t StartDocument(std::string_view name) override;
  bool StartPage() override;
  std::optional<size_t> Write(std::span<const uint8_t> bytes) override;
  bool EndPage() override;
  bool EndDocument() override;
  void AbortDocument() override;
  std::vector<platform::SpoolerJob> Jobs() override;
  platform::JobQuery QueryJob(uint32_t id) override;
  bool DeleteJob(uint32_t id) override;

 private:
  // True when the call of `step` just recorded, the `count`th, is the one to refuse.
  bool Refused(SpoolerStep step, size_t count) const;

  std::unique_ptr<platform::SpoolerPrinter> inner_;
  SpoolerLog& log_;
};

class RecordingSpooler : public platform::Spooler {
 public:
  RecordingSpooler() = default;
  explicit RecordingSpooler(std::filesystem::path configFile) : local_(std::move(configFile)) {}

  using Spooler::OpenPrinter;
  platform::SpoolerResult<std::unique_ptr<platform::SpoolerPrinter>> OpenPrinter(std::string_view name,
                                                                                 platform::SpoolerAccess access) override;
  platform::SpoolerResult<std::vector<platform::SpoolerPrinterInfo>> Printers() override;
  platform::SpoolerStatus AddPrinter(const platform::NewPrinter& printer) override;
  platform::SpoolerResult<std::vector<std::string>> Drivers() override;
  platform::SpoolerResult<std::vector<platform::SpoolerPort>> Ports() override;
  platform::SpoolerResult<std::string> PortHostAddress(std::string_view port) override;

  SpoolerLog log;

 private:
  platform::LocalSpooler local_;
};

}  // namespace test_support
