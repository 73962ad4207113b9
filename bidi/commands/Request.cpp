/*
 * Builds requests and turns them into the byte stream for the printer. MakeRequest sets the
 * identifiers, AppendCommand adds frames in sending order, and Serialize joins the parts without
 * changing the request, so it can be repeated with another framing.
 */
#include "commands/Request.h"

#include <algorithm>

#include "platform/ByteOrder.h"

namespace ZubBidi {

std::vector<uint8_t> Request::SerializeHeader() const {
  std::vector<uint8_t> out(kRequestHeaderSize, 0);
  std::copy(std::begin(kStartMarker), std::end(kStartMarker), out.begin());
  // The header code goes low byte first, so 0x430C becomes 0C 43, while the identifier at bytes
  // 8-11 is big-endian.
  out[5] = static_cast<uint8_t>(header_code);
  out[6] = static_cast<uint8_t>(header_code >> 8);
  platform::StoreBe32(out.data() + 8, transaction_id);
  return out;
}

std::vector<uint8_t> Request::SerializeTrailer() const {
  std::vector<uint8_t> out(kRequestTrailerSize, 0);
  std::copy(std::begin(kEndMarker), std::end(kEndMarker), out.begin());
  out[5] = trailer_code;
  platform::StoreBe32(out.data() + 8, trailer_transaction_id);
  return out;
}

std::vector<uint8_t> Request::Serialize() const { return Serialize(kCanonicalSerialization); }

std::vector<uint8_t> Request::Serialize(const SerializationParams& params) const {
  // The padding divides by the block size, so 0 has to be replaced first.
  const size_t block = params.block_size != 0 ? params.block_size : kRequestBlockSize;
  std::vector<uint8_t> out;
  out.reserve(params.initial_capacity);
  out.resize(kRequestLeadSize, 0);
  auto header = SerializeHeader();
  out.insert(out.end(), header.begin(), header.end());
  for (const auto& entry : commands) entry.command.SerializeTo(out);
  auto trailer = SerializeTrailer();
  out.insert(out.end(), trailer.begin(), trailer.end());
  // A length that is already a multiple of the block gets a further full block.
  auto pad = [&] { out.resize(out.size() + (block - out.size() % block), 0); };
  // A request without commands is 2432 + 32 + 16 = 2480 bytes. By default the run makes it 4528
  // and 5712 bytes of padding bring it to 10240; with the padding first it is 10240 and then
  // 12288, no longer a whole number of blocks.
  if (!params.zeros_before_padding) pad();
  out.resize(out.size() + params.trailing_zero_run, 0);
  if (params.zeros_before_padding) pad();
  return out;
}

size_t Request::CountExpectedReplies() const {
  return static_cast<size_t>(
      std::count_if(commands.begin(), commands.end(), [](const RequestCommand& c) { return c.reply_expected; }));
}

Request MakeRequest(uint32_t transactionId) {
  Request request;
  request.transaction_id = transactionId;
  request.trailer_transaction_id = transactionId;
  return request;
}

void AppendCommand(Request& request, uint16_t code, std::vector<uint8_t> data, bool replyExpected) {
  // Only short data is extended; longer data keeps its length.
  if (data.size() < kMinimumCommandData) data.resize(kMinimumCommandData, 0);
  request.commands.push_back(RequestCommand{Command{code, std::move(data)}, replyExpected});
}

}  // namespace ZubBidi
