// A printer that hands out its reply a byte now and then ends the call with the time-out, while a
// large log that keeps coming at a modest rate arrives whole, on both TCP ports. The simulator
// paces its replies on the real clock; the read time-outs are shortened, and each case is chosen
// so that its outcome does not hang on how the threads are scheduled: a byte every quarter of the
// time-out can never make the kilobyte of progress that would start the time-out anew, and a
// piece far above a kilobyte every quarter of it leaves the reader most of a time-out to spare.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../../tests/support/ErrorOf.h"
#include "BidiOnSimulator.h"
#include "commands/NetworkControl.h"
#include "communications/ReadProgressDeadline.h"
#include "communications/TransportExceptions.h"
#include "platform/Clock.h"
#include "status/PrinterTime.h"

namespace ZubBidi {
namespace {

using Bytes = std::vector<uint8_t>;
using namespace std::chrono_literals;

// The read time-out of both TCP ports before tests shorten it.
constexpr std::chrono::milliseconds kNetworkReadTimeout = 10s;
constexpr size_t kLogSize = 4 * 1024 * 1024;
constexpr size_t kStatusRecordSize = 4 * 1024;

Bytes Pattern(size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i % 251);
  return bytes;
}

enum class Port { Request, Control };

void PrintTo(Port port, std::ostream* os) { *os << (port == Port::Request ? "RequestPort" : "ControlPort"); }

class TricklingReply : public testing::BidiOnSimulator, public ::testing::WithParamInterface<Port> {
 protected:
  // The printer's status record: the request port's reply to the realtime-status command, the
  // control port's to code 7. A result code of 0 leads it.
  void SetStatusRecord(const Bytes& record) {
    simulator_.Update([&](printer_sim::PrinterState& s) {
      s.presetReplies[0x87] = record;
      s.controlPayloads[7] = record;
    });
  }

  Bytes FetchStatusRecord() const {
    return GetParam() == Port::Request ? bidi_.FetchRealtimeStatusRaw()
                                       : NetworkControl::FetchRealtimeStatusRaw(*printer_);
  }

  // The parts log's body as the sink receives it.
  Bytes FetchPartsLog() const {
    Bytes received;
    const PartsLogSink sink = [&](const uint8_t* data, size_t size) {
      if (data != nullptr) received.insert(received.end(), data, data + size);
      return true;
    };
    const auto start = kPrinterEpoch + std::chrono::hours(24);
    if (GetParam() == Port::Request) {
      bidi_.FetchPartsLog(start, static_cast<uint32_t>(kLogSize), sink);
    } else {
      NetworkControl(*printer_).FetchPartsLog(start, static_cast<uint32_t>(kLogSize), sink);
    }
    return received;
  }

  // Whether `call` ended with the port's time-out: Error 1005 on the request port, the transport's
  // TimeoutException on the control port, whose fetches pass it on.
  static bool EndsWithTimeout(const std::function<void()>& call) {
    try {
      call();
    } catch (const Error& error) {
      return error.code() == error_code::kTimeout;
    } catch (const communications::TimeoutException&) {
      return true;
    }
    return false;
  }
};

TEST_P(TricklingReply, ByteByByteEndsTheStatusCallWithTheTimeout) {
  ShortenTimeouts();
  const std::chrono::milliseconds timeout = platform::ScaledTimeout(kNetworkReadTimeout);
  Bytes record = Pattern(kStatusRecordSize);
  record[0] = record[1] = record[2] = record[3] = 0;
  SetStatusRecord(record);
  simulator_.SetReplyPacing({.bytesPerStep = 1, .interval = timeout / 4});

  EXPECT_TRUE(EndsWithTimeout([&] { FetchStatusRecord(); }));
  simulator_.Stop();
  // The call gave up long before the printer had sent a kilobyte, let alone the whole record.
  EXPECT_LT(simulator_.LastPacedReplyBytes(), communications::kReadProgressBytes);
}

TEST_P(TricklingReply, LargeLogAtASteadyRateArrivesWhole) {
  // A time-out of 2.5 s, long enough for a loaded machine to put the 4 MiB reply together before
  // its first byte; the log then takes almost twice that, so the time-out must start anew.
  platform::SetTimeoutScaleForTesting(0.25);
  const std::chrono::milliseconds timeout = platform::ScaledTimeout(kNetworkReadTimeout);
  const Bytes body = Pattern(kLogSize);
  simulator_.Update([&](printer_sim::PrinterState& s) {
    s.partsLog.body = body;
    s.partsLog.pieceSize = 64 * 1024;
  });
  simulator_.SetReplyPacing({.bytesPerStep = kLogSize / 8, .interval = timeout / 4});

  EXPECT_EQ(FetchPartsLog(), body);
}

INSTANTIATE_TEST_SUITE_P(Ports, TricklingReply, ::testing::Values(Port::Request, Port::Control),
                         [](const auto& info) { return info.param == Port::Request ? "RequestPort" : "ControlPort"; });

}  // namespace
}  // namespace ZubBidi
