// The transfer file (".zktr"): a per-pixel mask of a page in job-stream framing. A header record
// (code 0x0000: the width) starts it; every line that is not entirely 255 follows in increasing order
// as a line record (0x0056: the page line) and a data record (0x0057: bytes of 255 cut from both
// ends, then the middle raw or run-length coded). Widths and page lines are 16-bit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace imgproc {

constexpr uint16_t kTransferHeaderCode = 0x0000;
constexpr uint16_t kTransferLineCode = 0x0056;
constexpr uint16_t kTransferDataCode = 0x0057;

constexpr size_t kTransferHeaderSize = 16;      // also the line record's size
constexpr size_t kTransferDataHeaderSize = 12;  // the data record before its data
constexpr uint32_t kTransferFixedPayload = 8;   // payload length of header and line records

constexpr int32_t kMaxTransferField = 0xFFFF;  // widths and page lines must fit 16 bits

// The mask value of a pixel that keeps its ink as separated.
constexpr uint8_t kKeepInk = 255;

// Run-length data of a line is used when it gains at this percentage.
constexpr int kTransferCompressionPercent = 99;

}  // namespace imgproc
