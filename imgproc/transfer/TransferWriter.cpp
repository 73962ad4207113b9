/*
 * Turns RGB rows into mask bytes and sends them as records: a header record first, then a line
 * record and a data record for each line that holds something other than kKeepInk. Open sizes both
 * buffers and sends the header before the caller gets the context. WriteBand then takes the rows
 * in turn: FillMask overwrites line_, and WriteLine trims it, codes the middle into encoded_ and
 * sends the shorter form if the gain is large enough.
 */
#include "transfer/TransferWriter.h"

#include <algorithm>
#include <new>

#include "jobstream/Framing.h"
#include "jobstream/WireBytes.h"
#include "raster/RunLengthCoder.h"
#include "transfer/TransferFile.h"

namespace imgproc {
namespace {

// Rounds 3 bytes a pixel up to a multiple of 4: width 5 gives 15 + 3 = 18, then 16; width 4 stays
// at 12.
size_t RowStride(int width) { return (static_cast<size_t>(width) * 3 + 3) & ~size_t{3}; }

}  // namespace

int TransferWriter::Open(JobStreamWriter* writer, int width, int headerByte1, int headerByte2,
                         std::unique_ptr<TransferWriter>& out) {
  if (!IsValidWriter(writer)) return ZK_E_TRANSFER_NO_WRITER;
  if (width < 1 || width > kMaxTransferField) return ZK_E_TRANSFER_OUT_OF_RANGE;
  std::unique_ptr<TransferWriter> transfer(new (std::nothrow) TransferWriter(writer, width));
  if (!transfer) return ZK_E_TRANSFER_CONTEXT_NO_MEMORY;
  try {
    transfer->line_.resize(static_cast<size_t>(width));
    transfer->encoded_.resize(static_cast<size_t>(width) + 1);
  } catch (const std::bad_alloc&) {
    return ZK_E_TRANSFER_BUFFER_NO_MEMORY;
  }
  // `out` is set only after the header was sent, so on failure it stays as it was.
  if (int result = transfer->WriteHeader(headerByte1, headerByte2); result < 0) return result;
  out = std::move(transfer);
  return 0;
}

int TransferWriter::WriteHeader(int headerByte1, int headerByte2) {
  if (!IsValidWriter(writer_)) return ZK_E_TRANSFER_INVALID_WRITER;
  uint8_t record[kTransferHeaderSize] = {};
  StoreRecordHeader(record, kTransferHeaderCode, kTransferFixedPayload);
  StoreBe16(record + 8, static_cast<uint16_t>(width_));
  record[10] = static_cast<uint8_t>(headerByte1);
  record[11] = static_cast<uint8_t>(headerByte2);
  return writer_->Send(record, sizeof record, 1) < 0 ? ZK_E_TRANSFER_HEADER_WRITE : 0;
}

int TransferWriter::WriteBand(const uint8_t* rgb, const ZkBandInfo* band, int firstLine) {
  if (band == nullptr || band->width != width_) return ZK_E_TRANSFER_WIDTH;
  const int64_t lines = std::max(band->lineCount, 0);
  if (lines == 0) return 0;
  // The 64-bit sum is the last page line: firstLine 65535 passes with one line and fails with two.
  if (firstLine < 0 || int64_t{firstLine} + lines - 1 > kMaxTransferField) return ZK_E_TRANSFER_OUT_OF_RANGE;
  const size_t stride = RowStride(width_);
  for (int64_t i = 0; i < lines; ++i) {
    FillMask(rgb == nullptr ? nullptr : rgb + static_cast<size_t>(i) * stride);
    if (int result = WriteLine(static_cast<int32_t>(firstLine + i)); result < 0) return result;
  }
  return 0;
}

void TransferWriter::FillMask(const uint8_t* row) {
  if (row == nullptr) {
    std::fill(line_.begin(), line_.end(), kKeepInk);
    return;
  }
  for (size_t x = 0; x < line_.size(); ++x) {
    const uint8_t* p = row + 3 * x;
    // The weights add up to 10, so 255, 255, 255 stays 255, while pure red gives 765 / 10 = 76.
    line_[x] = static_cast<uint8_t>((3 * p[0] + 6 * p[1] + p[2]) / 10);
  }
}

int TransferWriter::WriteLine(int32_t pageLine) {
  const auto keep = [](uint8_t v) { return v == kKeepInk; };
  const size_t left = static_cast<size_t>(std::find_if_not(line_.begin(), line_.end(), keep) - line_.begin());
  // A line wholly of kKeepInk sends nothing. Past this test the search from the right must stop at
  // a pixel, so length below is at least 1.
  if (left == line_.size()) return 0;
  const size_t right =
      static_cast<size_t>(std::find_if_not(line_.rbegin(), line_.rend(), keep) - line_.rbegin());

  if (!IsValidWriter(writer_)) return ZK_E_TRANSFER_LINE_INVALID_WRITER;
  uint8_t lineRecord[kTransferHeaderSize] = {};
  StoreRecordHeader(lineRecord, kTransferLineCode, kTransferFixedPayload);
  StoreBe16(lineRecord + 8, static_cast<uint16_t>(pageLine));
  if (writer_->Send(lineRecord, sizeof lineRecord, 1) < 0) return ZK_E_TRANSFER_LINE_WRITE;

  const uint8_t* data = line_.data() + left;
  size_t length = line_.size() - left - right;
  const size_t encoded = RunLengthEncode(data, length, encoded_.data());
  if (RunLengthGains(encoded, length, kTransferCompressionPercent)) {
    data = encoded_.data();
    length = encoded;
  }
  if (!IsValidWriter(writer_)) return ZK_E_TRANSFER_DATA_INVALID_WRITER;
  uint8_t dataHeader[kTransferDataHeaderSize];
  // The payload counts the two margins as well: 10 pixels with margins 3 and 2 leave 5 mask bytes,
  // so uncoded it is 9.
  StoreRecordHeader(dataHeader, kTransferDataCode, static_cast<uint32_t>(length + 4));
  StoreBe16(dataHeader + 8, static_cast<uint16_t>(left));
  StoreBe16(dataHeader + 10, static_cast<uint16_t>(right));
  if (writer_->Send(dataHeader, sizeof dataHeader, 1) < 0) return ZK_E_TRANSFER_DATA_HEADER_WRITE;
  if (writer_->Send(data, length, 1) < 0) return ZK_E_TRANSFER_DATA_WRITE;
  return 0;
}

}  // namespace imgproc
