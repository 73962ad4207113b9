// Fuzz target of SendPrintFile's stream: arbitrary print files (behind a run of filler bytes that
// the first two input bytes size, so that records meet the block boundary) are streamed into
// memory with the frames, and the output must equal the plain model of the stream: the file with
// the frames inserted at the place found, written in the sizes of the blocks read, then the tail.
// Each input is streamed in the default form and in a form of 2048-byte blocks and units whose
// tail takes two units on a tie and follows the carried bytes only once the frames went in.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../tests/PrintFileModel.h"
#include "access/PrintFileSenders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const size_t filler = (size_t{data[0]} << 8 | data[1]) * 2;
  const uint8_t option = data[2];
  std::vector<uint8_t> file(filler, 0x5A);
  file.insert(file.end(), data + 3, data + size);

  printeraccess::FrameList frames;
  printeraccess::AppendFileNameFrame(frames, u"/fuzz/adjust.zkp");
  printeraccess::AppendOptionFrame(frames, option);
  // Stands for the host frame, whose bytes depend on the machine.
  frames.insert(frames.end(), {'#', '#', 0, 0x75, 0, 0, 0, 8, 1, 2, 3, 4, 5, 6, 7, 8});

  printeraccess::SenderForm small;
  small.blockSize = 2048;
  small.tailUnit = 2048;
  small.tie = printeraccess::TailTie::PadNotAboveCarried;
  small.carriedTail = printeraccess::CarriedTail::WhenInserted;
  for (const printeraccess::SenderForm& form : {printeraccess::SenderForm{}, small}) {
    std::vector<uint8_t> out;
    std::vector<size_t> writes;
    std::vector<uint8_t> storage = file;
    if (storage.empty()) storage.push_back(0);
    std::FILE* stream = fmemopen(storage.data(), file.empty() ? 1 : file.size(), "rb");
    if (stream == nullptr) return 0;
    if (file.empty()) std::fgetc(stream);  // an empty file: the stream is at its end at once
    const printeraccess::SendResult result = printeraccess::StreamPrintFileWithFrames(
        stream, frames, form, [&](const uint8_t* bytes, size_t length) {
          out.insert(out.end(), bytes, bytes + length);
          writes.push_back(length);
          return 0;
        });
    std::fclose(stream);
    if (result.Failed()) std::abort();
    const bool small2048 = form.blockSize == small.blockSize;
    if (out != printeraccess_test::Model(file, frames, form.blockSize, form.tailUnit, small2048, small2048)) {
      std::abort();
    }
    // Every write but the tail keeps the size of a block read.
    size_t position = 0;
    for (size_t i = 0; i < writes.size(); ++i) {
      const size_t block = std::min(form.blockSize, file.size() - std::min(position, file.size()));
      if (position < file.size() && writes[i] != block) std::abort();
      position += writes[i];
    }
  }
  return 0;
}
