/*
 * Checks how one log packet is parsed and how packets arriving in any order are put back in
 * sequence. Test packets are built byte by byte, fed to the assembler through Add, and recorded by
 * a sink that copies each payload it is given. The sink's return value matters, because false ends
 * the log early. The parser tests use the same builder with declared lengths that disagree with
 * the real ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/LogPacket.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

struct Packet {
  uint32_t sequence;
  bool last;
};

// Builds a 16-byte header followed by the payload. The declared length is separate from the
// payload so that a test can make the two disagree, and extra adds bytes behind the payload that
// the length does not cover.
Command MakePacket(uint32_t sequence, bool last, const std::string& payload, uint32_t declared,
                   size_t extra = 0) {
  Command command{kLogPacketCode, {}};
  AppendBE32(command.data, 0xABCD0000u + sequence);
  AppendBE32(command.data, sequence);
  AppendBE32(command.data, declared);
  command.data.push_back(last ? 1 : 0);
  // The three fields and the flag take 13 bytes; the last three header bytes get a nonzero filler,
  // which the parser has to tolerate.
  command.data.resize(16, 0xEE);
  command.data.insert(command.data.end(), payload.begin(), payload.end());
  command.data.resize(command.data.size() + extra, 0x77);
  return command;
}

// The payload names its own sequence number, so the strings seen by the sink show the order
// directly.
Command MakePacket(Packet p) {
  const std::string payload = "p" + std::to_string(p.sequence);
  return MakePacket(p.sequence, p.last, payload, static_cast<uint32_t>(payload.size()));
}

struct AssemblerCase {
  const char* name;
  std::vector<Packet> arrivals;
  int stopAfter;  // the sink returns false on this call (1-based); 0 never
  std::vector<std::string> seen;
  bool done;
};

class LogPacketAssemblerTest : public ::testing::TestWithParam<AssemblerCase> {};

TEST_P(LogPacketAssemblerTest, PassesPayloadsInSequenceOrder) {
  const AssemblerCase& c = GetParam();
  std::vector<std::string> seen;
  LogPacketAssembler assembler([&](const uint8_t* data, size_t size) {
    seen.emplace_back(reinterpret_cast<const char*>(data), size);
    // The size is at least 1 after the append, so a stopAfter of 0 never matches.
    return static_cast<int>(seen.size()) != c.stopAfter;
  });
  for (const Packet& p : c.arrivals) {
    assembler.Add(Command{0x30, std::vector<uint8_t>(3, 0)});  // other codes change nothing
    assembler.Add(MakePacket(p));
  }
  EXPECT_EQ(seen, c.seen);
  // Done covers both endings: the last packet was passed on, or the sink asked to stop.
  EXPECT_EQ(assembler.IsDone(), c.done);
}

// In TwoGaps, packets 1 and 3 have to wait: 1 can follow only after 0, and 3 only after 2. In Gap,
// number 1 never comes, so packet 2 is withheld and the log stays unfinished although its last
// packet arrived.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, LogPacketAssemblerTest,
    ::testing::Values(
        AssemblerCase{"InOrder", {{0, false}, {1, false}, {2, true}}, 0, {"p0", "p1", "p2"}, true},
        AssemblerCase{"LastFirst", {{2, true}, {0, false}, {1, false}}, 0, {"p0", "p1", "p2"}, true},
        AssemblerCase{"TwoGaps", {{1, false}, {3, true}, {0, false}, {2, false}}, 0, {"p0", "p1", "p2", "p3"}, true},
        AssemblerCase{"SinkStopsOnFirst", {{0, false}, {1, false}, {2, true}}, 1, {"p0"}, true},
        AssemblerCase{"Gap", {{0, false}, {2, true}}, 0, {"p0"}, false},
        AssemblerCase{"NoPackets", {}, 0, {}, false},
        // A repeat of a taken number, or of a held one, is dropped and does not stall the log.
        AssemblerCase{"RepeatOfTaken", {{0, false}, {0, false}, {1, true}}, 0, {"p0", "p1"}, true},
        AssemblerCase{"RepeatOfHeld", {{2, true}, {2, true}, {1, false}, {0, false}}, 0, {"p0", "p1", "p2"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseLogPacketTest, ChecksTheDeclaredLength) {
  // One byte short of the 16-byte header.
  EXPECT_THROW(ParseLogPacket(ViewOf(std::vector<uint8_t>(15, 0))), Error);
  try {
    ParseLogPacket(ViewOf(MakePacket(0, false, "abcd", 5).data));  // 20 bytes declaring 5
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), error_code::kUnexpectedReply);
  }
  // 0xFFFFFFF0 plus the 16 header bytes wraps to 0 in 32 bits, so a length check done by such a
  // sum would let this packet through.
  EXPECT_THROW(ParseLogPacket(ViewOf(MakePacket(0, false, std::string(16, 'x'), 0xFFFFFFF0u).data)), Error);

  const Command trailing = MakePacket(7, true, "abcde", 5, 3);  // 24 bytes declaring 5
  const LogPacket packet = ParseLogPacket(ViewOf(trailing.data));
  EXPECT_EQ(packet.id, 0xABCD0007u);
  EXPECT_EQ(packet.sequence, 7u);
  EXPECT_EQ(packet.last, 1);
  // The three filler bytes after the declared length are left out of the payload, and their
  // presence is no error.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(packet.payload.data()), packet.payload.size()), "abcde");
}

TEST(LogPacketAssemblerEdgeTest, EmptyPayloadReachesTheSinkWithLengthZero) {
  std::vector<size_t> sizes;
  LogPacketAssembler assembler([&](const uint8_t*, size_t size) {
    sizes.push_back(size);
    return true;
  });
  assembler.Add(MakePacket(0, true, "", 0));
  // An empty payload still causes one sink call, and its last flag still completes the log.
  EXPECT_EQ(sizes, std::vector<size_t>{0});
  EXPECT_TRUE(assembler.IsDone());
}

}  // namespace
}  // namespace ZubBidi
