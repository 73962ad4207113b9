// The filter's reading of a printer description from outside: any text parses, every option's
// choices are found again by HasChoice, and a page's platen index, by name or by size, always
// names one of the description's page sizes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cupsfilter/PpdDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const cupsfilter::PpdDescription ppd = cupsfilter::ParsePpd(text);
  for (const auto& [option, choices] : ppd.options) {
    for (const std::string& choice : choices) {
      if (!ppd.HasChoice(option, choice)) std::abort();
    }
  }
  auto inRange = [&](std::optional<int> index) {
    return !index || (*index >= 0 && static_cast<size_t>(*index) < ppd.pageSizes.size());
  };
  for (size_t i = 0; i < ppd.pageSizes.size(); ++i) {
    const cupsfilter::PpdPageSize& page = ppd.pageSizes[i];
    // A size found by its name is the first size of that name.
    const std::optional<int> byName = ppd.PlatenIndexOf(page.name, 0, 0);
    if (!page.name.empty() && (!byName || static_cast<size_t>(*byName) > i)) std::abort();
    if (page.dimension) {
      if (!std::isfinite(page.dimension->first) || !std::isfinite(page.dimension->second)) std::abort();
      const std::optional<int> bySize = ppd.PlatenIndexOf({}, page.dimension->first, page.dimension->second);
      if (!bySize || static_cast<size_t>(*bySize) > i) std::abort();
    }
  }
  if (!inRange(ppd.PlatenIndexOf(text.substr(0, 64), NAN, INFINITY))) std::abort();
  return 0;
}
