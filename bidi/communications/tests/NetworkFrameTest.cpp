/*
 * Checks that framing puts eight bytes before the payload: 0x40 0x40, two zero bytes and the
 * payload size as four big-endian bytes. The last test feeds such a frame to the reader and
 * expects the payload back.
 */
#include "communications/NetworkFrame.h"

#include <gtest/gtest.h>

#include "communications/BasicInputStream.h"
#include "communications/Error.h"
#include "communications/ReplyReaders.h"
#include "tests/support/FakeTransport.h"

namespace {

using namespace ZubBidi::fakes;

TEST(NetworkFrame, MakeNetworkFrameOfThreeBytes) {
  Bytes payload{0x01, 0x02, 0x03};
  EXPECT_EQ(ZubBidi::MakeNetworkFrame(payload), (Bytes{0x40, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x01, 0x02, 0x03}));
}

TEST(NetworkFrame, MakeNetworkFrameOfNothing) {
  EXPECT_EQ(ZubBidi::MakeNetworkFrame({}), (Bytes{0x40, 0x40, 0, 0, 0, 0, 0, 0}));
}

TEST(NetworkFrame, LengthIsBigEndian) {
  // 0x010203 is 66051 bytes, so the length bytes all differ and a swapped order shows.
  Bytes payload(0x010203, 0xAA);
  Bytes frame = ZubBidi::MakeNetworkFrame(payload);
  ASSERT_EQ(frame.size(), payload.size() + 8);
  EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 8), (Bytes{0x40, 0x40, 0, 0, 0x00, 0x01, 0x02, 0x03}));
}

TEST(NetworkFrame, RoundTripThroughTheReader) {
  Bytes payload{'p', 'a', 'y'};
  // One byte per read, so the header is pieced together over many reads.
  auto script = ScriptOf(ZubBidi::MakeNetworkFrame(payload), 1);
  FakeStream stream(script);
  ZubBidi::InputStream in(stream, 4);
  EXPECT_EQ(ZubBidi::ReadNetworkFramePayload(in), payload);
}

}  // namespace
