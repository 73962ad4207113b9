/*
 * Builds parts-log requests for both transports and splits the streamed reply into a header and
 * log bytes. The collector gathers the header across pieces of any size, parses it once it is
 * complete, and from then on forwards the log to the sink while counting it. The result text is
 * made from that header after the stream has ended, because the log size is final only then.
 */
#include "commands/PartsLog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/ByteOrder.h"
#include "communications/Error.h"
#include "status/JsonText.h"
#include "status/PrinterTime.h"
#include "status/SequenceRef.h"

namespace ZubBidi {

std::vector<uint8_t> MakePartsLogRangeData(int32_t seconds, uint32_t size) {
  std::vector<uint8_t> data;
  AppendBE32(data, static_cast<uint32_t>(seconds));
  AppendBE32(data, size);
  return data;
}

Request MakeFetchPartsLogRequest(uint32_t transactionId, std::chrono::system_clock::time_point start, uint32_t size) {
  Request request = MakeRequest(transactionId);
  const auto seconds = static_cast<int32_t>(static_cast<uint32_t>(ToPrinterSeconds(start)));
  AppendCommand(request, kFetchPartsLogCommand, MakePartsLogRangeData(seconds, size));
  return request;
}

int32_t PartsLogStartField(std::chrono::sys_seconds start) {
  constexpr uint64_t kPrinterEpochUnixSeconds = 946684800;
  // 2000-01-01 00:00:00 UTC in Unix seconds. A start of 946684860 gives 60; one second before 2000
  // wraps around and its low 32 bits read as -1.
  const uint64_t sinceEpoch = static_cast<uint64_t>(start.time_since_epoch().count()) - kPrinterEpochUnixSeconds;
  return static_cast<int32_t>(static_cast<uint32_t>(sinceEpoch));
}

Request MakeFetchPartsLogRequest(uint32_t transactionId, std::chrono::sys_seconds start, uint32_t size) {
  Request request = MakeRequest(transactionId);
  AppendCommand(request, kFetchPartsLogCommand, MakePartsLogRangeData(PartsLogStartField(start), size));
  return request;
}

ControlPacket MakePartsLogRangeCommand(int32_t seconds, uint32_t size) {
  return ControlPacket{kPartsLogRangeControlCode, MakePartsLogRangeData(seconds, size)};
}

PartsLogHeader ParsePartsLogHeader(const uint8_t* data, size_t size) {
  if (size < 4) throw MakeUnexpectedReplyError();
  PartsLogHeader header;
  header.result_code = static_cast<int32_t>(platform::LoadBe32(data));
  // A failed reply may be as short as its result code, so this return comes before the full length
  // check.
  if (header.result_code != 0) return header;
  if (size < kPartsLogHeaderSize) throw MakeUnexpectedReplyError();
  // The code fills bytes 4-21 and the serial number bytes 24-35; bytes 22 and 23 are skipped.
  header.digits_18_code = TextUpToNul(SequenceRef(data + 4, 18));
  header.serial_number = TextUpToNul(SequenceRef(data + 24, 12));
  return header;
}

void PartsLogHeaderToJson(nlohmann::json& j, const PartsLogHeader& header) {
  j = nlohmann::json{{"log_size", header.log_size},
                     {"digits_18_code", header.digits_18_code},
                     {"serial_number", header.serial_number}};
}

std::string PartsLogResultText(const PartsLogHeader& header) {
  if (header.result_code != 0) throw Error(header.result_code);
  nlohmann::json document;
  PartsLogHeaderToJson(document, header);
  return ToJsonText(document);
}

void PartsLogCollector::Accept(uint32_t code, const uint8_t* data, size_t size) {
  if (code == kind_) Write(data, size);
}

void PartsLogCollector::Write(const uint8_t* data, size_t size) {
  if (header_.result_code != 0) return;
  if (data == nullptr) {
    if (header_done_) {
      sink_(nullptr, size);
    } else {
      // The reply ended before 36 bytes arrived. Parsing what there is keeps a non-zero result
      // code, and throws if the code is zero or incomplete.
      header_ = ParsePartsLogHeader(header_bytes_.data(), header_filled_);
    }
    return;
  }
  if (header_done_) {
    PassOn(data, size);
    return;
  }
  // Takes only what the header still lacks. Pieces of 20 and 30 bytes give 20 and then 16 to the
  // header, which leaves 14 as the first log bytes.
  const size_t used = std::min(kPartsLogHeaderSize - header_filled_, size);
  std::copy_n(data, used, header_bytes_.begin() + static_cast<std::ptrdiff_t>(header_filled_));
  header_filled_ += used;
  if (header_filled_ < kPartsLogHeaderSize) return;
  header_ = ParsePartsLogHeader(header_bytes_.data(), header_filled_);
  header_done_ = true;
  if (header_.result_code == 0) PassOn(data + used, size - used);
}

void PartsLogCollector::PassOn(const uint8_t* data, size_t size) {
  // A piece that ends exactly with the header leaves nothing to forward, so the sink gets no empty
  // call.
  if (size == 0) return;
  sink_(data, size);
  header_.log_size += size;
}

}  // namespace ZubBidi
