// The status read as a test profile shapes it, against the simulated printer: when the ink
// versions are asked for, in which form they are kept, and how the library's record and a failed
// ink read are taken.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "VokProOnUsbSimulator.h"
#include "platform/ByteOrder.h"
#include "printerquery/PrinterQueries.h"

namespace printerquery_test {
namespace {

using printerquery::InkVersionForm;
using printerquery::InkVersionRule;
using printerquery::StatusQueryProfile;

constexpr uint16_t kRecordRequest = 0x0A;
constexpr uint16_t kInkRequest = 0x19;

// An ink-version reply's payload: a zero status word (its last byte is the reply's status byte),
// then index/value pairs for slots 0-3 and 9 and one index outside the table.
const std::vector<uint8_t> kInkPairs{0, 0, 0, 0, 0, 3, 1, 4, 2, 5, 3, 6, 12, 2, 9, 1};
const std::vector<uint8_t> kUnpackedInk{3, 4, 5, 6, 0, 0, 0, 0, 0, 1};

std::vector<uint8_t> RecordWithFirmware(uint32_t firmware) {
  std::vector<uint8_t> record(700, 0x11);
  platform::StoreBe32(record.data(), 0);  // its byte 3 is the reply's status byte
  platform::StoreBe32(record.data() + 312, firmware);
  return record;
}

StatusQueryProfile TestProfile() {
  StatusQueryProfile profile = printerquery::DuviduStatusQueryProfile();
  profile.inkRuleByAddress = {};
  profile.inkRuleByName = {};
  return profile;
}

class StatusQueryProfileRead : public VokProOnUsbSimulator {
 protected:
  std::vector<uint16_t> ControlLog() const { return simulator_.Snapshot().controlLog; }
};

TEST_F(StatusQueryProfileRead, InkRuleAndFormOverTheControlPort) {
  struct Case {
    const char* what;
    InkVersionRule rule;
    bool counterOutput;
    uint32_t firmware;
    InkVersionForm form;
    bool asked;
    std::vector<uint8_t> ink;
  };
  const std::vector<uint8_t> zeroTable(10, 0);
  const Case cases[] = {
      {"always", {false, std::nullopt}, false, 0, InkVersionForm::Unpacked, true, kUnpackedInk},
      {"threshold met", {false, 0x04000000}, false, 0x04000000, InkVersionForm::Unpacked, true, kUnpackedInk},
      {"threshold missed", {false, 0x04000000}, true, 0x03FFFFFF, InkVersionForm::Unpacked, false, zeroTable},
      {"counter output given", {true, std::nullopt}, true, 0, InkVersionForm::Unpacked, true, kUnpackedInk},
      {"counter output missing", {true, std::nullopt}, false, 0x09000000, InkVersionForm::Unpacked, false, zeroTable},
      {"raw", {false, std::nullopt}, false, 0, InkVersionForm::Raw, true, kInkPairs},
      {"raw not asked", {true, std::nullopt}, false, 0, InkVersionForm::Raw, false, std::vector<uint8_t>(16, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    simulator_.Update([&](printer_sim::PrinterState& s) {
      // The reply's length field counts 8 bytes past the record.
      s.controlPayloads[kRecordRequest] = RecordWithFirmware(c.firmware);
      s.controlPayloads[kRecordRequest].resize(708, 0);
      s.controlPayloads[kInkRequest] = kInkPairs;
      s.controlLog.clear();
    });
    StatusQueryProfile profile = TestProfile();
    profile.inkRuleByAddress = c.rule;
    profile.inkForm = c.form;
    printerquery::StatusRecords records;
    EXPECT_EQ(printerquery::FetchPrinterStatusRecordByAddress(AddressName(), profile, c.counterOutput, records), 0);
    EXPECT_EQ(records.record, RecordWithFirmware(c.firmware));
    EXPECT_EQ(records.inkVersions, c.ink);
    const std::vector<uint16_t> expectedLog =
        c.asked ? std::vector<uint16_t>{kRecordRequest, kInkRequest} : std::vector<uint16_t>{kRecordRequest};
    EXPECT_EQ(ControlLog(), expectedLog);
  }
}

TEST_F(StatusQueryProfileRead, LibraryRecordLengthAndInkFailure) {
  // Without the Vok pro tail the library hands over a 696-byte record.
  simulator_.Update([](printer_sim::PrinterState& s) { s.status.vokProTail = false; });
  struct Case {
    const char* what;
    bool pad;
    bool inkFailureFails;
    bool inkFails;
    int32_t expected;
    size_t recordLength;
    std::vector<uint8_t> ink;
  };
  const std::vector<uint8_t> zeroTable(10, 0);
  const std::vector<uint8_t> simulatorInk{3, 4, 5, 6, 7, 8, 0, 0, 0, 0};  // the Vok pro shape's pairs
  const Case cases[] = {
      {"padded", true, true, false, 0, 700, simulatorInk},
      {"kept", false, true, false, 0, 696, simulatorInk},
      {"ink failure fails", true, true, true, printerquery::kStatusReplyFailed, 700, zeroTable},
      {"ink failure leaves zeros", false, false, true, 0, 696, zeroTable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    simulator_.Update([&](printer_sim::PrinterState& s) {
      s.nextResultCodes.clear();
      // The record's command answers as usual; the ink-version command after it fails.
      if (c.inkFails) s.nextResultCodes = {0, 7};
    });
    StatusQueryProfile profile = TestProfile();
    profile.padLibraryRecord = c.pad;
    profile.libraryInkFailureFails = c.inkFailureFails;
    printerquery::StatusRecords records;
    EXPECT_EQ(printerquery::FetchPrinterStatusRecord(u"usbsim.invalid", profile, true, records), c.expected);
    EXPECT_EQ(records.record.size(), c.recordLength);
    if (c.expected == 0) {
      EXPECT_EQ(records.inkVersions, c.ink);
    }
  }
}

}  // namespace
}  // namespace printerquery_test
