// Parses arbitrary bytes as a print file, in full and header only, with a small plane budget so
// that a section cannot ask for more memory than the fuzzer allows.
#include <cstddef>
#include <cstdint>

#include "ZkpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (int headerOnly = 0; headerOnly <= 1; ++headerOnly) {
    printfile::MemoryFile file(data, size);
    printfile::CZkpFile reader(u"fuzz.zkxp");
    reader.SetPlaneBudget(uint64_t{64} << 20);
    char16_t error[1024] = {};
    uint32_t background = 0x123456;
    const int channel = size > 0 ? data[0] & 3 : 0;
    reader.ParseOpenedFile(file, error, 1024, channel, &background, headerOnly, 1);
    reader.GetImageCount();
  }
  return 0;
}
