/*
 * Decodes the replies that list EEPROM blocks and load one block, reading big-endian fields at
 * fixed offsets. Each decoder proves the payload long enough before it reads a field, and bytes
 * beyond the needed length are ignored. The two treat the result code differently: the list
 * decoder returns it with the blocks, the data decoder throws when it is not zero.
 */
#include "commands/EepromBlocks.h"

#include "platform/ByteOrder.h"
#include "communications/BlockChecksum.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

constexpr size_t kListHeaderSize = 16;
constexpr size_t kListEntrySize = 16;
constexpr size_t kLoadHeaderSize = 20;
constexpr size_t kChecksumSize = 4;

}  // namespace

EepromBlockList DecodeEepromBlockList(std::span<const uint8_t> payload) {
  RequireExpectedReply(payload.size() >= kListHeaderSize);
  EepromBlockList list;
  list.result_code = static_cast<int32_t>(platform::LoadBe32(payload.data()));
  const size_t count = payload[4];
  // The count is one byte, so the product stays small: 3 entries need 16 + 3 * 16 = 64 bytes.
  RequireExpectedReply(payload.size() >= kListHeaderSize + count * kListEntrySize);
  list.blocks.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* entry = payload.data() + kListHeaderSize + i * kListEntrySize;
    list.blocks.push_back({static_cast<int32_t>(platform::LoadBe32(entry)), static_cast<int32_t>(platform::LoadBe32(entry + 4)),
                           platform::LoadBe32(entry + 8)});
  }
  return list;
}

EepromBlockDataReply DecodeEepromBlockData(std::span<const uint8_t> payload) {
  RequireExpectedReply(payload.size() >= 4);
  const auto resultCode = static_cast<int32_t>(platform::LoadBe32(payload.data()));
  // Comes before the full length check, so an error reply of only 4 bytes still reports its own
  // code.
  if (resultCode != 0) throw Error(resultCode);
  RequireExpectedReply(payload.size() >= kLoadHeaderSize + kChecksumSize);
  // 64-bit arithmetic: a length near 2^32 cannot wrap the bound.
  const uint64_t length = platform::LoadBe32(payload.data() + 16);
  RequireExpectedReply(payload.size() >= kLoadHeaderSize + length + kChecksumSize);
  const auto data = payload.subspan(kLoadHeaderSize, static_cast<size_t>(length));
  // The stored checksum directly follows the data; the length check above keeps this read, 4 bytes
  // past the span's end, inside the payload.
  RequireExpectedReply(ComputeBlockChecksum(data) == platform::LoadBe32(data.data() + data.size()));
  EepromBlockDataReply reply;
  reply.result_code = resultCode;
  reply.block_id = static_cast<int32_t>(platform::LoadBe32(payload.data() + 8));
  reply.attribute = static_cast<int32_t>(platform::LoadBe32(payload.data() + 12));
  reply.data.assign(data.begin(), data.end());
  return reply;
}

}  // namespace ZubBidi
