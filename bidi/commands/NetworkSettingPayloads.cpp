/*
 * Builds and decodes the payloads of the network settings: the address assignment choice and the
 * host name. Builders check their arguments and return fixed-size, zero-filled blocks; decoders
 * check the length before they load from fixed offsets. A host name that is too long is shortened
 * at a character boundary where its bytes allow it.
 */
#include "commands/NetworkSettingPayloads.h"

#include <algorithm>

#include "platform/ByteOrder.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

constexpr uint32_t kMaxConfiguration = 1;
constexpr size_t kLongestUtf8Sequence = 4;

bool IsContinuationByte(uint8_t b) { return (b & 0xC0) == 0x80; }

// The length a UTF-8 lead byte announces; 0 for a byte that starts no sequence.
size_t Utf8SequenceLength(uint8_t lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// The number of bytes of a name to send: at most the field, and never ending inside a UTF-8
// sequence that starts before the field's end. Bytes that are not UTF-8 are cut where they fall.
size_t HostnameCut(std::span<const uint8_t> name) {
  if (name.size() <= kHostnameFieldSize) return name.size();
  // Looks at positions 32 down to 29, the only places where a sequence that reaches or crosses the
  // cut can show its lead byte. Reading name[32] is within bounds because the name is longer than
  // 32 bytes here.
  for (size_t start = kHostnameFieldSize; start + kLongestUtf8Sequence > kHostnameFieldSize; --start) {
    if (!IsContinuationByte(name[start])) {
      // With 0xC3, a two-byte lead, at position 31, 31 + 2 = 33 exceeds 32 and the cut moves to
      // 31. At position 30 the sequence ends exactly at 32 and is kept whole.
      const bool splitSequence =
          start < kHostnameFieldSize && start + Utf8SequenceLength(name[start]) > kHostnameFieldSize;
      return splitSequence ? start : kHostnameFieldSize;
    }
  }
  // Four continuation bytes in a row cannot be UTF-8, so the plain 32-byte cut applies.
  return kHostnameFieldSize;
}

}  // namespace

std::vector<uint8_t> MakeIpAddressConfigurationPayload(uint32_t configuration) {
  RequireValidArgument(configuration <= kMaxConfiguration);
  std::vector<uint8_t> payload(8, 0);
  platform::StoreBe32(payload.data(), configuration);
  return payload;
}

std::vector<uint8_t> MakeIpAddressConfigurationPayload(const uint32_t* configuration) {
  RequireValidArgument(configuration != nullptr);
  return MakeIpAddressConfigurationPayload(*configuration);
}

IpAddressConfigurationReply DecodeIpAddressConfiguration(SequenceRef data) {
  IpAddressConfigurationReply reply;
  reply.result_code = static_cast<int32_t>(ReadBe32OrZero(data));
  if (data.size() >= 8) {
    const uint32_t configuration = platform::LoadBe32(data.data() + 4);
    // A reply of 8 bytes or more with a setting of 2 is rejected as an invalid argument, not as an
    // unexpected reply.
    RequireValidArgument(configuration <= kMaxConfiguration);
    reply.configuration = configuration;
  }
  return reply;
}

std::vector<uint8_t> MakeHostnamePayload(std::span<const uint8_t> name) {
  std::vector<uint8_t> payload(kHostnameFieldSize, 0);
  std::copy_n(name.begin(), HostnameCut(name), payload.begin());
  return payload;
}

std::vector<uint8_t> MakeHostnamePayload(const uint8_t (*field)[kHostnameFieldSize]) {
  RequireValidArgument(field != nullptr);
  return std::vector<uint8_t>(std::begin(*field), std::end(*field));
}

HostnameReply DecodeHostname(SequenceRef data) {
  RequireExpectedReply(data.size() >= kHostnameReplyMinimumSize);
  HostnameReply reply;
  reply.result_code = static_cast<int32_t>(platform::LoadBe32(data.data()));
  // The explicit count keeps NUL bytes in the string; callers must trim the padding themselves.
  reply.hostname.assign(reinterpret_cast<const char*>(data.data() + 4), kHostnameFieldSize);
  return reply;
}

uint32_t ExtractShortResult(SequenceRef data) {
  RequireExpectedReply(data.size() >= kShortResultSize);
  return platform::LoadBe32(data.data());
}

}  // namespace ZubBidi
