// Fuzz target of the transfer-file reader: any bytes as a transfer file, read as a few bands of
// the file's own width (and one of another width), never touch memory outside the reader's buffers.
// The first input byte picks the band height, so that bands start and stop between records.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "transfer/TransferReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int bandLines = 1 + data[0] % 16;
  std::vector<uint8_t> file(data + 1, data + size);  // fmemopen needs a writable buffer
  std::FILE* stream = fmemopen(file.data(), file.size(), "r");
  if (stream == nullptr) return 0;
  std::unique_ptr<imgproc::TransferReader> reader;
  if (imgproc::TransferReader::Open(stream, reader) != 0) return 0;
  const int width = reader->width();
  std::vector<uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(bandLines));
  reader->ReadBand(width + 1, 0, bandLines, rows.data());
  for (int first = 0; first < 64; first += bandLines) {
    if (reader->ReadBand(width, first, bandLines, rows.data()) != 0) break;
  }
  return 0;
}
