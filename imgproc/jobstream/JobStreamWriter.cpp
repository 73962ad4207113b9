/*
 * Sends record bytes through the caller's callback and keeps one stream's running totals. Send
 * changes no total, so a record enters the sums and sizes through a later AccountRecord or
 * AccountDebugOnly call. WriteCheckRecord sends and accounts for its own record.
 */
#include "jobstream/JobStreamWriter.h"

#include "jobstream/DebugCopy.h"
#include "jobstream/WireBytes.h"

namespace imgproc {

JobStreamWriter::JobStreamWriter(void* userData, ZkWriteCallback callback, int stream, bool debugCopy,
                                 bool headerFlag)
    : userData_(userData),
      callback_(callback),
      stream_(stream),
      debugCopy_(debugCopy),
      headerFlag_(headerFlag) {}

int JobStreamWriter::Send(const uint8_t* data, size_t length, int pad) const {
  return callback_(data, length, userData_, pad, stream_, 0);
}

int JobStreamWriter::SendFlush() const { return callback_(nullptr, 0, userData_, 0, stream_, 1); }

void JobStreamWriter::AppendDebugCopy(ByteSpan first, ByteSpan second) const {
  AppendToDebugCopy(first.data, first.length, second.data, second.length);
}

int JobStreamWriter::AccountRecord(ByteSpan first, ByteSpan second) {
  uint32_t sum = AddWordSum(0, 0, first.data, first.length);
  // The second piece continues at its position in the whole record: after 10 bytes its first byte
  // has index 2 in its word and is shifted by 8.
  sum = AddWordSum(sum, first.length, second.data, second.length);
  uint64_t length = first.length + second.length;
  int result = 0;
  if (debugCopy_) {
    AppendDebugCopy(first, second);
    result = WriteCheckRecord(sum);
  }
  // A failed check record does not skip these totals; its code is only returned at the end.
  wordSumTotal += sum;
  for (size_t i = 0; i < first.length; ++i) byteSum += first.data[i];
  for (size_t i = 0; i < second.length; ++i) byteSum += second.data[i];
  // Rounding covers both pieces together, so 10 and 3 bytes count as 16.
  sizeA += static_cast<uint32_t>(RoundUpTo4(length));
  sizeB += RoundUpTo4(length);
  return result;
}

void JobStreamWriter::AccountDebugOnly(ByteSpan bytes) {
  if (debugCopy_) AppendDebugCopy(bytes, {});
  sizeB += RoundUpTo4(bytes.length);
}

int JobStreamWriter::WriteCheckRecord(uint32_t wordSum) {
  if (!debugCopy_) return ZK_E_CHECK_RECORD_NOT_DEBUG;
  uint8_t record[16] = {'#', '#', 0x00, 0x31, 0, 0, 0, 8};
  // Incremented before it is stored, so a new writer's first check record carries 1.
  ++checkSequence;
  StoreBe32(record + 8, checkSequence);
  StoreBe32(record + 12, wordSum);
  int result = Send(record, sizeof record, 1);
  AppendDebugCopy({record, sizeof record}, {});
  // The check record is part of what was written: its word sum and its bytes count.
  wordSumTotal += WordSum(record, sizeof record);
  sizeA += sizeof record;
  sizeB += sizeof record;
  return result < 0 ? ZK_E_CHECK_RECORD_WRITE : 0;
}

void JobStreamWriter::StartDebugCopy() const {
  if (debugCopy_) DeleteDebugCopy();
}

}  // namespace imgproc
