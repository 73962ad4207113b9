// Faults a test injects into a stand-in library: an entry that returns a chosen result (the opens
// also write a chosen status and return the invalid handle) once it has been called a given number
// of times, and a page end that asks the caller to flush a stream number of the test's choosing.
#pragma once

#include <optional>
#include <string>

namespace model_imgproc {

struct Fault {
  int result = -1;
  int status = -1;
  int after = 0;  // calls that still succeed before the fault applies to every later call
};

void SetFault(const std::string& entry, const Fault& fault);
// Counts a call of `entry`; the fault when it applies to this call.
std::optional<Fault> TakeFault(const std::string& entry);
void SetFlushFault(int stream);
int FlushFault();  // 0 when none
void ClearFaults();

// Faults from a text such as "ZkEndPage=-7,OpenZkImgProcessParam=-9/-31@1,flush=9":
// ENTRY=RESULT[/STATUS][@AFTER] and flush=STREAM, separated by commas. False on a malformed item
// (the well-formed ones before it are kept).
bool SetFaultsFromText(const std::string& text);

}  // namespace model_imgproc
