// Parses arbitrary bytes as a Vok8-family print file from memory with each build's reader, in
// full and header only, with a small plane budget so that a section cannot ask for more memory
// than the fuzzer allows, and after a successful parse renders every image entry with each
// treatment of the extra inks.
#include <cstddef>
#include <cstdint>

#include "Vok8ZkpFile.h"

namespace {

using vok8family::ExtraInkFold;
using vok8family::PreviewInks;

constexpr PreviewInks kInks[] = {
    {},
    {.foldBySubInkCode = true},
    {.foldBySubInkCode = true, .extraOnly = true},
    {.fold = ExtraInkFold::kGreenOrange},
    {.fold = ExtraInkFold::kSecond, .extraOnly = true},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto* build : {&vok8family::Vok8ReaderBuild(), &vok8family::ExtraColourReaderBuild(),
                            &vok8family::Vok8eReaderBuild()}) {
    for (const bool headerOnly : {false, true}) {
      printfile::MemoryFile file(data, size);
      vok8family::CZkpFile reader(u"fuzz.prn", *build);
      reader.SetPlaneBudget(uint64_t{64} << 20);
      char16_t text[64] = {};
      printfile::ErrorText error(text, 64);
      uint32_t background = 0;
      if (reader.Parse(file, error, size > 0 ? data[0] : 0, &background, headerOnly, true) < 0 || headerOnly) {
        continue;
      }
      for (int index = 0; index < static_cast<int>(reader.Images().size()); ++index) {
        for (const PreviewInks& inks : kInks) reader.DecodePageWith(index, 0, inks, background);
      }
      (void)reader.ScaledSettingValue();
    }
  }
  return 0;
}
