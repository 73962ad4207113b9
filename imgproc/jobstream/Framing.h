// Record framing of the job stream: "##", a big-endian 16-bit code, a big-endian
// 32-bit payload length, the payload, zero padding to a multiple of 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "jobstream/JobStreamWriter.h"

namespace imgproc {

constexpr size_t kRecordHeaderSize = 8;
constexpr size_t kMaxPadding = 10240;

void StoreRecordHeader(uint8_t* out, uint16_t code, uint32_t payloadLength);

// A record of at most 256 payload bytes in one call with pad flag 1, then the write accounting.
// A negative callback result gives failureCode.
int WriteFixedRecord(JobStreamWriter* writer, uint16_t code, const uint8_t* payload, size_t payloadLength,
                     int failureCode);

// A record in two calls: the header (8 bytes plus `prefixLength` fixed payload bytes) with pad flag
// 0, then the variable data with pad flag 1; accounted as one byte string.
int WriteSplitRecord(JobStreamWriter* writer, uint16_t code, const uint8_t* prefix, size_t prefixLength,
                     const uint8_t* data, size_t dataLength, int headerFailureCode, int dataFailureCode);

// `WritePadding`: n zero bytes (n at most 10240) with pad flag 1, debug-only accounting.
int WritePadding(JobStreamWriter* writer, size_t n);

}  // namespace imgproc
