// The test doubles themselves: later tests rely on them playing scripts exactly.
#include "tests/support/FakeTransport.h"

#include <gtest/gtest.h>

#include "communications/TransportExceptions.h"

namespace {

using namespace ZubBidi::fakes;

// The buffer holds 4 bytes but the chunk limit is 2, so the five-byte step is played as 2, 2 and
// 1. The empty step is passed over: it must not return 0, because that would end the loop before
// the 6 arrives.
TEST(FakeStream, PlaysStepsCutToTheBufferAndTheChunkSize) {
  auto script = std::make_shared<FakeStreamScript>();
  script->reads = {Chunk({1, 2, 3, 4, 5}), Chunk({}), Chunk({6})};
  script->maxChunk = 2;
  FakeStream stream(script);
  std::vector<uint8_t> buffer(4);
  bool ok = false;
  std::vector<std::vector<uint8_t>> got;
  for (;;) {
    size_t n = stream.Read(buffer, &ok);
    if (n == 0) break;
    EXPECT_TRUE(ok);
    got.emplace_back(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
  }
  EXPECT_EQ(got, (std::vector<std::vector<uint8_t>>{{1, 2}, {3, 4}, {5}, {6}}));
  EXPECT_TRUE(ok);
  // Only the final read, the one that returned 0, went beyond the script.
  EXPECT_EQ(script->readsPastScript, 1u);
}

// A scripted error uses up its own step, so the read after the throw goes on with the next chunk
// instead of throwing again.
TEST(FakeStream, ThrowsScriptedErrorsInPlace) {
  auto script = std::make_shared<FakeStreamScript>();
  script->reads = {Chunk({7}), Fail(ZubBidi::communications::TimeoutException()), Chunk({8})};
  FakeStream stream(script);
  std::vector<uint8_t> buffer(4);
  bool ok = false;
  EXPECT_EQ(stream.Read(buffer, &ok), 1u);
  EXPECT_THROW(stream.Read(buffer, &ok), ZubBidi::communications::TimeoutException);
  EXPECT_EQ(stream.Read(buffer, &ok), 1u);
  EXPECT_EQ(buffer[0], 8);
}

// The write is recorded even though it reports failure. The inner scope ends the stream's life
// before the counter is checked; the script is shared and survives it.
TEST(FakeStream, RecordsWritesAndItsDestruction) {
  auto script = ScriptOf({});
  script->writeResult = false;
  {
    FakeStream stream(script);
    uint8_t bytes[] = {9, 8};
    EXPECT_FALSE(stream.Write(bytes, 2));
  }
  EXPECT_EQ(script->writes, (std::vector<Bytes>{{9, 8}}));
  EXPECT_EQ(script->destroyed, 1);
}

// Network and USB opens draw from one common list, so the USB open gets the second stream. The
// third open finds the list empty and throws.
TEST(FakeConnector, HandsOutItsStreamsInOrder) {
  auto state = std::make_shared<FakeConnectorState>();
  auto first = ScriptOf({1});
  auto second = ScriptOf({2});
  state->streams = {first, second};
  FakeConnector connector(state);
  auto a = connector.OpenNetworkStream(48000);
  auto b = connector.OpenUsbStream();
  EXPECT_THROW(connector.OpenUsbStream(), std::logic_error);
  EXPECT_EQ(state->networkOpenPorts, (std::vector<int32_t>{48000}));
  // The open that threw is counted as well, hence 2.
  EXPECT_EQ(state->usbOpens, 2);
  std::vector<uint8_t> buffer(1);
  bool ok = false;
  b->Read(buffer, &ok);
  EXPECT_EQ(buffer[0], 2);
}

// Each inner block drops its connector at once, so two were created and two destroyed by the end.
TEST(FakePrinter, MakesAConnectorPerCall) {
  auto state = std::make_shared<FakeConnectorState>();
  FakePrinter printer(state, std::string("P1"));
  ASSERT_TRUE(printer.GetName().has_value());
  EXPECT_EQ(*printer.GetName(), "P1");
  { auto c = printer.CreateConnector(); }
  { auto c = printer.CreateConnector(); }
  EXPECT_EQ(printer.connectorsCreated, 2);
  EXPECT_EQ(state->destroyed, 2);
}

// The message is a 32-byte head, one block and a 16-byte tail. The block takes 8 bytes before its
// data, the last four of them the data length 2, so two data bytes make 10. The number 5 passed in
// appears in both head and tail.
TEST(ReplyBuilders, MessageLayout) {
  Bytes message = ReplyMessageBytes(5, {{0x30, {1, 2}}});
  ASSERT_EQ(message.size(), 32u + 10u + 16u);
  EXPECT_EQ(Bytes(message.begin(), message.begin() + 12),
            (Bytes{0x1B, 0x7C, 0x31, 0x30, 0x40, 0x0C, 0x43, 0x00, 0x00, 0x00, 0x00, 0x05}));
  EXPECT_EQ(Bytes(message.begin() + 32, message.begin() + 42), (Bytes{0x23, 0x23, 0x00, 0x30, 0, 0, 0, 2, 1, 2}));
  EXPECT_EQ(Bytes(message.begin() + 42, message.end()),
            (Bytes{0x1B, 0x7C, 0x31, 0x30, 0x24, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0}));
}

}  // namespace
