// The status and information queries of the C interface against the simulator: what each gives,
// how each fails, and that every result goes back through the release functions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/SimulatedPrinter.h"
#include "zubbidi.h"

namespace {

// What a query gave, whatever its result type: `failed` when it returned its failure value
// (for the integer query, when the record says so), `value` the text, the bytes as text, or the
// number in decimal. Heap results are released here.
struct Outcome {
  bool failed = false;
  std::string value;
};

template <char* (*Query)(zubbidi_printer_tag*, zubbidi_error_tag*)>
Outcome TextOutcome(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  char* text = Query(printer, error);
  if (text == nullptr) return {true, ""};
  Outcome outcome{false, text};
  zubbidi_free_string(text);
  return outcome;
}

template <zubbidi_bytes_tag (*Query)(zubbidi_printer_tag*, zubbidi_error_tag*)>
Outcome BytesOutcome(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  const zubbidi_bytes_tag bytes = Query(printer, error);
  if (bytes.data == nullptr) {
    EXPECT_EQ(bytes.size, 0u) << "a failed byte query must be all zero";
    return {true, ""};
  }
  Outcome outcome{false, std::string(reinterpret_cast<const char*>(bytes.data), bytes.size)};
  zubbidi_free_bytes(bytes.data);
  return outcome;
}

Outcome IpConfigurationOutcome(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  zubbidi_error_tag own{};
  zubbidi_error_tag* record = error != nullptr ? error : &own;
  const int32_t value = zubbidi_fetch_ip_address_configuration(printer, record);
  if (record->code != 0) {
    EXPECT_EQ(value, 0) << "the failure value";
    return {true, ""};
  }
  return {false, std::to_string(value)};
}

struct Query {
  const char* name;
  Outcome (*call)(zubbidi_printer_tag*, zubbidi_error_tag*);
};

const Query kQueries[] = {
    {"printer_status", TextOutcome<zubbidi_fetch_printer_status>},
    {"firmware_version", TextOutcome<zubbidi_fetch_firmware_version>},
    {"status", TextOutcome<zubbidi_fetch_status>},
    {"serial_number", TextOutcome<zubbidi_fetch_serial_number>},
    {"identifiers", TextOutcome<zubbidi_fetch_identifiers>},
    {"ink_versions", TextOutcome<zubbidi_fetch_ink_versions>},
    {"ink_versions_raw", BytesOutcome<zubbidi_fetch_ink_versions_raw>},
    {"hostname", TextOutcome<zubbidi_fetch_hostname>},
    {"local_time", TextOutcome<zubbidi_fetch_local_time>},
    {"circulation_schedule", TextOutcome<zubbidi_fetch_circulation_schedule>},
    {"ip_address_configuration", IpConfigurationOutcome},
    {"realtime_status", TextOutcome<zubbidi_fetch_realtime_status>},
    {"realtime_status_raw", BytesOutcome<zubbidi_fetch_realtime_status_raw>},
    {"realtime_status_ex", TextOutcome<zubbidi_fetch_realtime_status_ex>},
    {"realtime_status_ex_raw", BytesOutcome<zubbidi_fetch_realtime_status_ex_raw>},
    {"live_status", TextOutcome<zubbidi_fetch_live_status>},
    {"live_status_raw", BytesOutcome<zubbidi_fetch_live_status_raw>},
};

std::string MessageText(const zubbidi_error_tag& error) { return error.message ? error.message : "<null>"; }

class StatusQueries : public ZubBidi::testing::SimulatedPrinter {
 protected:
  void SetUp() override {
    SimulatedPrinter::SetUp();
    zubbidi_error_tag error{};
    handle_ = zubbidi_open_network_printer(AddressText().c_str(), &error);
    ASSERT_NE(handle_, nullptr);
  }
  void TearDown() override {
    zubbidi_close_printer(handle_);
    SimulatedPrinter::TearDown();
  }

  Outcome Run(const char* name, zubbidi_error_tag* error) {
    for (const Query& query : kQueries) {
      if (std::string(query.name) == name) return query.call(handle_, error);
    }
    ADD_FAILURE() << "no query " << name;
    return {true, ""};
  }

  // The value of a query that must succeed, with the record checked to be {0, null}.
  std::string Value(const char* name) {
    zubbidi_error_tag error{77, "earlier failure"};
    const Outcome outcome = Run(name, &error);
    EXPECT_FALSE(outcome.failed) << name << ": " << error.code;
    EXPECT_EQ(error.code, 0) << name;
    EXPECT_EQ(error.message, nullptr) << name;
    return outcome.value;
  }

  zubbidi_printer_tag* handle_ = nullptr;
};

TEST_F(StatusQueries, EveryQueryAnswersAndJsonIsCompactWithSortedMembers) {
  for (const Query& query : kQueries) {
    const std::string value = Value(query.name);
    EXPECT_FALSE(value.empty()) << query.name;
    if (value.front() != '{') continue;
    const nlohmann::json parsed = nlohmann::json::parse(value);
    // nlohmann keeps object members sorted, so its compact dump is the expected text.
    EXPECT_EQ(parsed.dump(), value) << query.name;
  }
}

TEST_F(StatusQueries, ValuesAreThePrinters) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.inkVersions = {0, 5, 1, 6};
    s.ipAddressConfiguration = 1;
    s.serialNumber = "SN-4711";
  });
  EXPECT_EQ(Value("ink_versions"), "[0,5,1,6]");
  EXPECT_EQ(Value("ink_versions_raw"), std::string("\0\5\1\6", 4));
  EXPECT_EQ(Value("serial_number"), "SN-4711");
  EXPECT_EQ(nlohmann::json::parse(Value("identifiers")).at("serial_number"), "SN-4711");
  const nlohmann::json status = nlohmann::json::parse(Value("status"));
  EXPECT_EQ(status.at("serial_number"), "SN-4711");
  EXPECT_TRUE(status.at("realtime_status").is_object());
  // The host name field is NUL-padded on the wire; the text ends at the name.
  EXPECT_EQ(Value("hostname"), "PRNSIM");
  EXPECT_EQ(Value("ip_address_configuration"), "1");
  simulator_.Update([](printer_sim::PrinterState& s) { s.ipAddressConfiguration = 0; });
  EXPECT_EQ(Value("ip_address_configuration"), "0");
  // The raw record starts with its result byte, 0 for a record the printer gave.
  EXPECT_EQ(Value("realtime_status_raw").front(), '\0');
  EXPECT_EQ(Value("live_status_raw").front(), '\0');
}

TEST_F(StatusQueries, PrintersRefusalIsItsResultCodeWithoutMessage) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 5; });
  for (const Query& query : kQueries) {
    zubbidi_error_tag error{};
    EXPECT_TRUE(query.call(handle_, &error).failed) << query.name;
    EXPECT_EQ(error.code, 5) << query.name;
    EXPECT_EQ(error.message, nullptr) << query.name;
  }
}

TEST_F(StatusQueries, NullHandleNamesTheArgumentWithOrWithoutARecord) {
  for (const Query& query : kQueries) {
    zubbidi_error_tag error{};
    EXPECT_TRUE(query.call(nullptr, &error).failed) << query.name;
    EXPECT_EQ(error.code, 1000) << query.name;
    EXPECT_EQ(MessageText(error), "printer") << query.name;
    EXPECT_TRUE(query.call(nullptr, nullptr).failed) << query.name;
  }
  EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
}

// A status record whose result byte is not 0 fails the JSON and the raw form alike with that
// byte; one too short to decode fails only the JSON form, and the raw form hands it over as is.
TEST_F(StatusQueries, StatusRecordsAreCheckedOnlyWhereTheyAreDecoded) {
  const struct {
    uint16_t requestCode;
    const char* json;
    const char* raw;
  } records[] = {{0x87, "realtime_status", "realtime_status_raw"},
                 {0x8F, "realtime_status_ex", "realtime_status_ex_raw"},
                 {0x98, "live_status", "live_status_raw"}};
  for (const auto& r : records) {
    const std::vector<uint8_t> refused{3, 0, 0, 0, 9, 9, 9, 9};
    simulator_.Update([&](printer_sim::PrinterState& s) { s.presetReplies[r.requestCode] = refused; });
    for (const char* name : {r.json, r.raw}) {
      zubbidi_error_tag error{};
      EXPECT_TRUE(Run(name, &error).failed) << name;
      EXPECT_EQ(error.code, 3) << name;
    }

    const std::vector<uint8_t> tooShort{0, 0, 0, 0, 1, 2};
    simulator_.Update([&](printer_sim::PrinterState& s) { s.presetReplies[r.requestCode] = tooShort; });
    zubbidi_error_tag error{};
    EXPECT_TRUE(Run(r.json, &error).failed) << r.json;
    EXPECT_EQ(error.code, 1006) << r.json;
    EXPECT_EQ(error.message, nullptr) << r.json;
    EXPECT_EQ(Value(r.raw), std::string("\0\0\0\0\1\2", 6)) << r.raw;
  }
}

TEST_F(StatusQueries, RepliesOutOfRangeOrTooShort) {
  // A configuration other than DHCP (1) or fixed (0) is refused as a value out of range.
  simulator_.Update([](printer_sim::PrinterState& s) { s.ipAddressConfiguration = 2; });
  zubbidi_error_tag error{};
  EXPECT_TRUE(Run("ip_address_configuration", &error).failed);
  EXPECT_EQ(error.code, 1000);
  EXPECT_EQ(error.message, nullptr);

  // Ink versions are the reply's bytes from the fifth on; a reply under four bytes is 1006.
  simulator_.Update([](printer_sim::PrinterState& s) { s.presetReplies[0xA8] = {0, 0, 0, 0, 7, 200}; });
  EXPECT_EQ(Value("ink_versions_raw"), "\x07\xC8");
  EXPECT_EQ(Value("ink_versions"), "[7,200]");
  simulator_.Update([](printer_sim::PrinterState& s) { s.presetReplies[0xA8] = {0, 0}; });
  for (const char* name : {"ink_versions", "ink_versions_raw"}) {
    EXPECT_TRUE(Run(name, &error).failed) << name;
    EXPECT_EQ(error.code, 1006) << name;
  }
}

// Text the printer sends that is not UTF-8: plain-text results keep the bytes, JSON documents
// carry U+FFFD in their place instead of failing.
TEST_F(StatusQueries, InvalidUtf8IsKeptInTextAndReplacedInJson) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.serialNumber = "SN\xFF";
    s.hostname = {'h', 0xE9, 's', 't'};
  });
  EXPECT_EQ(Value("serial_number"), "SN\xFF");
  EXPECT_EQ(Value("hostname"), "h\xE9st");
  EXPECT_EQ(nlohmann::json::parse(Value("identifiers")).at("serial_number"), "SN\xEF\xBF\xBD");
}

TEST_F(StatusQueries, ResultsOutliveTheirHandle) {
  zubbidi_error_tag error{};
  char* text = zubbidi_fetch_printer_status(handle_, &error);
  const zubbidi_bytes_tag bytes = zubbidi_fetch_live_status_raw(handle_, &error);
  zubbidi_close_printer(handle_);
  handle_ = nullptr;
  ASSERT_NE(text, nullptr);
  ASSERT_NE(bytes.data, nullptr);
  EXPECT_EQ(text[0], '{');
  zubbidi_free_string(text);
  zubbidi_free_bytes(bytes.data);
}

TEST_F(StatusQueries, RefusedConnectionIsTheConnectionLayersCode) {
  simulator_.Stop();
  zubbidi_error_tag error{};
  EXPECT_EQ(zubbidi_fetch_printer_status(handle_, &error), nullptr);
  EXPECT_EQ(error.code, ZUBBIDI_NOT_SUPPORTED);
  ASSERT_NE(error.message, nullptr);
  EXPECT_STREQ(error.message, "Connection::Connect: the printer refused the connection");
}

}  // namespace
