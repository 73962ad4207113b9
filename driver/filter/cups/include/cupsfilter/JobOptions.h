// The printer description's own options: each one a setting of the private device-mode data that
// a job may choose, with its choices and the value each stands for. The PPD generator writes them
// and the raster filter applies a job's choices with the same table, so the two cannot drift.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/OemPrivateDevmode.h"

namespace cupsfilter {

enum class OptionKind { PickOne, Boolean };

struct OptionChoice {
  std::string keyword;  // the PPD choice keyword, what "-o Option=keyword" names
  std::string text;     // the choice's translation text
  int32_t value;        // the setting it stands for
};

struct JobOption {
  std::string_view keyword;  // the PPD main keyword without '*', e.g. "DuviduInk"
  std::string_view text;     // the option's translation text
  OptionKind kind;
  std::vector<OptionChoice> choices;
  int32_t (*read)(const driver::OemPrivateDevmode&);
  void (*write)(driver::OemPrivateDevmode&, int32_t);

  // The choice whose value the device mode holds, or null when it holds none of them.
  const OptionChoice* ChoiceOf(const driver::OemPrivateDevmode& devmode) const;
  const OptionChoice* FindChoice(std::string_view keyword) const;
};

// Every option, in the order the PPD lists them.
std::span<const JobOption> JobOptions();
const JobOption* FindJobOption(std::string_view keyword);

}  // namespace cupsfilter
