// The option rules on a build's own packed record: each build names these after itself and hands
// in its record type and profile, so the rules stay written once.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "vok8family/Build.h"
#include "vok8family/OptionRules.h"
#include "vok8family/Options.h"

namespace vok8family {

// Each rule runs on an Options copy that Load unpacks, never on the packed bytes themselves.
// Normalize is the one method that writes into the caller's record; the others return new values.
// Record must be exactly as large as the build's layout says, since its bytes are passed on as a
// span of sizeof record.
template <class Record, class Descriptor, class Params>
class RecordOperations {
 public:
  explicit constexpr RecordOperations(const Build& build) : build_(build) {}

  const Build& Profile() const { return build_; }

  Options Load(const Record& record) const {
    return LoadOptions(build_.record, std::span(reinterpret_cast<const uint8_t*>(&record), sizeof record));
  }
  Record Store(const Options& options) const {
    // Starting from zeroed bytes gives padding and uncovered bytes a known value, 0.
    Record record{};
    StoreOptions(build_.record, options, std::span(reinterpret_cast<uint8_t*>(&record), sizeof record));
    return record;
  }

  int32_t Check(const Record& record) const { return CheckOptions(build_, Load(record)); }
  void Normalize(Record& record) const {
    Options options = Load(record);
    NormalizeOptions(build_, options);
    // Stores over the existing record, so nothing is cleared here first, unlike in Store.
    StoreOptions(build_.record, options, std::span(reinterpret_cast<uint8_t*>(&record), sizeof record));
  }
  int32_t CountPasses(const Record& record) const { return CountPrintPasses(build_, Load(record)); }
  int32_t Whiteness(const Record& record) const { return CalcWhitenessPercent(build_, Load(record)); }
  int32_t PrintTimeFactor(const Record& record) const { return CalcPrintTimeFactor(build_, Load(record)); }

  // N cannot be deduced, so the caller names it, as in ImageParams<84>(record).
  template <size_t N>
  std::array<uint8_t, N> ImageParams(const Record& record) const {
    std::array<uint8_t, N> block{};
    FillImageParams(build_, Load(record), block);
    return block;
  }
  Descriptor PlatenParams(const Record& record) const {
    Descriptor descriptor{};
    FillPlatenParams(build_, Load(record), std::span(reinterpret_cast<uint8_t*>(&descriptor), sizeof descriptor));
    return descriptor;
  }
  Params DriverParams(const Record& record, bool fileOutput) const {
    Params params{};
    FillDriverParams(build_, Load(record), fileOutput, std::span(reinterpret_cast<uint8_t*>(&params), sizeof params));
    return params;
  }
  Record Default() const { return Store(build_.defaults); }

 private:
  // Held by reference: the profile must outlive this object.
  const Build& build_;
};

}  // namespace vok8family
