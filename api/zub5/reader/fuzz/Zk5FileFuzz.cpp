// Parses arbitrary bytes as a Zub5 print file from memory and composes its pages, with a small
// plane budget so that a page cannot ask for more memory than the fuzzer allows.
#include <cstddef>
#include <cstdint>

#include "Zk5File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  printfile::MemoryFile file(data, size);
  zub5::CZk5File reader("fuzz.zk5");
  reader.SetPlaneBudget(uint64_t{64} << 20);
  char16_t text[300] = {};
  printfile::ErrorText error(text, 300);
  if (reader.Parse(file, error) >= 0) reader.ComposePages(error);
  return 0;
}
