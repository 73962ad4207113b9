/*
 * Answers the commands that list, load and store EEPROM blocks and collects firmware parts, all on
 * the PrinterState passed in. Stored blocks and firmware parts share one packet shape, a header
 * with a big-endian length, the data and a checksum, which ReadBlockPacket checks before a handler
 * touches the state. Loading and storing give up early with a bare 16-byte result block when the
 * printer's result code is not zero. RegisterBlockHandlers ties the handlers to their command
 * codes.
 */
#include "printer_sim/BlockHandlers.h"

#include <algorithm>
#include <optional>

namespace printer_sim {
namespace {

constexpr uint16_t kListBlocks = 0x55;
constexpr uint16_t kLoadBlock = 0x1C;
constexpr uint16_t kStoreBlock = 0x17;
constexpr uint16_t kFirmwarePart = 0x1A;
constexpr size_t kListHeaderSize = 16;
constexpr size_t kBlockHeaderSize = 12;
constexpr size_t kFirmwareHeaderSize = 12;
constexpr size_t kChecksumSize = 4;
constexpr size_t kMaximumListedBlocks = 255;

std::vector<uint8_t> ResultOnly(int32_t code) {
  std::vector<uint8_t> block(16, 0);
  platform::StoreBe32(block.data(), static_cast<uint32_t>(code));
  return block;
}

// The data of a packet whose length field and data start at the given offsets and whose checksum
// follows the data; none when the packet is cut short.
struct BlockPacket {
  std::span<const uint8_t> data;
  bool checksumMatches = false;
};

// The length field must end at or before dataOffset, as the first size check is the only one made
// before it is read. The returned data is a view into bytes, so callers copy it before the command
// goes away. A wrong checksum still gives a packet, and each caller decides what that means.
std::optional<BlockPacket> ReadBlockPacket(const std::vector<uint8_t>& bytes, size_t lengthOffset, size_t dataOffset) {
  if (bytes.size() < dataOffset) return std::nullopt;
  // Held in 64 bits so that the sum below can't wrap: a length of 0xFFFFFFFF plus 12 and 4 stays
  // large and the packet counts as cut short.
  const uint64_t length = ReadBe32(&bytes[lengthOffset]);
  if (bytes.size() < dataOffset + length + kChecksumSize) return std::nullopt;
  BlockPacket packet;
  packet.data = std::span(bytes).subspan(dataOffset, static_cast<size_t>(length));
  packet.checksumMatches = BlockChecksum(packet.data) == ReadBe32(&bytes[dataOffset + length]);
  return packet;
}

std::vector<uint8_t> ListBlocks(const SimCommand&, PrinterState& state) {
  std::vector<uint8_t> reply;
  PutBe32(reply, static_cast<uint32_t>(state.resultCode));
  // The count goes out as a single byte, so at most 255 blocks are listed. Each takes 16 bytes
  // after the 16-byte header, which makes 48 bytes for two blocks.
  const size_t count = std::min(state.eepromBlocks.size(), kMaximumListedBlocks);
  reply.push_back(static_cast<uint8_t>(count));
  reply.resize(kListHeaderSize, 0);
  size_t listed = 0;
  for (const auto& [id, block] : state.eepromBlocks) {
    if (listed++ == count) break;
    PutBe32(reply, static_cast<uint32_t>(id));
    PutBe32(reply, static_cast<uint32_t>(block.attribute));
    PutBe32(reply, static_cast<uint32_t>(block.data.size()));
    PutBe32(reply, 0);
  }
  return reply;
}

// A found block is sent as five 32-bit words, its data and the checksum, so 5 bytes of data make a
// reply of 20 + 5 + 4 = 29 bytes.
std::vector<uint8_t> LoadBlock(const SimCommand& command, PrinterState& state) {
  if (state.resultCode != 0) return ResultOnly(state.resultCode);
  if (command.data.size() < 4) return ResultOnly(kMalformedEepromBlockResult);
  const auto id = static_cast<int32_t>(ReadBe32(command.data.data()));
  const auto found = state.eepromBlocks.find(id);
  if (found == state.eepromBlocks.end()) return ResultOnly(kUnknownEepromBlockResult);
  std::vector<uint8_t> reply;
  PutBe32(reply, 0);
  PutBe32(reply, 0);
  PutBe32(reply, static_cast<uint32_t>(id));
  PutBe32(reply, static_cast<uint32_t>(found->second.attribute));
  PutBe32(reply, static_cast<uint32_t>(found->second.data.size()));
  reply.insert(reply.end(), found->second.data.begin(), found->second.data.end());
  PutBe32(reply, BlockChecksum(found->second.data));
  return reply;
}

std::vector<uint8_t> StoreBlock(const SimCommand& command, PrinterState& state) {
  if (state.resultCode != 0) return ResultOnly(state.resultCode);
  const auto packet = ReadBlockPacket(command.data, 8, kBlockHeaderSize);
  if (!packet || !packet->checksumMatches) return ResultOnly(kMalformedEepromBlockResult);
  const auto id = static_cast<int32_t>(ReadBe32(command.data.data()));
  // Replaces any block with the same id, attribute included. The two header words can be read here
  // because an accepted packet has at least 16 bytes.
  state.eepromBlocks[id] = EepromBlock{static_cast<int32_t>(ReadBe32(command.data.data() + 4)),
                                       {packet->data.begin(), packet->data.end()}};
  return ResultOnly(0);
}

// A firmware part expects no reply; the printer only keeps what it received.
std::vector<uint8_t> FirmwarePartReceived(const SimCommand& command, PrinterState& state) {
  const auto packet = ReadBlockPacket(command.data, 4, kFirmwareHeaderSize);
  if (!packet) return {};
  // A part with a wrong checksum is kept too, with the mismatch recorded, whereas a part cut short
  // is dropped.
  state.firmwareParts.push_back(FirmwarePart{command.data[0], command.data[1], ReadBe32(command.data.data() + 8),
                                             {packet->data.begin(), packet->data.end()}, packet->checksumMatches});
  return {};
}

}  // namespace

// Adds up big-endian 32-bit words modulo 2^32, filling a short last word with zeros on the right.
// The bytes 01 02 03 04 05 give 0x01020304 + 0x05000000 = 0x06020304, and empty data gives 0.
uint32_t BlockChecksum(std::span<const uint8_t> bytes) {
  uint32_t sum = 0;
  for (size_t i = 0; i < bytes.size(); i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < bytes.size() ? bytes[i + k] : 0);
    sum += word;
  }
  return sum;
}

void RegisterBlockHandlers(CommandHandlers& handlers) {
  handlers.Register(kListBlocks, ListBlocks);
  handlers.Register(kLoadBlock, LoadBlock);
  handlers.Register(kStoreBlock, StoreBlock);
  handlers.Register(kFirmwarePart, FirmwarePartReceived);
}

}  // namespace printer_sim
