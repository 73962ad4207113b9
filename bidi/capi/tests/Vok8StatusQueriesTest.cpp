// The Vok8-family status queries of the C interface against the simulator: each JSON function
// gives the document of the record the printer holds, each raw function the record itself, and a
// record that the decoder refuses or cannot read fails only the JSON function.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "status/JsonText.h"
#include "tests/support/SimulatedPrinter.h"
#include "tests/support/Vok8SimulatorStatus.h"
#include "zubbidi.h"

namespace {

using Bytes = std::vector<uint8_t>;
using TextFunction = char* (*)(zubbidi_printer_tag*, zubbidi_error_tag*);
using BytesFunction = zubbidi_bytes_tag (*)(zubbidi_printer_tag*, zubbidi_error_tag*);

template <class Record>
std::string DocumentText(const Record& record) {
  return ZubBidi::ToJsonText(nlohmann::json(record));
}

// One record query: its JSON and raw functions, the request command they send, the length of the
// record the simulator answers with, and the document the state should give.
struct RecordQuery {
  const char* name;
  TextFunction json;
  BytesFunction raw;
  uint16_t requestCode;
  size_t length;
  std::string (*expected)(const printer_sim::PrinterState&);
};

using namespace vok8_simulator_status;

const RecordQuery kQueries[] = {
    {"realtime_status_vok8", zubbidi_fetch_realtime_status_vok8, zubbidi_fetch_realtime_status_vok8_raw, 0xA4,
     708,
     [](const printer_sim::PrinterState& s) {
       return DocumentText(ExpectedRealtime<ZubBidi::RealtimeStatusRecordForVok8>(s));
     }},
    {"realtime_status_vok8sp", zubbidi_fetch_realtime_status_vok8sp, zubbidi_fetch_realtime_status_vok8sp_raw,
     0xB8, 712,
     [](const printer_sim::PrinterState& s) {
       return DocumentText(ExpectedRealtime<ZubBidi::RealtimeStatusRecordForVok8sp>(s));
     }},
    {"realtime_status_vok8sp_enhance", zubbidi_fetch_realtime_status_vok8sp_enhance,
     zubbidi_fetch_realtime_status_vok8sp_enhance_raw, 0xBB, 780,
     [](const printer_sim::PrinterState& s) {
       return DocumentText(ExpectedRealtime<ZubBidi::RealtimeStatusRecordForVok8spEnhance>(s));
     }},
    {"live_status_vok8", zubbidi_fetch_live_status_vok8, zubbidi_fetch_live_status_vok8_raw, 0xA5, 760,
     [](const printer_sim::PrinterState& s) {
       return DocumentText(ExpectedLive<ZubBidi::LiveStatusRecordForVok8>(s));
     }},
    {"live_status_vok8sp", zubbidi_fetch_live_status_vok8sp, zubbidi_fetch_live_status_vok8sp_raw, 0xB9, 764,
     [](const printer_sim::PrinterState& s) {
       return DocumentText(ExpectedLive<ZubBidi::LiveStatusRecordForVok8sp>(s));
     }},
    {"live_status_vok8sp_enhance", zubbidi_fetch_live_status_vok8sp_enhance,
     zubbidi_fetch_live_status_vok8sp_enhance_raw, 0xBC, 832,
     [](const printer_sim::PrinterState& s) {
       return DocumentText(ExpectedLive<ZubBidi::LiveStatusRecordForVok8spEnhance>(s));
     }},
};

std::string MessageText(const zubbidi_error_tag& error) { return error.message ? error.message : "<null>"; }

class Vok8StatusQueries : public ZubBidi::testing::SimulatedPrinter {
 protected:
  void SetUp() override {
    SimulatedPrinter::SetUp();
    simulator_.Update([this](printer_sim::PrinterState& s) { s = state_; });
    zubbidi_error_tag error{};
    handle_ = zubbidi_open_network_printer(AddressText().c_str(), &error);
    ASSERT_NE(handle_, nullptr);
  }
  void TearDown() override {
    zubbidi_close_printer(handle_);
    SimulatedPrinter::TearDown();
  }

  void Preset(uint16_t requestCode, const Bytes& record) {
    simulator_.Update([&](printer_sim::PrinterState& s) { s.presetReplies[requestCode] = record; });
  }

  // The text, or null with the error record filled.
  std::string Json(TextFunction function, zubbidi_error_tag& error, bool& failed) {
    char* text = function(handle_, &error);
    failed = text == nullptr;
    if (failed) return "";
    std::string value(text);
    zubbidi_free_string(text);
    return value;
  }

  Bytes Raw(BytesFunction function, zubbidi_error_tag& error) {
    const zubbidi_bytes_tag bytes = function(handle_, &error);
    if (bytes.data == nullptr) {
      EXPECT_EQ(bytes.size, 0u) << "a failed byte query must be all zero";
      return {};
    }
    Bytes value(bytes.data, bytes.data + bytes.size);
    zubbidi_free_bytes(bytes.data);
    return value;
  }

  const printer_sim::PrinterState state_ = DistinctState();
  zubbidi_printer_tag* handle_ = nullptr;
};

TEST_F(Vok8StatusQueries, EachFunctionGivesThePrintersRecord) {
  for (const RecordQuery& q : kQueries) {
    SCOPED_TRACE(q.name);
    zubbidi_error_tag error{77, "earlier failure"};
    bool failed = true;
    EXPECT_EQ(Json(q.json, error, failed), q.expected(state_));
    EXPECT_FALSE(failed);
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(error.message, nullptr);

    const Bytes raw = Raw(q.raw, error);
    ASSERT_EQ(raw.size(), q.length);
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(error.code, 0);
  }
  // Each pair sent its own request command, once per function.
  std::vector<uint16_t> sent;
  for (const auto& received : simulator_.Snapshot().commandLog) sent.push_back(received.command.code);
  EXPECT_EQ(sent, (std::vector<uint16_t>{0xA4, 0xA4, 0xB8, 0xB8, 0xBB, 0xBB, 0xA5, 0xA5, 0xB9, 0xB9, 0xBC, 0xBC}));
}

// The enhanced live status is the extra-colour live document with the two finishing fluids: 65
// members. Its command travels alone, without the opening command.
TEST_F(Vok8StatusQueries, EnhancedLiveStatusIsThe65MemberDocumentOfCommandBCAlone) {
  zubbidi_error_tag error{};
  bool failed = true;
  const nlohmann::json document = nlohmann::json::parse(Json(zubbidi_fetch_live_status_vok8sp_enhance, error, failed));
  EXPECT_EQ(document.size(), 65u);
  EXPECT_EQ(document.at("ink_level_finishing_fluid1"), 13);
  EXPECT_EQ(document.at("ink_level_finishing_fluid2"), -14);
  EXPECT_EQ(document.at("left_side").at("humidity"), 51);
  const auto log = simulator_.Snapshot().commandLog;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].command, (printer_sim::SimCommand{0xBC, Bytes(8, 0)}));
}

// The realtime parse of the Vok8 needs 704 bytes: the plain record alone is refused as an
// unexpected reply, while the raw function hands it over unchanged.
TEST_F(Vok8StatusQueries, RecordTooShortForItsParseFailsOnlyTheJsonFunction) {
  Bytes plain(696, 0);
  plain[5] = 0x44;
  Preset(0xA4, plain);
  zubbidi_error_tag error{};
  bool failed = false;
  (void)Json(zubbidi_fetch_realtime_status_vok8, error, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(error.code, 1006);
  EXPECT_EQ(error.message, nullptr);
  EXPECT_EQ(Raw(zubbidi_fetch_realtime_status_vok8_raw, error), plain);
  EXPECT_EQ(error.code, 0);
}

TEST_F(Vok8StatusQueries, ResultByteFailsJsonAndRawFunctionsAlike) {
  for (const RecordQuery& q : kQueries) {
    SCOPED_TRACE(q.name);
    Bytes refused(q.length, 0);
    refused[0] = 3;
    Preset(q.requestCode, refused);
    zubbidi_error_tag error{};
    bool failed = false;
    (void)Json(q.json, error, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(error.code, 3);
    EXPECT_EQ(error.message, nullptr);
    error = {};
    EXPECT_TRUE(Raw(q.raw, error).empty());
    EXPECT_EQ(error.code, 3);
    EXPECT_EQ(error.message, nullptr);
  }
}

// A live record that ends after an environment's temperature but before its humidity makes the
// decoder throw a range error, which the C frame reports as an unexpected exception.
TEST_F(Vok8StatusQueries, LiveRecordOfAThrowingLengthIsAnUnexpectedException) {
  const struct {
    TextFunction json;
    BytesFunction raw;
    uint16_t requestCode;
    size_t length;
  } cases[] = {{zubbidi_fetch_live_status_vok8, zubbidi_fetch_live_status_vok8_raw, 0xA5, 738},
               {zubbidi_fetch_live_status_vok8sp, zubbidi_fetch_live_status_vok8sp_raw, 0xB9, 742}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const Bytes record(c.length, 0);
    Preset(c.requestCode, record);
    zubbidi_error_tag error{};
    bool failed = false;
    (void)Json(c.json, error, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(error.code, -1);
    EXPECT_EQ(MessageText(error), "Unexpected exception was thrown");
    error = {};
    EXPECT_EQ(Raw(c.raw, error), record);
    EXPECT_EQ(error.code, 0);
  }
}

TEST_F(Vok8StatusQueries, NullHandleNamesTheArgument) {
  for (const RecordQuery& q : kQueries) {
    SCOPED_TRACE(q.name);
    zubbidi_error_tag error{};
    EXPECT_EQ(q.json(nullptr, &error), nullptr);
    EXPECT_EQ(error.code, 1000);
    EXPECT_EQ(MessageText(error), "printer");
    error = {};
    const zubbidi_bytes_tag bytes = q.raw(nullptr, &error);
    EXPECT_EQ(bytes.data, nullptr);
    EXPECT_EQ(bytes.size, 0u);
    EXPECT_EQ(error.code, 1000);
  }
  EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
}

}  // namespace
