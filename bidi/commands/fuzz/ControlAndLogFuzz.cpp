// Fuzz target of the control-port reply reader (whole and to a sink), the printer-log packets
// and their assembler, and the parts-log header and collector. Every failure must be Error 1006;
// nothing may crash, and no reader may hand on more bytes than arrived.
//
// Input: byte 0 selects the reader (value % 4: control packet, control packet to a sink, log
// packets, parts log); the rest is what the printer sent. For the log packets and the parts log the
// rest is cut into pieces at every "|" byte: one reply command or one chunk each.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "commands/Command.h"
#include "commands/ControlPacket.h"
#include "commands/LogPacket.h"
#include "commands/PartsLog.h"
#include "communications/Error.h"

namespace {

template <class F>
void Expect1006(F&& f) {
  try {
    f();
  } catch (const ZubBidi::Error& e) {
    if (e.code() != 1006 || e.detail() != nullptr) std::abort();
  }
}

std::vector<std::span<const uint8_t>> Pieces(std::span<const uint8_t> bytes) {
  std::vector<std::span<const uint8_t>> pieces;
  size_t start = 0;
  for (size_t i = 0; i <= bytes.size(); ++i) {
    if (i == bytes.size() || bytes[i] == '|') {
      pieces.push_back(bytes.subspan(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

void FuzzControlPacket(std::span<const uint8_t> bytes) {
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  Expect1006([&] {
    const ZubBidi::ControlPacket packet = ZubBidi::ReadControlPacket(in);
    if (packet.payload.size() + 8 > bytes.size()) std::abort();
  });
}

void FuzzControlPacketToSink(std::span<const uint8_t> bytes) {
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  size_t handedOn = 0;
  Expect1006([&] {
    ZubBidi::ReadControlPacketToSink(in, [&](uint32_t, const uint8_t* data, size_t size) {
      if (data == nullptr && size != 0) std::abort();
      if (size > 1024) std::abort();
      handedOn += size;
    });
  });
  if (handedOn > bytes.size()) std::abort();
}

void FuzzLogPackets(std::span<const uint8_t> bytes) {
  size_t handedOn = 0;
  ZubBidi::LogPacketAssembler assembler([&](const uint8_t*, size_t size) {
    handedOn += size;
    return true;
  });
  Expect1006([&] {
    for (std::span<const uint8_t> piece : Pieces(bytes)) {
      ZubBidi::Command command;
      command.code = ZubBidi::kLogPacketCode;
      command.data.assign(piece.begin(), piece.end());
      const ZubBidi::LogPacket packet = ZubBidi::ParseLogPacket(ZubBidi::SequenceRef(command.data.data(), command.data.size()));
      if (packet.payload.size() > piece.size()) std::abort();
      assembler.Add(command);
    }
  });
  if (handedOn > bytes.size()) std::abort();
}

void FuzzPartsLog(std::span<const uint8_t> bytes) {
  Expect1006([&] {
    const ZubBidi::PartsLogHeader header = ZubBidi::ParsePartsLogHeader(bytes.data(), bytes.size());
    if (header.serial_number.size() > 12 || header.digits_18_code.size() > 18) std::abort();
  });
  size_t handedOn = 0;
  ZubBidi::PartsLogCollector collector(3, [&](const uint8_t* data, size_t size) {
    if (data != nullptr) handedOn += size;
    return false;
  });
  Expect1006([&] {
    for (std::span<const uint8_t> piece : Pieces(bytes)) {
      collector.Accept(3, piece.data(), piece.size());
      collector.Accept(3, nullptr, 0);
    }
  });
  if (handedOn > bytes.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      FuzzControlPacket(bytes);
      break;
    case 1:
      FuzzControlPacketToSink(bytes);
      break;
    case 2:
      FuzzLogPackets(bytes);
      break;
    default:
      FuzzPartsLog(bytes);
      break;
  }
  return 0;
}
