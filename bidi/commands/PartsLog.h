// The parts log: a 36-byte header that names the printer, then the log bytes. Its request (a
// start time and a size) goes out as command 0x97 on the request port or as control packet 0x0B;
// the collector splits the streamed reply into the header and the log bytes for the caller's sink.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "commands/ControlPacket.h"
#include "commands/Request.h"

namespace ZubBidi {

inline constexpr uint16_t kFetchPartsLogCommand = 0x97;
inline constexpr uint16_t kPartsLogRangeControlCode = 0x0B;
inline constexpr uint32_t kPartsLogKind = 0x61;
inline constexpr uint32_t kPartsLogForVok8Kind = 0x70;
inline constexpr size_t kPartsLogHeaderSize = 36;

// Takes (bytes, count); (nullptr, 0) marks the end of one reply command. Its result is not read.
using PartsLogSink = std::function<bool(const uint8_t* data, size_t size)>;

struct PartsLogHeader {
  int32_t result_code = 0;
  uint64_t log_size = 0;  // log bytes handed to the sink, never the header
  std::string digits_18_code;
  std::string serial_number;
};

// The 8 request bytes: the start as printer seconds (low 32 bits), then the size.
std::vector<uint8_t> MakePartsLogRangeData(int32_t seconds, uint32_t size);

Request MakeFetchPartsLogRequest(uint32_t transactionId, std::chrono::system_clock::time_point start, uint32_t size);

// The start field of a whole-second start: the low 32 bits of start - 2000-01-01, worked out in
// unsigned 64-bit arithmetic so that no start overflows.
int32_t PartsLogStartField(std::chrono::sys_seconds start);

// The same from a whole-second start, its field as PartsLogStartField gives it.
Request MakeFetchPartsLogRequest(uint32_t transactionId, std::chrono::sys_seconds start, uint32_t size);
ControlPacket MakePartsLogRangeCommand(int32_t seconds, uint32_t size);

// Fewer than 4 bytes → Error 1006; a non-zero result code gives empty texts; a zero result code
// with fewer than 36 bytes → 1006.
PartsLogHeader ParsePartsLogHeader(const uint8_t* data, size_t size);

// {"digits_18_code","log_size","serial_number"}; the result code is not written.
void PartsLogHeaderToJson(nlohmann::json& j, const PartsLogHeader& header);

// What a parts-log fetch returns once its reply is read: a non-zero result code is thrown as
// Error with that code; otherwise the compact text of the header's document.
std::string PartsLogResultText(const PartsLogHeader& header);

class PartsLogCollector {
 public:
  PartsLogCollector(uint32_t kind, PartsLogSink sink) : kind_(kind), sink_(std::move(sink)) {}

  // Passes the piece on when its code is the collector's kind.
  void Accept(uint32_t code, const uint8_t* data, size_t size);
  // A null `data` ends one reply command. Once the header carries a non-zero result code,
  // everything further is ignored.
  void Write(const uint8_t* data, size_t size);
  const PartsLogHeader& Header() const { return header_; }

 private:
  void PassOn(const uint8_t* data, size_t size);

  uint32_t kind_;
  PartsLogSink sink_;
  size_t header_filled_ = 0;
  bool header_done_ = false;
  std::array<uint8_t, kPartsLogHeaderSize> header_bytes_{};
  PartsLogHeader header_;
};

}  // namespace ZubBidi
