// The device mode a job prints with: the defaults with the port check of the queue, merged with
// the queue's stored device mode, then the job's own choices of the printer description's
// options. The description's defaults never override the stored settings: only choices the job
// names apply, and none of them reaches the transfer mode or the transfer file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cupsfilter/PpdDescription.h"
#include "driver/OemPrivateDevmode.h"

namespace platform {
class Spooler;
}

namespace cupsfilter {

using JobOptionList = std::vector<std::pair<std::string, std::string>>;

// The options of a filter's fifth argument, as cupsParseOptions reads them, in their order.
JobOptionList ParseJobOptions(std::string_view text);

// Applies each option that the table knows, whose choice both the table and `ppd` offer; others
// are ignored. A later option of the same name wins.
void ApplyJobOptions(driver::OemPrivateDevmode& devmode, const PpdDescription& ppd, const JobOptionList& options);

// `spooler` null means the system's spooler.
driver::OemPrivateDevmode BuildJobDevMode(std::string_view printerName, platform::Spooler* spooler,
                                          const PpdDescription& ppd, const JobOptionList& options);

}  // namespace cupsfilter
