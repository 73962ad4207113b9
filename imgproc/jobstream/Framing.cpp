/*
 * Builds records on the stack, hands them to the writer's Send and, once that succeeds, passes the
 * same bytes to its accounting. Padding has no record header and goes to the debug accounting
 * alone.
 */
#include "jobstream/Framing.h"

#include <cstring>

#include "jobstream/WireBytes.h"

namespace imgproc {
namespace {

constexpr size_t kMaxFixedPayload = 256;
constexpr size_t kMaxPrefix = 16;
const uint8_t kZeros[kMaxPadding] = {};

}  // namespace

// Writes exactly 8 bytes to out. The length covers the payload without the zero padding after it.
void StoreRecordHeader(uint8_t* out, uint16_t code, uint32_t payloadLength) {
  out[0] = '#';
  out[1] = '#';
  StoreBe16(out + 2, code);
  StoreBe32(out + 4, payloadLength);
}

int WriteFixedRecord(JobStreamWriter* writer, uint16_t code, const uint8_t* payload, size_t payloadLength,
                     int failureCode) {
  // Checked before the copy, since the stack buffer holds no more than this.
  if (payloadLength > kMaxFixedPayload) return failureCode;
  uint8_t record[kRecordHeaderSize + kMaxFixedPayload];
  StoreRecordHeader(record, code, static_cast<uint32_t>(payloadLength));
  if (payloadLength > 0) std::memcpy(record + kRecordHeaderSize, payload, payloadLength);
  size_t length = kRecordHeaderSize + payloadLength;
  if (writer->Send(record, length, 1) < 0) return failureCode;
  return writer->AccountRecord({record, length});
}

int WriteSplitRecord(JobStreamWriter* writer, uint16_t code, const uint8_t* prefix, size_t prefixLength,
                     const uint8_t* data, size_t dataLength, int headerFailureCode, int dataFailureCode) {
  // The prefix is tested first, and the subtraction keeps the sum from overflowing: header and
  // data together must fit the 32-bit length field.
  if (prefixLength > kMaxPrefix || dataLength > UINT32_MAX - prefixLength) return headerFailureCode;
  uint8_t header[kRecordHeaderSize + kMaxPrefix];
  StoreRecordHeader(header, code, static_cast<uint32_t>(prefixLength + dataLength));
  if (prefixLength > 0) std::memcpy(header + kRecordHeaderSize, prefix, prefixLength);
  size_t headerLength = kRecordHeaderSize + prefixLength;
  if (data == nullptr) data = kZeros;  // an empty payload still goes out as a call with pad flag 1
  if (writer->Send(header, headerLength, 0) < 0) return headerFailureCode;
  // The header is already out when this call fails, so the stream then holds a record without its
  // data; the separate code tells the two cases apart.
  if (writer->Send(data, dataLength, 1) < 0) return dataFailureCode;
  return writer->AccountRecord({header, headerLength}, {data, dataLength});
}

int WritePadding(JobStreamWriter* writer, size_t n) {
  if (!IsValidWriter(writer)) return ZK_E_PADDING_INVALID_WRITER;
  if (n > kMaxPadding) return ZK_E_PADDING_WRITE;
  if (writer->Send(kZeros, n, 1) < 0) return ZK_E_PADDING_WRITE;
  writer->AccountDebugOnly({kZeros, n});
  return 0;
}

}  // namespace imgproc
