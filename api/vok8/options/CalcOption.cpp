/*
 * Checks the options, normalizes a copy and calculates from that copy; a failed check returns its
 * code with both outputs untouched, and a null output is skipped.
 */
#include "vok8family/CalcOption.h"

#include "vok8family/OptionRules.h"

namespace vok8family {

int32_t CalcOptionImpl(const Build& build, const Options& options, int32_t* printTime, int32_t* whiteness) {
  if (const int32_t code = CheckOptions(build, options); code != 0) return code;
  Options normalized = options;
  NormalizeOptions(build, normalized);
  if (printTime != nullptr) *printTime = CalcPrintTimeFactor(build, normalized);
  if (whiteness != nullptr) *whiteness = CalcWhitenessPercent(build, normalized);
  return 0;
}

}  // namespace vok8family
