// A plain model of the stream SendPrintFile sends, for comparing the sender's output with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "access/JobFrames.h"
#include "access/PrintFileSenders.h"

namespace printeraccess_test {

using Bytes = std::vector<uint8_t>;

// The stream as the sender must make it, written plainly: the first record head found whole in a
// block (40960 bytes by default) gives the insertion point; the file with the frames inserted there
// (or after its end) is sent for the file's length, and what is left over starts the tail of whole
// units (10240 bytes by default). `twoUnitsOnTie`: a gap equal to the carried length takes two
// units instead of the gap and one unit. `tailWhenInserted`: a place beyond the file's end counts as
// no place for the tail.
inline Bytes Model(const Bytes& file, const printeraccess::FrameList& frames,
                   size_t blockSize = printeraccess::kPrintFileBlockSize,
                   uint64_t unit = printeraccess::kPrintFileTailUnit, bool twoUnitsOnTie = false,
                   bool tailWhenInserted = false) {
  std::optional<size_t> insertion;
  for (size_t start = 0; start < file.size() && !insertion; start += blockSize) {
    const size_t end = std::min(file.size(), start + blockSize);
    for (size_t i = start; i + 8 <= end; ++i) {
      if (file[i] == '#' && file[i + 1] == '#' && file[i + 2] == 0 && file[i + 3] == 0x22) {
        insertion = i + 8 + ((file[i + 7] + 3u) & ~3u);
        break;
      }
    }
  }
  const size_t at = insertion ? std::min(*insertion, file.size()) : file.size();
  Bytes stream(file.begin(), file.begin() + static_cast<ptrdiff_t>(at));
  stream.insert(stream.end(), frames.begin(), frames.end());
  stream.insert(stream.end(), file.begin() + static_cast<ptrdiff_t>(at), file.end());
  Bytes sent(stream.begin(), stream.begin() + static_cast<ptrdiff_t>(file.size()));
  const Bytes carried(stream.begin() + static_cast<ptrdiff_t>(file.size()), stream.end());
  const uint64_t pad = (unit - file.size() % unit) % unit;
  const bool data = std::any_of(carried.begin(), carried.end(), [](uint8_t b) { return b != 0; });
  const bool twoUnits = pad < carried.size() || (twoUnitsOnTie && pad == carried.size());
  uint64_t tail = 0;
  const bool placed = insertion && (!tailWhenInserted || *insertion <= file.size());
  if (placed && data) {
    tail = twoUnits ? 2 * unit : pad + unit;
  } else if (pad != 0) {
    tail = pad + unit;
  }
  if (tail > 0) {
    Bytes bytes(tail, 0);
    std::copy(carried.begin(), carried.end(), bytes.begin());
    sent.insert(sent.end(), bytes.begin(), bytes.end());
  }
  return sent;
}

// The memory sizes of the host frame (bytes 60-65 of it) zeroed: the available memory changes
// between two reads.
inline Bytes MaskedHostMemory(Bytes stream) {
  const uint8_t head[8] = {'#', '#', 0, 0x75, 0, 0, 0, 64};
  auto found = std::search(stream.begin(), stream.end(), std::begin(head), std::end(head));
  if (found != stream.end() && stream.end() - found >= 66) std::fill(found + 60, found + 66, 0);
  return stream;
}

}  // namespace printeraccess_test
