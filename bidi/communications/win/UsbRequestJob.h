// The write half of the USB transport: a request goes to the printer as a RAW job through the
// printer's own spooler queue, and the caller waits until the job has left the queue before it
// reads the reply from the device.
#pragma once

#include <chrono>
#include <cstdint>

#include "communications/win/UsbPort.h"
#include "platform/Spooler.h"

namespace ZubBidi::communications::win {

// The job status bits that make the port busy: spooling, printing, printed, restarted, complete.
inline constexpr uint32_t kBusyJobStatusMask = 0x1898;
inline constexpr const char* kRequestDocumentName = "Vok2 Realtime Status";
// How long a request job may stay in the queue, and the pause between two looks at it.
inline constexpr std::chrono::milliseconds kRequestJobTimeout{120000};
inline constexpr std::chrono::milliseconds kRequestJobPollInterval{1000};

// Whether a job of the queue has one of the busy status bits. A queue that cannot be listed
// counts as empty.
bool HasActiveJobs(platform::SpoolerPrinter& printer);

// Where the job stands.
platform::JobQuery GetJobInfo(platform::SpoolerPrinter& printer, uint32_t jobId);

// Removes the job from the queue; true when the spooler did.
bool DeleteSpoolerJob(platform::SpoolerPrinter& printer, uint32_t jobId);

// Prints the request bytes as the RAW document "Vok2 Realtime Status" and waits for the job to
// leave the queue: a look at once, then one a second on the platform's steady clock.
// True once the job was delivered or the spooler no longer knows it. False, with nothing
// delivered, when the spooler refused the document or its page, when it did not take every byte
// (the document is then aborted), when the job ended without delivery, or when `size` is
// negative. Throws UsbPortBusyException before anything is written when the queue holds a busy
// job, and TimeoutException "Timeout: job was not completed" after deleting the job when it is
// still there (or cannot be asked for) 120 s after it was ended.
bool SendRawJobAndWait(platform::SpoolerPrinter& printer, const void* data, int32_t size);
inline bool SendRawJobAndWait(UsbPort& port, const void* data, int32_t size) {
  return SendRawJobAndWait(port.Printer(), data, size);
}

}  // namespace ZubBidi::communications::win
