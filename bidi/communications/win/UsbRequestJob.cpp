#include "communications/win/UsbRequestJob.h"

#include <span>

#include "communications/TransportExceptions.h"
#include "platform/Clock.h"

namespace ZubBidi::communications::win {
namespace {

// Writes the whole document; false, with the document aborted, when any step after the start of
// the document fails, so that nothing half-written reaches the printer.
bool WriteDocument(platform::SpoolerPrinter& printer, std::span<const uint8_t> bytes) {
  if (!printer.StartPage()) {
    printer.EndPage();
    printer.EndDocument();
    return false;
  }
  auto written = printer.Write(bytes);
  if (!written || *written != bytes.size()) {
    printer.AbortDocument();
    return false;
  }
  printer.EndPage();
  return printer.EndDocument();
}

}  // namespace

bool HasActiveJobs(platform::SpoolerPrinter& printer) {
  for (const auto& job : printer.Jobs()) {
    if ((job.status & kBusyJobStatusMask) != 0) return true;
  }
  return false;
}

platform::JobQuery GetJobInfo(platform::SpoolerPrinter& printer, uint32_t jobId) { return printer.QueryJob(jobId); }

bool DeleteSpoolerJob(platform::SpoolerPrinter& printer, uint32_t jobId) { return printer.DeleteJob(jobId); }

bool SendRawJobAndWait(platform::SpoolerPrinter& printer, const void* data, int32_t size) {
  if (size < 0 || (data == nullptr && size != 0)) return false;
  if (HasActiveJobs(printer)) throw UsbPortBusyException();
  const uint32_t jobId = printer.StartDocument(kRequestDocumentName);
  if (jobId == 0) return false;
  if (!WriteDocument(printer, std::span<const uint8_t>(static_cast<const uint8_t*>(data), static_cast<size_t>(size)))) {
    return false;
  }

  // The steady clock: a change of the wall clock must neither cut the wait short nor stretch it.
  const uint64_t deadline =
      platform::MonotonicMilliseconds() + static_cast<uint64_t>(platform::ScaledTimeout(kRequestJobTimeout).count());
  for (;;) {
    switch (GetJobInfo(printer, jobId).state) {
      case platform::JobState::Delivered:
      case platform::JobState::NoSuchJob:
        return true;
      case platform::JobState::NotDelivered:
        return false;
      case platform::JobState::Queued:
      case platform::JobState::QueryFailed:  // asked again until the deadline
        break;
    }
    if (deadline < platform::MonotonicMilliseconds()) {
      DeleteSpoolerJob(printer, jobId);
      throw TimeoutException(kJobNotCompletedText);
    }
    platform::SleepFor(kRequestJobPollInterval);
  }
}

}  // namespace ZubBidi::communications::win
