/*
 * Decodes the polyester expiration reply from fixed offsets, after a single length check that
 * covers every read.
 */
#include "commands/PolyesterPrintingExpirationTimeReply.h"

#include "platform/ByteOrder.h"
#include "communications/Error.h"
#include "status/PrinterTime.h"

namespace ZubBidi {
namespace {
constexpr size_t kReplyMinimum = 16;
}  // namespace

PolyesterPrintingExpirationTimeReply DecodePolyesterPrintingExpirationTime(std::span<const uint8_t> payload) {
  RequireExpectedReply(payload.size() >= kReplyMinimum);
  const uint8_t* p = payload.data();
  PolyesterPrintingExpirationTimeReply reply;
  reply.result_code = static_cast<int32_t>(platform::LoadBe32(p));
  // Both times arrive as raw 32-bit values counted from the printer's epoch and are converted to
  // system time, so callers can compare them directly with other system times.
  reply.expiration.expiration_time = ToSystemTime(PrinterTime::FromBits(platform::LoadBe32(p + 4)));
  reply.expiration.printer_time = ToSystemTime(PrinterTime::FromBits(platform::LoadBe32(p + 8)));
  reply.expiration.polyester_disabled = p[12] != 0;
  return reply;
}

}  // namespace ZubBidi
