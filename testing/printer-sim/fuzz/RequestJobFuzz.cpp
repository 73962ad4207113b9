// Arbitrary bytes as the payload of a request-port frame: read as a request job and, when one
// parses, answered by a fresh simulator (never started, so no socket is opened) of the model and
// with the fault that the transaction identifier picks. Every reply message must read back as a
// job itself, and a refused job must say why.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/RequestJob.h"

namespace {

constexpr printer_sim::PrinterModel kModels[] = {
    printer_sim::PrinterModel::Base,          printer_sim::PrinterModel::Vok8,
    printer_sim::PrinterModel::Vok8sp,        printer_sim::PrinterModel::Vok8spEnhance,
    printer_sim::PrinterModel::Vok500,        printer_sim::PrinterModel::ProRoll,
};
constexpr printer_sim::Fault kFaults[] = {printer_sim::Fault::None, printer_sim::Fault::ForeignTransactionIds,
                                          printer_sim::Fault::StaleReplyFirst};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto job = printer_sim::ParseRequestJob(std::span<const uint8_t>(data, size), error);
  if (!job) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  printer_sim::PrinterSimulator::Options options;
  options.address = platform::Ipv4Address{{127, 0, 0, 2}};
  options.model = kModels[job->transactionId % std::size(kModels)];
  printer_sim::PrinterSimulator simulator(options);
  const printer_sim::Fault fault = kFaults[(job->transactionId >> 8) % std::size(kFaults)];
  for (const auto& message : simulator.AnswerRequestJob(*job, fault, size)) {
    std::string replyError;
    if (!printer_sim::ParseRequestJob(message, replyError)) __builtin_trap();
  }
  return 0;
}
