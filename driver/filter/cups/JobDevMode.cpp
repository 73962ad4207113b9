/*
 * Builds a job's device mode in three layers, each overriding the one before: the driver's
 * defaults, the printer's stored settings merged over them, and last the job's own options as
 * parsed from the CUPS option text.
 */
#include "cupsfilter/JobDevMode.h"

#include <cups/cups.h>

#include "cupsfilter/JobOptions.h"
#include "driver/DevModeOperation.h"
#include "driver/StoredDevMode.h"
#include "platform/Spooler.h"

namespace cupsfilter {

JobOptionList ParseJobOptions(std::string_view text) {
  // cupsParseOptions needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  cups_option_t* parsed = nullptr;
  const int count = cupsParseOptions(copy.c_str(), 0, &parsed);
  JobOptionList options;
  for (int i = 0; i < count; ++i) options.emplace_back(parsed[i].name, parsed[i].value);
  cupsFreeOptions(count, parsed);
  return options;
}

void ApplyJobOptions(driver::OemPrivateDevmode& devmode, const PpdDescription& ppd, const JobOptionList& options) {
  for (const auto& [name, value] : options) {
    const JobOption* option = FindJobOption(name);
    // An unknown name, or a value the PPD does not offer, is passed over without an error, and the
    // setting from the earlier layers stays.
    if (option == nullptr || !ppd.HasChoice(name, value)) continue;
    if (const OptionChoice* choice = option->FindChoice(value)) option->write(devmode, choice->value);
  }
}

driver::OemPrivateDevmode BuildJobDevMode(std::string_view printerName, platform::Spooler* spooler,
                                          const PpdDescription& ppd, const JobOptionList& options) {
  driver::OemPrivateDevmode devmode{};
  driver::OemDevModeParam param;
  param.pOEMDMOut = &devmode;
  param.cbOEMDMOut = sizeof devmode;
  param.printerName = printerName;
  param.spooler = spooler;
  driver::DevModeOperation(driver::OEMDM_DEFAULT, &param);

  platform::Spooler& queues = spooler != nullptr ? *spooler : platform::SystemSpooler();
  // A printer that cannot be opened is no failure: the job goes on with the defaults and its own
  // options.
  if (auto printer = queues.OpenPrinter(printerName)) {
    const driver::StoredDevMode stored = driver::LoadStoredDevMode(**printer.value);
    param.pOEMDMIn = &stored.privateData;
    param.cbOEMDMIn = sizeof stored.privateData;
    driver::DevModeOperation(driver::OEMDM_MERGE, &param);
  }
  ApplyJobOptions(devmode, ppd, options);
  return devmode;
}

}  // namespace cupsfilter
