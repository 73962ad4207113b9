/*
 * Builds the binary frames that go with a print job, appending them to one growing byte list.
 * Callers run the public functions on the same list, and the order of the calls is the order of
 * the frames in the stream. A single helper writes each frame's head and pads its payload.
 */
#include "access/JobFrames.h"

#include "access/HostInformation.h"
#include "platform/ByteOrder.h"
#include "platform/TextConversion.h"

namespace printeraccess {
namespace {

constexpr size_t kHostInfoPayloadSize = 64;
constexpr size_t kOptionPayloadSize = 8;

// The head takes 8 bytes: two '#', the code and the payload length, both big-endian. The length
// field holds the unpadded size: a 5-byte payload is announced as 5 and followed by (4 - 1) % 4 =
// 3 zero bytes, while an 8-byte one gets none.
void AppendFrame(FrameList& frames, uint16_t code, const std::vector<uint8_t>& payload) {
  frames.push_back('#');
  frames.push_back('#');
  platform::AppendBe16(frames, code);
  platform::AppendBe32(frames, static_cast<uint32_t>(payload.size()));
  frames.insert(frames.end(), payload.begin(), payload.end());
  frames.resize(frames.size() + (4 - payload.size() % 4) % 4, 0);
}

void AppendLe16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

std::string WideToUtf8(std::u16string_view text) { return platform::Utf16ToUtf8Lossy(text); }

void AppendFileNameFrame(FrameList& frames, std::u16string_view path) {
  const std::string utf8 = WideToUtf8(path);
  const size_t slash = utf8.rfind('/');
  std::string_view name = slash == std::string::npos ? std::string_view(utf8) : std::string_view(utf8).substr(slash + 1);
  name = name.substr(0, kFrameFileNameLimit);
  AppendFrame(frames, kFileNameFrameCode, std::vector<uint8_t>(name.begin(), name.end()));
}

void AppendHostInfoFrame(FrameList& frames) {
  const HostFacts& facts = CurrentHostFacts();
  std::vector<uint8_t> payload;
  payload.reserve(kHostInfoPayloadSize);
  const auto os = facts.OsVersionBytes();
  payload.insert(payload.end(), os.begin(), os.end());
  const auto brand = facts.CpuBrand();
  payload.insert(payload.end(), brand.begin(), brand.end());
  for (uint16_t mebibytes : facts.MemoryMiB()) AppendLe16(payload, mebibytes);
  payload.push_back(1);
  // Brings the payload to its fixed size: a shorter one is filled with zeros, a longer one would
  // be cut.
  payload.resize(kHostInfoPayloadSize, 0);
  AppendFrame(frames, kHostInfoFrameCode, payload);
}

void AppendOptionFrame(FrameList& frames, uint8_t option) {
  // Zero stands for no option and leaves the list as it was.
  if (option == 0) return;
  std::vector<uint8_t> payload(kOptionPayloadSize, 0);
  payload[0] = option;
  AppendFrame(frames, kOptionFrameCode, payload);
}

}  // namespace printeraccess
