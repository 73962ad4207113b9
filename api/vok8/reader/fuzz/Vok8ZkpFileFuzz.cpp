// Parses arbitrary bytes as a Vok8 print file from memory, in full and header only, with a small
// plane budget so that a section cannot ask for more memory than the fuzzer allows, and renders
// the composite of a successful parse.
#include <cstddef>
#include <cstdint>

#include "Vok8ZkpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const bool headerOnly : {false, true}) {
    printfile::MemoryFile file(data, size);
    vok8family::CZkpFile reader(u"fuzz.prn");
    reader.SetPlaneBudget(uint64_t{64} << 20);
    char16_t text[64] = {};
    printfile::ErrorText error(text, 64);
    uint32_t background = 0;
    if (reader.Parse(file, error, size > 0 ? data[0] : 0, &background, headerOnly, true) >= 0) {
      reader.DecodePage(reader.GetImageCount(), 0, background);
    }
  }
  return 0;
}
