// The reply readers, each case run with the stream delivering one byte per read, a few bytes per
// read and everything at once, through the iterator forms and the input-stream forms alike.
#include "communications/ReplyReaders.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <tuple>

#include "communications/BasicInputStream.h"
#include "communications/Error.h"
#include "communications/TransportExceptions.h"
#include "tests/support/FakeTransport.h"

namespace {

using namespace ZubBidi::fakes;
using ZubBidi::Command;
using ZubBidi::Reply;

// As a chunk size this sets no limit of its own; a read is then bounded only by the input stream's
// buffer and the bytes left.
constexpr size_t kWhole = std::numeric_limits<size_t>::max();

struct Delivery {
  size_t chunk;       // most bytes per Stream::Read
  size_t bufferSize;  // the input stream's buffer
  bool iterators;     // iterator forms, else input-stream forms
};

// GoogleTest finds this function by argument lookup and uses it to print the parameter of a
// failing test.
void PrintTo(const Delivery& d, std::ostream* os) {
  *os << "{chunk " << d.chunk << ", buffer " << d.bufferSize << (d.iterators ? ", iterators}" : ", stream}");
}

// Test names must be unique and made of letters, digits and underscores. Delivery{7, 512, false}
// becomes StreamChunk7Buffer512, and kWhole is written as a word, not as a long number.
std::string DeliveryName(const ::testing::TestParamInfo<Delivery>& info) {
  const Delivery& d = info.param;
  return std::string(d.iterators ? "Iterators" : "Stream") + "Chunk" +
         (d.chunk == kWhole ? std::string("Whole") : std::to_string(d.chunk)) + "Buffer" +
         std::to_string(d.bufferSize);
}

// One recorded call of a sink. The null flag is kept apart from the data because an empty chunk
// and the end of a command both have size zero and differ only in the pointer.
struct SinkCall {
  uint32_t code;
  bool null;
  Bytes data;
  friend bool operator==(const SinkCall&, const SinkCall&) = default;
};

// Runs every test body once per Delivery. Play sets up a script, a stream over it and an input
// stream over that; the Read helpers then choose the iterator or the stream form, so the tests
// need not know which is used. The input stream lives on between helper calls, which lets a test
// read several messages from one Play, while a new Play starts from fresh bytes.
class ReplyReaders : public ::testing::TestWithParam<Delivery> {
 protected:
  // Plays `bytes`; after them the stream throws a time-out, so a reader that looks past the end
  // of what it needs fails the test.
  void Play(Bytes bytes, bool timeoutAtEnd = true) {
    script_ = ScriptOf(std::move(bytes), GetParam().chunk);
    if (timeoutAtEnd) {
      script_->errorAtEnd = std::make_exception_ptr(ZubBidi::communications::TimeoutException("network timeout"));
    }
    // The stream has to exist before the input stream, which is built on it.
    stream_ = std::make_unique<FakeStream>(script_);
    input_ = std::make_unique<ZubBidi::InputStream>(*stream_, GetParam().bufferSize);
  }

  // Makes a new iterator for each read. Bytes already buffered but not yet used stay in the input
  // stream, so the next iterator goes on where the last reader stopped. The readers take an empty
  // iterator, written {}, as the end.
  ZubBidi::ReplyInputIterator Begin() { return ZubBidi::ReplyInputIterator(*input_); }

  Reply ReadUsb() {
    Reply reply;
    if (GetParam().iterators) {
      auto pos = Begin();
      ZubBidi::ReadReplyFromUsb(pos, {}, reply);
    } else {
      ZubBidi::ReadReplyFromUsb(*input_, reply);
    }
    return reply;
  }

  // Returns the transaction id of the message read. The iterator form delivers it through a
  // pointer and the stream form as its result; this helper hides the difference. The counter
  // belongs to the caller and grows by one for each command delivered.
  uint32_t ReadUsbStreaming(uint32_t expected, std::vector<Command>& got, size_t& counter) {
    auto callback = [&](const Command& c) { got.push_back(c); };
    if (GetParam().iterators) {
      auto pos = Begin();
      uint32_t id = 0;
      ZubBidi::ReadReplyFromUsbStreaming(pos, {}, expected, callback, counter, &id);
      return id;
    }
    return ZubBidi::ReadReplyFromUsbStreaming(*input_, expected, callback, counter);
  }

  // Copies each chunk during the call, so the record does not depend on how long the reader keeps
  // its memory. A null pointer is noted in the flag and never read from.
  void ReadUsbToSink(uint32_t expected, std::vector<SinkCall>& calls, size_t& counter) {
    auto sink = [&](uint32_t code, const uint8_t* data, size_t size) {
      calls.push_back({code, data == nullptr, data ? Bytes(data, data + size) : Bytes{}});
    };
    if (GetParam().iterators) {
      auto pos = Begin();
      ZubBidi::ReadReplyFromUsbToSink(pos, {}, expected, sink, counter);
    } else {
      ZubBidi::ReadReplyFromUsbToSink(*input_, expected, sink, counter);
    }
  }

  Bytes ReadPayload() {
    if (GetParam().iterators) {
      auto pos = Begin();
      return ZubBidi::ReadNetworkFramePayload(pos, {});
    }
    return ZubBidi::ReadNetworkFramePayload(*input_);
  }

  // The network forms return the number of commands delivered, where the USB forms raise a
  // counter.
  size_t ReadNetworkStreaming(uint32_t expected, std::vector<Command>& got) {
    auto callback = [&](const Command& c) { got.push_back(c); };
    if (GetParam().iterators) {
      auto pos = Begin();
      return ZubBidi::ReadReplyFromNetworkStreaming(pos, {}, expected, callback);
    }
    return ZubBidi::ReadReplyFromNetworkStreaming(*input_, expected, callback);
  }

  size_t ReadNetworkToSink(uint32_t expected, std::vector<SinkCall>& calls) {
    auto sink = [&](uint32_t code, const uint8_t* data, size_t size) {
      calls.push_back({code, data == nullptr, data ? Bytes(data, data + size) : Bytes{}});
    };
    if (GetParam().iterators) {
      auto pos = Begin();
      return ZubBidi::ReadReplyFromNetworkToSink(pos, {}, expected, sink);
    }
    return ZubBidi::ReadReplyFromNetworkToSink(*input_, expected, sink);
  }

  template <class F>
  void ExpectError1006(F&& f) {
    // Accepts only code 1006 without detail text, so an Error with another code fails the test
    // too.
    try {
      f();
      ADD_FAILURE() << "no error";
    } catch (const ZubBidi::Error& e) {
      EXPECT_EQ(e.code(), 1006);
      EXPECT_EQ(e.detail(), nullptr);
    }
  }

  // Members are destroyed in reverse order, so the input stream goes before the stream it reads
  // from.
  std::shared_ptr<FakeStreamScript> script_;
  std::unique_ptr<FakeStream> stream_;
  std::unique_ptr<ZubBidi::InputStream> input_;
};

Bytes Junk(std::initializer_list<uint8_t> bytes) { return Bytes(bytes); }

TEST_P(ReplyReaders, WholeMessageFieldsAndCommands) {
  Bytes message = ReplyMessageBytes(0x01020304, {{0x30, Bytes(16, 0)}, {0x34, {0, 0, 1, 2}}});
  message[32 - 27 + 0] = 0x0C;
  Play(message);
  Reply reply = ReadUsb();
  EXPECT_EQ(reply.header_code, 0x430C);
  EXPECT_EQ(reply.transaction_id, 0x01020304u);
  ASSERT_EQ(reply.commands.size(), 2u);
  EXPECT_EQ(reply.commands[0], (Command{0x30, Bytes(16, 0)}));
  EXPECT_EQ(reply.commands[1], (Command{0x34, {0, 0, 1, 2}}));
  // The id is sent twice, in the header and in the end block, and each copy is stored in its own
  // field.
  EXPECT_EQ(reply.trailer_code, 0);
  EXPECT_EQ(reply.trailer_transaction_id, 0x01020304u);
  // The reader must stop at the last byte of the end block; on a live connection, asking for one
  // more would block until the time-out.
  EXPECT_EQ(script_->readsPastScript, 0u);
}

TEST_P(ReplyReaders, PartialMarkerBeforeTheRealOne) {
  // The junk breaks off after 1B 7C 31, so the search has to give up a match that is already three
  // bytes long and begin again.
  Play(Concat({Junk({'x', 0x40, 0x1B, 0x7C, 0x31}), ReplyMessageBytes(7, {{0x57, {1, 2, 3, 4}}})}));
  Reply reply = ReadUsb();
  EXPECT_EQ(reply.transaction_id, 7u);
  ASSERT_EQ(reply.commands.size(), 1u);
  EXPECT_EQ(reply.commands[0].code, 0x57);
}

TEST_P(ReplyReaders, EscapeRightAfterAPartialMarkerStartsTheMarker) {
  // A byte that breaks a match may itself begin the marker. After 1B 7C the next 1B has to count
  // as a new first byte, and so does the one after it. A search that dropped each mismatching byte
  // would also drop the message's own 1B and miss the marker.
  Play(Concat({Junk({0x1B, 0x7C, 0x1B, 0x1B}), ReplyMessageBytes(9, {})}));
  EXPECT_EQ(ReadUsb().transaction_id, 9u);
}

TEST_P(ReplyReaders, BadSecondHashIs1006) {
  Bytes message = ReplyMessageBytes(1, {{0x30, Bytes(8, 0)}});
  // The header takes 32 bytes, so the first frame begins at index 32 and its second 0x23 is at 33.
  message[33] = 0x24;
  Play(message);
  ExpectError1006([&] { ReadUsb(); });
}

TEST_P(ReplyReaders, ZeroLengthFrameGivesEmptyData) {
  Play(ReplyMessageBytes(1, {{0x06, {}}}));
  Reply reply = ReadUsb();
  ASSERT_EQ(reply.commands.size(), 1u);
  EXPECT_EQ(reply.commands[0], (Command{0x06, {}}));
}

TEST_P(ReplyReaders, ZeroLengthFrameToSink) {
  Play(ReplyMessageBytes(1, {{0x06, {}}}));
  std::vector<SinkCall> calls;
  size_t counter = 0;
  ReadUsbToSink(1, calls, counter);
  // Even an empty frame makes two calls: a chunk of size zero with a valid pointer, then the null
  // pointer that ends the command.
  EXPECT_EQ(calls, (std::vector<SinkCall>{{0x06, false, {}}, {0x06, true, {}}}));
  EXPECT_EQ(counter, 1u);
}

// A chunk shorter than 1024 bytes closes the data. As 2048 is an exact multiple, the two full
// chunks are followed by an empty one, and only then comes the null call.
TEST_P(ReplyReaders, FrameOf2048BytesReachesTheSinkAs1024And1024And0) {
  Bytes data(2048);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  Play(ReplyMessageBytes(3, {{0x61, data}}));
  std::vector<SinkCall> calls;
  size_t counter = 0;
  ReadUsbToSink(3, calls, counter);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0], (SinkCall{0x61, false, Bytes(data.begin(), data.begin() + 1024)}));
  EXPECT_EQ(calls[1], (SinkCall{0x61, false, Bytes(data.begin() + 1024, data.end())}));
  EXPECT_EQ(calls[2], (SinkCall{0x61, false, {}}));
  EXPECT_EQ(calls[3], (SinkCall{0x61, true, {}}));
  EXPECT_EQ(counter, 1u);
}

TEST_P(ReplyReaders, SinkChunksHoldTheRemainderLast) {
  // 2500 is 1024 + 1024 + 452. The last chunk is already short, so no empty one follows it.
  Bytes data(2500, 0x5A);
  Play(ReplyMessageBytes(3, {{0x61, data}, {0x62, {1}}}));
  std::vector<SinkCall> calls;
  size_t counter = 0;
  ReadUsbToSink(3, calls, counter);
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].data.size(), 1024u);
  EXPECT_EQ(calls[1].data.size(), 1024u);
  EXPECT_EQ(calls[2].data.size(), 452u);
  EXPECT_TRUE(calls[3].null);
  EXPECT_EQ(calls[4], (SinkCall{0x62, false, {1}}));
  EXPECT_EQ(calls[5], (SinkCall{0x62, true, {}}));
  // The counter counts commands, not sink calls: two here, against six calls.
  EXPECT_EQ(counter, 2u);
}

TEST_P(ReplyReaders, ForeignTransactionIsReadAndDroppedByTheStreamingReader) {
  Bytes foreign = ReplyMessageBytes(99, {{0x30, Bytes(16, 1)}, {0x57, Bytes(40, 2)}});
  Bytes own = ReplyMessageBytes(5, {{0x57, Bytes(4, 3)}});
  Play(Concat({foreign, own}));
  std::vector<Command> got;
  size_t counter = 0;
  // The result is the foreign id 99, which tells the caller to read on for its own reply; the
  // counter stays at zero.
  EXPECT_EQ(ReadUsbStreaming(5, got, counter), 99u);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(counter, 0u);
  // The next message is read from the byte after the foreign message's end block.
  EXPECT_EQ(ReadUsbStreaming(5, got, counter), 5u);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], (Command{0x57, Bytes(4, 3)}));
  EXPECT_EQ(counter, 1u);
}

TEST_P(ReplyReaders, ForeignTransactionIsDroppedByTheSinkReader) {
  // 3000 bytes would fill several chunks, so this also checks that the sink sees nothing while a
  // foreign message is still passing through.
  Play(Concat({ReplyMessageBytes(99, {{0x61, Bytes(3000, 1)}}), ReplyMessageBytes(5, {{0x61, {4}}})}));
  std::vector<SinkCall> calls;
  size_t counter = 0;
  ReadUsbToSink(5, calls, counter);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(counter, 0u);
  ReadUsbToSink(5, calls, counter);
  EXPECT_EQ(calls, (std::vector<SinkCall>{{0x61, false, {4}}, {0x61, true, {}}}));
  EXPECT_EQ(counter, 1u);
}

TEST_P(ReplyReaders, StreamingCallbackSeesEachCommandAsItsFrameCompletes) {
  Bytes message = ReplyMessageBytes(5, {{0x01, {1}}, {0x02, {2}}});
  Play(message);
  std::vector<Command> got;
  size_t counter = 0;
  size_t bytesReadAtFirstCallback = 0;
  auto callback = [&](const Command& c) {
    // The offset counts message bytes only while the script is in its first step. Once that step
    // is used up the whole message has been read, so its size is taken.
    if (got.empty()) bytesReadAtFirstCallback = script_->step == 0 ? script_->offset : message.size();
    got.push_back(c);
  };
  if (GetParam().iterators) {
    auto pos = Begin();
    ZubBidi::ReadReplyFromUsbStreaming(pos, {}, 5, callback, counter);
  } else {
    ZubBidi::ReadReplyFromUsbStreaming(*input_, 5, callback, counter);
  }
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(counter, 2u);
  // Only this delivery gives an exact count, because a larger chunk or buffer reads ahead of the
  // frame being parsed. The 9 bytes are two hashes, two of code, four of length and one of data.
  if (GetParam().chunk == 1 && GetParam().bufferSize == 1) {
    // The callback runs once the header and the first frame (9 bytes) have arrived, before any
    // byte of the second frame is read.
    EXPECT_EQ(bytesReadAtFirstCallback, 32u + 9u);
  }
}

TEST_P(ReplyReaders, NulPaddingIsSkipped) {
  // The 5 asks for zero bytes as padding in the message. They belong to no frame, and the reader
  // has to pass over them to find the next frame or the end block.
  Play(ReplyMessageBytes(2, {{0x10, {1, 2}}, {0x11, {}}}, 5));
  Reply reply = ReadUsb();
  ASSERT_EQ(reply.commands.size(), 2u);
  EXPECT_EQ(reply.commands[1].code, 0x11);
}

TEST_P(ReplyReaders, EndBlockOf15BytesIs1006) {
  Bytes message = ReplyMessageBytes(2, {{0x10, {1}}});
  message.pop_back();
  // The script must end as a plain end of stream here; with the time-out at the end, that
  // exception would come out in place of 1006.
  Play(message, false);
  ExpectError1006([&] { ReadUsb(); });
}

TEST_P(ReplyReaders, WrongEndMarkerIs1006) {
  Bytes message = ReplyMessageBytes(2, {});
  // The end block is the last 16 bytes, so this changes its fifth byte, which is part of the end
  // marker.
  message[message.size() - 12] = 0x40;
  Play(message);
  ExpectError1006([&] { ReadUsb(); });
}

TEST_P(ReplyReaders, TruncationsAre1006) {
  // The header fills bytes 0 to 31 and the frame bytes 32 to 47: hashes at 32, code at 34, length
  // at 36, data at 40. The end block begins at 48. Keeping 35 bytes therefore leaves one of the
  // two code bytes, and keeping 48 leaves a whole frame with nothing after it.
  Bytes message = ReplyMessageBytes(2, {{0x10, {1, 2, 3, 4, 5, 6, 7, 8}}});
  // Cut inside the header, after "#", inside the code, inside the length, right after the length,
  // inside the data, before the end block.
  for (size_t keep : {0u, 4u, 20u, 33u, 35u, 38u, 40u, 44u, 48u}) {
    SCOPED_TRACE(keep);
    Play(Bytes(message.begin(), message.begin() + keep), false);
    ExpectError1006([&] { ReadUsb(); });
  }
}

TEST_P(ReplyReaders, ALengthFromTheWireAllocatesNothingBeforeItsBytes) {
  Bytes message = ReplyHeaderBytes(2);
  // The frame claims 0xFFFFFFF0 bytes, almost 4 GiB, and brings three. Memory has to grow with the
  // bytes that arrive and not with the claimed length.
  Bytes frame{0x23, 0x23, 0x00, 0x10, 0xFF, 0xFF, 0xFF, 0xF0, 1, 2, 3};
  Play(Concat({message, frame}), false);
  ExpectError1006([&] { ReadUsb(); });
  Play(Concat({message, frame}), false);
  std::vector<SinkCall> calls;
  size_t counter = 0;
  ExpectError1006([&] { ReadUsbToSink(2, calls, counter); });
  // The three bytes that did arrive are not passed on: a chunk reaches the sink only when it is
  // full or the frame's data is complete.
  EXPECT_TRUE(calls.empty());
}

TEST_P(ReplyReaders, StreamExceptionsPassThrough) {
  Bytes message = ReplyMessageBytes(2, {{0x10, {1}}});
  // The cut falls inside the header, as in one of the truncations above, but the script now ends
  // in a time-out. The reader must let that exception through and not turn it into 1006.
  Play(Bytes(message.begin(), message.begin() + 20));
  EXPECT_THROW(ReadUsb(), ZubBidi::communications::TimeoutException);
}

TEST_P(ReplyReaders, NetworkFramePayload) {
  // Two bytes before the marker are skipped, and the two after it are not part of the length,
  // which is 2.
  Play({0x78, 0x78, 0x40, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x61, 0x62});
  EXPECT_EQ(ReadPayload(), (Bytes{0x61, 0x62}));
  EXPECT_EQ(script_->readsPastScript, 0u);
}

TEST_P(ReplyReaders, NetworkFrameStartsAtTheSecondOfTwoConsecutiveMarkers) {
  // A lone 0x40 followed by another byte does not start a frame. The bytes AB CD after the marker
  // are ignored, and a 0x40 inside the payload is plain data.
  Play({0x40, 0x78, 0x40, 0x40, 0xAB, 0xCD, 0x00, 0x00, 0x00, 0x01, 0x40});
  EXPECT_EQ(ReadPayload(), (Bytes{0x40}));
}

TEST_P(ReplyReaders, NetworkFrameErrors) {
  // The first input never has two 0x40 in a row; the second claims five bytes and brings four.
  Play({0x40, 0x78, 0x40}, false);
  ExpectError1006([&] { ReadPayload(); });
  Play({0x40, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 1, 2, 3, 4}, false);
  ExpectError1006([&] { ReadPayload(); });
  // A length claiming far more than arrives allocates nothing for it first.
  Play({0x40, 0x40, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}, false);
  ExpectError1006([&] { ReadPayload(); });
}

TEST_P(ReplyReaders, NetworkFrameHeaderCutShortReadsZeroLength) {
  // Unlike missing payload bytes, a header cut off after the marker raises no error: the length
  // counts as zero and the payload is empty.
  Play({0x40, 0x40, 0x00}, false);
  EXPECT_EQ(ReadPayload(), Bytes{});
}

TEST_P(ReplyReaders, NetworkStreamingReaderIgnoresTheFrameLength) {
  Bytes message = ReplyMessageBytes(8, {{0x57, {1, 2, 3, 4}}, {0x30, Bytes(16, 0)}});
  Bytes frame = NetworkFrameBytes(message);
  frame[7] = 3;  // a length that does not bound the message
  // The stray 0x40 pairs with the first 0x40 of the frame, so the frame marker is met one byte
  // early. This does no harm, because the message is then found by its own start marker and not by
  // its distance from the frame header.
  Play(Concat({Junk({0x00, 0x40}), frame}));
  std::vector<Command> got;
  EXPECT_EQ(ReadNetworkStreaming(8, got), 2u);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].code, 0x30);
  EXPECT_EQ(script_->readsPastScript, 0u);
}

TEST_P(ReplyReaders, NetworkStreamingReaderDropsForeignMessages) {
  Play(NetworkFrameBytes(ReplyMessageBytes(1, {{0x57, {1}}})));
  std::vector<Command> got;
  // No id is returned by this form, so a foreign message looks to the caller like a count of zero.
  EXPECT_EQ(ReadNetworkStreaming(2, got), 0u);
  EXPECT_TRUE(got.empty());
}

TEST_P(ReplyReaders, NetworkSinkReaderCountsFrames) {
  Play(NetworkFrameBytes(ReplyMessageBytes(4, {{0x61, Bytes(1024, 9)}, {0x61, {}}})));
  std::vector<SinkCall> calls;
  EXPECT_EQ(ReadNetworkToSink(4, calls), 2u);
  // The first frame makes three calls, since 1024 bytes fill a chunk exactly and an empty one
  // follows; the empty frame makes two.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].data.size(), 1024u);
  EXPECT_EQ(calls[1], (SinkCall{0x61, false, {}}));
  EXPECT_EQ(calls[2], (SinkCall{0x61, true, {}}));
  EXPECT_EQ(calls[3], (SinkCall{0x61, false, {}}));
  EXPECT_EQ(calls[4], (SinkCall{0x61, true, {}}));
}

TEST_P(ReplyReaders, NetworkReadersFailWhenNoFrameArrives) {
  // A message without the 0x40 0x40 header is complete for the USB readers, but the network
  // readers must not accept it.
  Play(ReplyMessageBytes(4, {}), false);
  std::vector<Command> got;
  ExpectError1006([&] { ReadNetworkStreaming(4, got); });
  Play({}, false);
  std::vector<SinkCall> calls;
  ExpectError1006([&] { ReadNetworkToSink(4, calls); });
}

TEST_P(ReplyReaders, ConsecutiveMessagesAreReadFromWhereThePreviousStopped) {
  // With a large buffer both messages are fetched in one read, so this also checks that bytes read
  // ahead are not lost between calls. The three junk bytes are passed over in the search for the
  // second start marker.
  Play(Concat({ReplyMessageBytes(1, {{0x01, {1}}}), Junk({0, 0, 0xFF}), ReplyMessageBytes(2, {{0x02, {2}}})}));
  EXPECT_EQ(ReadUsb().transaction_id, 1u);
  Reply second = ReadUsb();
  EXPECT_EQ(second.transaction_id, 2u);
  EXPECT_EQ(second.commands[0].code, 0x02);
  EXPECT_EQ(script_->readsPastScript, 0u);
}

// The seven deliveries include the extremes: a buffer of one byte, which rules out reading ahead,
// a three-byte buffer that splits every field longer than that, and one of 1 MiB that holds any
// message used here.
INSTANTIATE_TEST_SUITE_P(Deliveries, ReplyReaders,
                         ::testing::Values(Delivery{1, 1, true}, Delivery{1, 1, false}, Delivery{1, 512, true},
                                           Delivery{7, 512, false}, Delivery{kWhole, 512, true},
                                           Delivery{kWhole, 0x100000, false}, Delivery{kWhole, 3, false}),
                         DeliveryName);

// The buffer forms of the readers' steps.
TEST(ReplyBufferSteps, ParseOneMessageStepByStep) {
  // Two junk bytes come before the message and one byte after it; the last check expects that one
  // to be left.
  Bytes bytes = Concat({Junk({9, 9}), ReplyMessageBytes(6, {{0x10, {1, 2}}, {0x11, {}}}, 2), Junk({0x77})});
  // Each step takes the span by reference and moves its start past what it used, so the steps have
  // to run in message order.
  std::span<const uint8_t> in(bytes);
  Reply reply;
  ZubBidi::reply_buffer::FindStartMarkerAndReadHeader(in, reply);
  EXPECT_EQ(reply.transaction_id, 6u);
  EXPECT_EQ(reply.header_code, 0x430C);
  std::vector<Command> commands;
  Command command;
  ZubBidi::reply_buffer::SkipZeroBytes(in);
  // The result is false once the end block is reached, and the span is left there for
  // ReadEndBlock. Zero bytes are skipped before each try, as padding may stand in front of a frame
  // or the end block.
  while (ZubBidi::reply_buffer::ReadCommandFrame(in, command)) {
    commands.push_back(command);
    ZubBidi::reply_buffer::SkipZeroBytes(in);
  }
  EXPECT_EQ(commands, (std::vector<Command>{{0x10, {1, 2}}, {0x11, {}}}));
  ZubBidi::reply_buffer::ReadEndBlock(in, reply);
  EXPECT_EQ(reply.trailer_transaction_id, 6u);
  EXPECT_EQ(in.size(), 1u);
}

TEST(ReplyBufferSteps, Errors) {
  Bytes header = ReplyHeaderBytes(1);
  std::span<const uint8_t> shortHeader(header.data(), 20);
  Reply reply;
  EXPECT_THROW(ZubBidi::reply_buffer::FindStartMarkerAndReadHeader(shortHeader, reply), ZubBidi::Error);
  Bytes badFrame{0x23, 0x24};
  std::span<const uint8_t> frameIn(badFrame);
  Command command;
  EXPECT_THROW(ZubBidi::reply_buffer::ReadCommandFrame(frameIn, command), ZubBidi::Error);
  Bytes trailer = ReplyTrailerBytes(1);
  // One byte less than the 16 of a whole end block.
  std::span<const uint8_t> trailerIn(trailer.data(), 15);
  EXPECT_THROW(ZubBidi::reply_buffer::ReadEndBlock(trailerIn, reply), ZubBidi::Error);
  Bytes frame = NetworkFrameBytes({1, 2, 3});
  std::span<const uint8_t> frameBytes(frame);
  EXPECT_EQ(ZubBidi::reply_buffer::ExtractNetworkFramePayload(frameBytes), (Bytes{1, 2, 3}));
  // The call removes the whole frame from the span, so the second call finds nothing and throws;
  // it does not return an empty payload.
  EXPECT_TRUE(frameBytes.empty());
  EXPECT_THROW(ZubBidi::reply_buffer::ExtractNetworkFramePayload(frameBytes), ZubBidi::Error);
}

TEST(ReadAllBytes, ReadsToTheEnd) {
  Bytes bytes(10000);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
  // 10000 bytes at 333 per read make 30 full reads and a last one of 10, so the end does not fall
  // on a chunk boundary.
  auto script = ScriptOf(bytes, 333);
  FakeStream stream(script);
  ZubBidi::InputStream in(stream, 512);
  EXPECT_EQ(ZubBidi::ReadAllBytes(in), bytes);
}

}  // namespace
