/*
 * Reads a transfer file forward, one line record at a time, and expands it into bands of mask
 * bytes. Open checks the header and sizes two line buffers by its width. ReadBand then pulls
 * records through ReadLineRecord and ReadLineData until the current record reaches the wanted page
 * line. Lines without a record come out as 255. The reader cannot go back, so bands must be asked
 * for in increasing order.
 */
#include "transfer/TransferReader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "platform/ByteOrder.h"
#include "platform/InputFile.h"
#include "lumimgproc.h"
#include "raster/RunLengthCoder.h"
#include "transfer/TransferFile.h"

namespace imgproc {
namespace {

// Larger than any page line, so once it is set no further record is read and the remaining lines
// are filled with 255.
constexpr int64_t kEndOfFile = std::numeric_limits<int64_t>::max();

bool StartsRecord(const uint8_t* bytes, uint16_t code) {
  return bytes[0] == '#' && bytes[1] == '#' && platform::LoadBe16(bytes + 2) == code;
}

bool HasFixedPayload(const uint8_t* bytes) { return platform::LoadBe32(bytes + 4) == kTransferFixedPayload; }

size_t ReadBytes(std::FILE* file, uint8_t* to, size_t n) { return n == 0 ? 0 : std::fread(to, 1, n, file); }

}  // namespace

int TransferReader::Open(const std::string& path, std::unique_ptr<TransferReader>& out) {
  // Only a regular file within the print-file cap: a FIFO or a device is refused at once.
  std::FILE* file = path.empty() ? nullptr : platform::OpenInputStream(path, platform::kPrintFileCap);
  if (file == nullptr) return ZK_E_TRANSFER_FILE_OPEN;
  return Open(file, out);
}

// Takes ownership of the stream at once, so it is released on failure too. The caller's reader is
// replaced only on success.
int TransferReader::Open(std::FILE* file, std::unique_ptr<TransferReader>& out) {
  std::unique_ptr<std::FILE, FileCloser> owned(file);
  std::unique_ptr<TransferReader> reader(new (std::nothrow) TransferReader(nullptr, 0));
  if (!reader) return ZK_E_TRANSFER_READER_NO_MEMORY;
  reader->file_ = std::move(owned);

  uint8_t header[kTransferHeaderSize];
  if (ReadBytes(file, header, sizeof header) != sizeof header || !StartsRecord(header, kTransferHeaderCode) ||
      !HasFixedPayload(header)) {
    return ZK_E_TRANSFER_FILE_HEADER;
  }
  reader->width_ = platform::LoadBe16(header + 8);
  try {
    reader->mask_.assign(static_cast<size_t>(reader->width_), kKeepInk);
    reader->data_.resize(static_cast<size_t>(reader->width_));
  } catch (const std::bad_alloc&) {
    return ZK_E_TRANSFER_LINE_NO_MEMORY;
  }
  out = std::move(reader);
  return 0;
}

int TransferReader::ReadBand(int width, int firstLine, int lineCount, uint8_t* destination) {
  // A failed record leaves the stream at an unknown place, so its error is kept and returned to
  // each later call. A wrong width or a null destination is not kept.
  if (error_ < 0) return error_;
  if (width != width_) return ZK_E_TRANSFER_BAND_WIDTH;
  if (lineCount <= 0) return 0;
  if (destination == nullptr) return ZK_E_TRANSFER_DECODE;
  const auto rowBytes = static_cast<size_t>(width_);
  for (int row = 0; row < lineCount; ++row) {
    const int64_t pageLine = int64_t{firstLine} + row;
    while (lastLine_ < pageLine) {
      if (int result = ReadLineRecord(); result < 0) {
        error_ = result;
        return result;
      }
    }
    uint8_t* to = destination + static_cast<size_t>(row) * rowBytes;
    if (lastLine_ == pageLine && pageLine >= 0) {
      std::copy(mask_.begin(), mask_.end(), to);
    } else {
      std::fill(to, to + rowBytes, kKeepInk);
    }
  }
  return 0;
}

int TransferReader::ReadLineRecord() {
  uint8_t record[kTransferHeaderSize];
  const size_t got = ReadBytes(file_.get(), record, sizeof record);
  // Ending exactly between records is the normal end of the file; a partial record is an error.
  if (got == 0) {
    lastLine_ = kEndOfFile;
    return 0;
  }
  if (got != sizeof record || !StartsRecord(record, kTransferLineCode) || !HasFixedPayload(record)) {
    return ZK_E_TRANSFER_BAD_LINE_RECORD;
  }
  lastLine_ = platform::LoadBe16(record + 8);
  return ReadLineData();
}

int TransferReader::ReadLineData() {
  uint8_t header[kTransferDataHeaderSize];
  if (ReadBytes(file_.get(), header, sizeof header) != sizeof header ||
      !StartsRecord(header, kTransferDataCode)) {
    return ZK_E_TRANSFER_BAD_DATA_RECORD;
  }
  const uint32_t length = platform::LoadBe32(header + 4);
  // The length counts the two 16-bit blank counts, so a smaller value would also wrap the
  // subtraction below.
  if (length < 4) return ZK_E_TRANSFER_BAD_DATA_RECORD;  // shorter than its own blank counts
  const size_t n = length - 4;
  const int64_t left = platform::LoadBe16(header + 8);
  const int64_t middle = int64_t{width_} - left - platform::LoadBe16(header + 10);
  // With width 100 and blanks of 10 and 20 the middle is 70: 70 bytes are raw, fewer are
  // run-length coded, more are refused. The check also keeps the read within data_ and the write
  // within mask_.
  if (middle < 0 || static_cast<int64_t>(n) > middle) return ZK_E_TRANSFER_DATA_TOO_LONG;

  std::fill(mask_.begin(), mask_.end(), kKeepInk);
  if (ReadBytes(file_.get(), data_.data(), n) != n) return ZK_E_TRANSFER_DATA_SHORT;
  uint8_t* to = mask_.data() + left;
  if (static_cast<int64_t>(n) == middle) {
    std::copy(data_.begin(), data_.begin() + static_cast<ptrdiff_t>(n), to);
  } else if (!RunLengthDecode(data_.data(), n, to, static_cast<size_t>(middle))) {
    return ZK_E_TRANSFER_DECODE;
  }
  uint8_t padding[3];
  // Data is padded to a multiple of 4: a length of 7 skips one byte, a length of 8 none.
  ReadBytes(file_.get(), padding, (4 - length % 4) % 4);  // a file may end without its last padding
  return 0;
}

}  // namespace imgproc
