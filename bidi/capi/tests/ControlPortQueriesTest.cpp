// The control-port functions of the C interface against the simulator: the request code each one
// sends, the document it writes of the printer's record, the bytes its raw twin hands over, and
// how each failure reaches the error record.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/TestConfigDirectory.h"
#include "printer_sim/FakeSysfs.h"
#include "status/JsonText.h"
#include "tests/support/SimulatedPrinter.h"
#include "tests/support/Vok8SimulatorStatus.h"
#include "zubbidi.h"

namespace {

using Bytes = std::vector<uint8_t>;
using TextFunction = char* (*)(zubbidi_printer_tag*, zubbidi_error_tag*);
using BytesFunction = zubbidi_bytes_tag (*)(zubbidi_printer_tag*, zubbidi_error_tag*);
using namespace vok8_simulator_status;

// The message can be null even when the code reports a failure, as the 1006 cases below check, and
// a std::string must not be built from a null pointer, so null becomes a printable text.
std::string MessageText(const zubbidi_error_tag& error) { return error.message ? error.message : "<null>"; }

// The text, or "<null>" after checking that a null result comes with a failure.
std::string TextOf(char* text, const zubbidi_error_tag& error) {
  if (text == nullptr) {
    EXPECT_NE(error.code, 0) << "a null result is a failure";
    return "<null>";
  }
  // The text belongs to the caller but must go back through the library's own release function, so
  // it is copied first and the tests handle only the copy.
  std::string copy = text;
  zubbidi_free_string(text);
  return copy;
}

// The bytes, or nothing after checking that a failed result is all zero.
Bytes BytesOf(zubbidi_bytes_tag bytes) {
  // The data pointer, not the size, marks a failure: a successful query for an empty payload has
  // size 0 and non-null data. Both cases come back from here as an empty vector, so a test that
  // must tell them apart checks error.code or looks at the returned struct itself.
  if (bytes.data == nullptr) {
    EXPECT_EQ(bytes.size, 0u) << "a failed byte query must be all zero";
    return {};
  }
  Bytes copy(bytes.data, bytes.data + bytes.size);
  zubbidi_free_bytes(bytes.data);
  return copy;
}

// A control-port JSON function, the request code it must send, and the request-channel function
// whose document it must equal on the same printer state (the same record, decoder and writer).
struct JsonQuery {
  const char* name;
  TextFunction control;
  // The same number is the key of the simulator's controlPayloads and the entry that its
  // controlLog gains for a request.
  uint16_t requestCode;
  TextFunction requestChannel;
};

// Several tests walk this table, so a row added here is also checked for a wrong reply code and
// for a null handle. The enhance_ex function with code 23 has no row and is compared with the
// plain enhanced document in a test of its own.
const JsonQuery kJsonQueries[] = {
    {"realtime_status", zubbidictrl_fetch_realtime_status, 7, zubbidi_fetch_realtime_status},
    {"realtime_status_ex", zubbidictrl_fetch_realtime_status_ex, 10, zubbidi_fetch_realtime_status_ex},
    {"realtime_status_vok8", zubbidictrl_fetch_realtime_status_vok8, 13, zubbidi_fetch_realtime_status_vok8},
    {"realtime_status_vok8sp", zubbidictrl_fetch_realtime_status_vok8sp, 19,
     zubbidi_fetch_realtime_status_vok8sp},
    {"live_status", zubbidictrl_fetch_live_status, 12, zubbidi_fetch_live_status},
    {"live_status_vok8", zubbidictrl_fetch_live_status_vok8, 14, zubbidi_fetch_live_status_vok8},
    {"live_status_vok8sp", zubbidictrl_fetch_live_status_vok8sp, 20, zubbidi_fetch_live_status_vok8sp},
    {"live_status_vok8sp_enhance", zubbidictrl_fetch_live_status_vok8sp_enhance, 22,
     zubbidi_fetch_live_status_vok8sp_enhance},
    {"ink_versions", zubbidictrl_fetch_ink_versions, 25, zubbidi_fetch_ink_versions},
    {"ink_cartridge_status", zubbidictrl_fetch_ink_cartridge_status, 9, zubbidi_fetch_ink_cartridge_status},
};

struct RawQuery {
  const char* name;
  BytesFunction raw;
  uint16_t requestCode;
};

// The codes must differ from row to row, because EachRawFunctionHandsOverThePayloadOfItsCode
// stores one payload per code before it asks for any of them. The ink versions are left out since
// their raw function drops the first four bytes, so what it returns is not the payload as set.
const RawQuery kRawQueries[] = {
    {"realtime_status", zubbidictrl_fetch_realtime_status_raw, 7},
    {"realtime_status_ex", zubbidictrl_fetch_realtime_status_ex_raw, 10},
    {"realtime_status_vok8", zubbidictrl_fetch_realtime_status_vok8_raw, 13},
    {"realtime_status_vok8sp", zubbidictrl_fetch_realtime_status_vok8sp_raw, 19},
    {"realtime_status_vok8sp_enhance_ex", zubbidictrl_fetch_realtime_status_vok8sp_enhance_ex_raw, 23},
    {"live_status", zubbidictrl_fetch_live_status_raw, 12},
    {"live_status_vok8", zubbidictrl_fetch_live_status_vok8_raw, 14},
    {"live_status_vok8sp", zubbidictrl_fetch_live_status_vok8sp_raw, 20},
    {"live_status_vok8sp_enhance", zubbidictrl_fetch_live_status_vok8sp_enhance_raw, 22},
    {"live_status_vok500", zubbidictrl_fetch_live_status_vok500_raw, 35},
};

// Each test gets a simulator that holds state_ and one open network handle to it. Expected
// documents are computed from the same state_, so the two sides agree as long as the test does not
// change the simulator.
class ControlPortQueries : public ZubBidi::testing::SimulatedPrinter {
 protected:
  void SetUp() override {
    SimulatedPrinter::SetUp();
    // The simulator receives a copy. Later updates change that copy alone, and the const state_
    // remains the basis of the expected documents.
    simulator_.Update([this](printer_sim::PrinterState& s) { s = state_; });
    handle_ = zubbidi_open_network_printer(AddressText().c_str(), nullptr);
    ASSERT_NE(handle_, nullptr);
  }
  void TearDown() override {
    // Closing comes before the base's TearDown, the reverse of SetUp, so the handle goes while the
    // simulated printer is still there.
    zubbidi_close_printer(handle_);
    SimulatedPrinter::TearDown();
  }

  void SetPayload(uint16_t code, Bytes payload) {
    // A payload set here is sent in place of the one the simulator would build for that code,
    // until its entry is erased, as the ink cartridge test does. The lambda refers to the
    // parameter, so Update has to run it before it returns.
    simulator_.Update([&](printer_sim::PrinterState& s) { s.controlPayloads[code] = std::move(payload); });
  }

  std::string Json(TextFunction function, zubbidi_error_tag& error) {
    // The error record is passed to TextOf by reference and read only inside it, after the query
    // has returned, so the code checked there is the one this query left.
    return TextOf(function(handle_, &error), error);
  }
  Bytes Raw(BytesFunction function, zubbidi_error_tag& error) { return BytesOf(function(handle_, &error)); }

  // The log comes back by value: a copy taken before a query does not grow with it, and back() on
  // a fresh copy is the latest request.
  std::vector<uint16_t> ControlLog() const { return simulator_.Snapshot().controlLog; }

  const printer_sim::PrinterState state_ = DistinctState();
  zubbidi_printer_tag* handle_ = nullptr;
};

TEST_F(ControlPortQueries, EachJsonFunctionAsksWithItsCodeAndWritesItsModelsDocument) {
  for (const JsonQuery& q : kJsonQueries) {
    SCOPED_TRACE(q.name);
    // The record starts with an old failure, so the two checks after the query show that a success
    // clears both the code and the message rather than leaving them alone.
    zubbidi_error_tag error{77, "earlier failure"};
    // The log keeps growing over the loop, so the size is taken anew for each row and the query
    // must add exactly one entry.
    const size_t before = ControlLog().size();
    const std::string text = Json(q.control, error);
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(error.message, nullptr);
    EXPECT_EQ(ControlLog().size(), before + 1);
    EXPECT_EQ(ControlLog().back(), q.requestCode);
    // This second query reuses the error record, so the checks on the first one have to stand
    // above it. Two failed queries would both give "<null>" and compare equal; the earlier check
    // for code 0 rules that out.
    EXPECT_EQ(text, Json(q.requestChannel, error));
  }
}

// The Vok8 realtime documents are each model's own: the extra-colour one reads the special inks
// that the Vok8 layout has no room for, and its maintenance block 4 bytes later.
TEST_F(ControlPortQueries, Vok8RealtimeFunctionsWriteTheirOwnModelsDocuments) {
  zubbidi_error_tag error{};
  const std::string vok8 = Json(zubbidictrl_fetch_realtime_status_vok8, error);
  EXPECT_EQ(vok8, ZubBidi::ToJsonText(
                      nlohmann::json(ExpectedRealtime<ZubBidi::RealtimeStatusRecordForVok8>(state_))));
  const std::string vok8sp = Json(zubbidictrl_fetch_realtime_status_vok8sp, error);
  EXPECT_EQ(vok8sp, ZubBidi::ToJsonText(
                        nlohmann::json(ExpectedRealtime<ZubBidi::RealtimeStatusRecordForVok8sp>(state_))));
  EXPECT_NE(vok8sp.find(R"("ink_level_special2":-12)"), std::string::npos);
  // The search text is only the start of a key, so its absence excludes every key that begins with
  // it, including the ink_level_special2 found in the other document.
  EXPECT_EQ(vok8.find("ink_level_special"), std::string::npos);
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{13, 19}));
}

TEST_F(ControlPortQueries, EnhancedExWritesThePlainDocumentWithoutCounters) {
  zubbidi_error_tag error{};
  const std::string text = Json(zubbidictrl_fetch_realtime_status_vok8sp_enhance_ex, error);
  // Converting the realtime expectation to the plain record type keeps only the plain part, so the
  // counters are gone before the expected text is written.
  const ZubBidi::StatusRecordForVok8spEnhance plain =
      ExpectedRealtime<ZubBidi::RealtimeStatusRecordForVok8spEnhance>(state_);
  EXPECT_EQ(text, ZubBidi::ToJsonText(nlohmann::json(plain)));
  const nlohmann::json document = nlohmann::json::parse(text);
  // The exact number of top-level keys catches a field that is added or lost, so a change to the
  // plain record has to change this number too.
  EXPECT_EQ(document.size(), 59u);
  EXPECT_FALSE(document.contains("printing_time_remaining"));
  EXPECT_EQ(document.at("ink_level_finishing_fluid2"), -14);
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{23}));
}

TEST_F(ControlPortQueries, EachRawFunctionHandsOverThePayloadOfItsCode) {
  for (const RawQuery& q : kRawQueries) {
    // The first byte is the request code itself, so a function that asks with another row's code
    // gets a payload that does not match: code 19 gives 13 A0 00 0B in hex, code 20 gives 14 A0 00
    // 0B. The zero in the third place shows that the bytes are not cut at a terminator.
    SetPayload(q.requestCode, {static_cast<uint8_t>(q.requestCode), 0xA0, 0x00, 0x0B});
  }
  for (const RawQuery& q : kRawQueries) {
    SCOPED_TRACE(q.name);
    zubbidi_error_tag error{77, "earlier failure"};
    EXPECT_EQ(Raw(q.raw, error), (Bytes{static_cast<uint8_t>(q.requestCode), 0xA0, 0x00, 0x0B}));
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(error.message, nullptr);
    EXPECT_EQ(ControlLog().back(), q.requestCode);
  }
  // The ink versions give the bytes after the result byte and the three unused ones.
  SetPayload(25, {0, 1, 2, 3, 0x0A, 0x0B, 0x0C});
  zubbidi_error_tag error{};
  EXPECT_EQ(Raw(zubbidictrl_fetch_ink_versions_raw, error), (Bytes{0x0A, 0x0B, 0x0C}));
  EXPECT_EQ(ControlLog().back(), 25);
}

// A reply of length 0 is whole only when the printer sends on after it: the stream ending right
// after the length field is a cut reply.
TEST_F(ControlPortQueries, EmptyRawPayloadIsSizeZeroWithData) {
  SetPayload(12, {});
  simulator_.Update([](printer_sim::PrinterState& s) { s.controlTrailingBytes = {0x00}; });
  zubbidi_error_tag error{};
  // Called directly and not through Raw, which would turn this success and a failure into the same
  // empty vector.
  const zubbidi_bytes_tag bytes = zubbidictrl_fetch_live_status_raw(handle_, &error);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(bytes.size, 0u);
  EXPECT_NE(bytes.data, nullptr);
  // Size 0 does not free the caller from the release, as the data pointer is not null.
  zubbidi_free_bytes(bytes.data);
}

TEST_F(ControlPortQueries, WrongReplyCodeIs1006ForEveryFunction) {
  // The fault is set once and stays on for every query in both loops.
  simulator_.SetFault(printer_sim::Fault::WrongControlReplyCode);
  for (const JsonQuery& q : kJsonQueries) {
    zubbidi_error_tag error{};
    EXPECT_EQ(Json(q.control, error), "<null>") << q.name;
    EXPECT_EQ(error.code, 1006) << q.name;
    EXPECT_EQ(error.message, nullptr) << q.name;
  }
  for (const RawQuery& q : kRawQueries) {
    zubbidi_error_tag error{};
    EXPECT_TRUE(Raw(q.raw, error).empty()) << q.name;
    // An empty vector could also be a successful empty payload, so the code is what proves the
    // failure.
    EXPECT_EQ(error.code, 1006) << q.name;
  }
}

// A record one byte short of what its decoder needs fails the JSON function; the raw twin hands
// it over unchanged.
TEST_F(ControlPortQueries, PayloadTooShortForItsDecoderFailsOnlyTheJsonFunction) {
  const struct {
    TextFunction json;
    BytesFunction raw;
    uint16_t code;
    // One less than the decoder's minimum: 427 stands for a need of 428 bytes, 703 for 704 and 767
    // for 768. A decoder that comes to need more or fewer bytes needs a new number here.
    size_t length;
  } cases[] = {
      {zubbidictrl_fetch_realtime_status, zubbidictrl_fetch_realtime_status_raw, 7, 427},
      {zubbidictrl_fetch_realtime_status_vok8, zubbidictrl_fetch_realtime_status_vok8_raw, 13, 703},
      {zubbidictrl_fetch_realtime_status_vok8sp_enhance_ex,
       zubbidictrl_fetch_realtime_status_vok8sp_enhance_ex_raw, 23, 767},
      {zubbidictrl_fetch_live_status_vok8sp_enhance, zubbidictrl_fetch_live_status_vok8sp_enhance_raw, 22,
       767},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Bytes record(c.length, 0);
    // With one byte set, a zero-filled buffer of the right length would not pass the comparison
    // with the raw result.
    record[4] = 0x05;
    SetPayload(c.code, record);
    zubbidi_error_tag error{};
    EXPECT_EQ(Json(c.json, error), "<null>");
    EXPECT_EQ(error.code, 1006);
    EXPECT_EQ(error.message, nullptr);
    EXPECT_EQ(Raw(c.raw, error), record);
    // The same record held 1006 from the JSON query, so the 0 shows that the raw query succeeded
    // and cleared it.
    EXPECT_EQ(error.code, 0);
  }
}

TEST_F(ControlPortQueries, InkVersionsAreTheBytesAfterTheFourthAsNumbers) {
  zubbidi_error_tag error{};
  // Six bytes less the four that are skipped leave 0x0A and 0x0B, written as the decimal numbers
  // 10 and 11.
  SetPayload(25, {0x00, 0x01, 0x02, 0x03, 0x0A, 0x0B});
  EXPECT_EQ(Json(zubbidictrl_fetch_ink_versions, error), "[10,11]");
  EXPECT_EQ(error.code, 0);
  // Five bytes leave a single version, which is too few. Here the raw function fails as well,
  // unlike the raw functions of the previous test, which hand over a short record as it is.
  SetPayload(25, {0x00, 0x01, 0x02, 0x03, 0x0A});
  EXPECT_EQ(Json(zubbidictrl_fetch_ink_versions, error), "<null>");
  EXPECT_EQ(error.code, 1006);
  EXPECT_TRUE(Raw(zubbidictrl_fetch_ink_versions_raw, error).empty());
  EXPECT_EQ(error.code, 1006);
}

// The cartridge payload needs 124 bytes; a non-zero leading word is the printer's refusal.
TEST_F(ControlPortQueries, InkCartridgesNeedTheWholePayloadAndASuccessfulResult) {
  zubbidi_error_tag error{};
  const std::string whole = Json(zubbidictrl_fetch_ink_cartridge_status, error);
  ASSERT_EQ(error.code, 0);

  // All zero, so the leading result word reports success and only the bytes set below differ.
  Bytes payload(124, 0);
  // The 4 skips the result word, so this is byte 7 of the payload and the next line sets byte 23.
  payload[4 + 3] = 1;  // black present
  payload[4 + 19] = 0x40;
  SetPayload(9, payload);
  EXPECT_NE(Json(zubbidictrl_fetch_ink_cartridge_status, error).find(R"("black":{)"), std::string::npos);
  EXPECT_EQ(error.code, 0);

  // Dropping the last byte leaves 123 of the 124 needed, which is an unexpected reply and not a
  // refusal, so the code is 1006.
  SetPayload(9, Bytes(payload.begin(), payload.end() - 1));
  EXPECT_EQ(Json(zubbidictrl_fetch_ink_cartridge_status, error), "<null>");
  EXPECT_EQ(error.code, 1006);

  // The simulator's own payload, led by its result code.
  simulator_.Update([](printer_sim::PrinterState& s) {
    // The entry has to go first: while it is there, its own leading zero word is sent and the
    // result code set on the next line would not show.
    s.controlPayloads.erase(9);
    s.resultCode = 7;
  });
  EXPECT_EQ(Json(zubbidictrl_fetch_ink_cartridge_status, error), "<null>");
  EXPECT_EQ(error.code, 7);
  EXPECT_EQ(error.message, nullptr);
  // One entry for each of the four queries, failed ones included, so a failure neither skips the
  // request nor repeats it.
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{9, 9, 9, 9}));
}

TEST_F(ControlPortQueries, PrinterOnAUsbPortHasNoControlPort) {
  printer_sim::ScopedFakeSysfs sysfs;
  // The device gets printer number 0, and its node path becomes the port of the spooler entry
  // below, so opening "Vok" by name leads to a USB printer.
  sysfs.AddDevice(
      {.name = "1-1", .serial = "A100", .interfaces = {{.endpoints = {{0x81, 64}}, .printerNumber = 0}}});
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf", "[Vok]\nport = " + sysfs.NodePath(0).string() + "\n");
  zubbidi_printer_tag* usb = zubbidi_open_printer("Vok", nullptr);
  ASSERT_NE(usb, nullptr);
  zubbidi_error_tag error{};
  // The helper Json would use the fixture's network handle, so the functions are called here with
  // the USB one.
  EXPECT_EQ(TextOf(zubbidictrl_fetch_live_status(usb, &error), error), "<null>");
  EXPECT_EQ(error.code, 1002);
  EXPECT_TRUE(BytesOf(zubbidictrl_fetch_realtime_status_raw(usb, &error)).empty());
  EXPECT_EQ(error.code, 1002);
  // TearDown closes only handle_, so this second handle is closed here, while the fake sysfs and
  // the configuration still exist.
  zubbidi_close_printer(usb);
}

TEST_F(ControlPortQueries, NullHandleNamesTheArgumentAndSendsNothing) {
  for (const JsonQuery& q : kJsonQueries) {
    zubbidi_error_tag error{};
    EXPECT_EQ(q.control(nullptr, &error), nullptr) << q.name;
    EXPECT_EQ(error.code, 1000) << q.name;
    // A bad argument is reported with its name in the message, whereas a wrong reply leaves the
    // message null.
    EXPECT_EQ(MessageText(error), "printer") << q.name;
  }
  // The ink versions function has no row in kRawQueries, so it is added by hand to be checked with
  // the rest.
  std::vector<BytesFunction> raws{zubbidictrl_fetch_ink_versions_raw};
  for (const RawQuery& q : kRawQueries) raws.push_back(q.raw);
  for (BytesFunction raw : raws) {
    zubbidi_error_tag error{};
    const zubbidi_bytes_tag bytes = raw(nullptr, &error);
    EXPECT_EQ(bytes.data, nullptr);
    EXPECT_EQ(bytes.size, 0u);
    EXPECT_EQ(error.code, 1000);
    EXPECT_EQ(MessageText(error), "printer");
  }
  zubbidi_error_tag error{};
  // The error record is optional: with both arguments null the call still just returns null.
  EXPECT_EQ(zubbidictrl_fetch_realtime_status_vok8sp_enhance_ex(nullptr, nullptr), nullptr);
  // Several arguments are null here, and the printer is the one that gets named.
  EXPECT_EQ(zubbidictrl_fetch_parts_log(nullptr, 0, 0, nullptr, nullptr, &error), nullptr);
  EXPECT_EQ(MessageText(error), "printer");
  // The fixture's simulator is running all the while, so an empty log shows that the handle is
  // refused before any request goes out.
  EXPECT_TRUE(ControlLog().empty());
}

}  // namespace
