// Reading a status record and the ink-cartridge versions as a model's profile says: over the
// control port for a printer with a network address, else through the communication library.
#include <algorithm>
#include <vector>

#include "platform/ByteOrder.h"
#include "printerquery/BidiPrinter.h"
#include "printerquery/ControlCommand.h"
#include "printerquery/PrinterQueries.h"

namespace printerquery {
namespace {

// Reads a status record into `StatusRecords` by one of two routes and then, if the profile's rule
// for that route allows it, the ink-cartridge versions. Both routes first fill the versions with
// zeros, then store the record, because the rule may look up the firmware word inside it. Only
// after that is the second request made, and its answer replaces the zeros.
constexpr size_t kReplyHeaderLength = 8;
constexpr size_t kMainFirmwareOffset = 312;

// The counter-output condition is checked first, then the firmware threshold; without a threshold
// the record's content does not matter.
bool AsksInkVersions(const InkVersionRule& rule, bool counterOutput, const std::vector<uint8_t>& record) {
  if (rule.onlyWithCounterOutput && !counterOutput) return false;
  if (!rule.firmwareThreshold) return true;
  // The word ends at byte 312 + 4 = 316, so a shorter record, possible when a library record is
  // not padded, answers no instead of being read past its end.
  return record.size() >= kMainFirmwareOffset + 4 &&
         platform::LoadBe32(record.data() + kMainFirmwareOffset) >= *rule.firmwareThreshold;
}

// The zero table the ink lines read when the versions were not asked for.
std::vector<uint8_t> ZeroInkVersions(const StatusQueryProfile& profile) {
  if (profile.inkForm == InkVersionForm::Unpacked) return std::vector<uint8_t>(kInkVersionTableLength, 0);
  // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
  // size. A 24-byte reply gives 24 - 8 = 16 zeros.
  const auto replyLength = static_cast<size_t>(std::max(profile.inkVersionRequest.replyLength, int32_t{0}));
  return std::vector<uint8_t>(replyLength > kReplyHeaderLength ? replyLength - kReplyHeaderLength : 0, 0);
}

std::vector<uint8_t> InkVersionsOf(const StatusQueryProfile& profile, std::span<const uint8_t> received) {
  if (profile.inkForm == InkVersionForm::Raw) return {received.begin(), received.end()};
  uint8_t table[kInkVersionTableLength];
  // The pair 3, 7 puts 7 in slot 3; slots no pair names stay 0.
  UnpackIndexedBytes(table, received);
  return {std::begin(table), std::end(table)};
}

std::span<const uint8_t> PayloadOf(const std::vector<uint8_t>& reply) {
  // A reply shorter than the header gives an empty span. The span points into `reply`, so it must
  // be used before the next exchange refills that vector.
  return std::span(reply).subspan(std::min(reply.size(), kReplyHeaderLength));
}

// A refused request is a reply failure of the status query.
int32_t AsStatusResult(int32_t exchanged) { return exchanged == kControlRefused ? kStatusReplyFailed : exchanged; }

// Library bytes released on every path.
struct LibraryBytes {
  zubbidi_bytes_tag bytes{};
  ~LibraryBytes() { zubbidi_free_bytes(bytes.data); }
  // Null data gives an empty view whatever size is stored with it.
  std::span<const uint8_t> View() const { return {bytes.data, bytes.data == nullptr ? 0 : bytes.size}; }
};

zubbidi_bytes_tag CallRecordFunction(LibraryStatusCall call, zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return call == LibraryStatusCall::RealtimeStatus ? zubbidi_fetch_realtime_status_raw(printer, error)
                                                   : zubbidi_fetch_realtime_status_ex_raw(printer, error);
}

}  // namespace

int32_t FetchPrinterStatusRecordByAddress(std::u16string_view printer, const StatusQueryProfile& profile,
                                          bool counterOutput, StatusRecords& records) {
  records.inkVersions = ZeroInkVersions(profile);
  ControlConnection connection;
  if (const int32_t connected = connection.Connect(printer, profile.addressOrder); connected != 0) return connected;
  std::vector<uint8_t> reply;
  if (const int32_t read = AsStatusResult(connection.Exchange(profile.recordRequest, reply)); read != 0) return read;
  const auto payload = PayloadOf(reply);
  // The record always ends up `recordLength` bytes long: a longer payload is cut, a shorter one
  // leaves zeros at the end.
  records.record.assign(profile.recordLength, 0);
  std::copy_n(payload.begin(), std::min(payload.size(), profile.recordLength), records.record.begin());
  if (!AsksInkVersions(profile.inkRuleByAddress, counterOutput, records.record)) return 0;

  // Declared outside the branch so that the connection is still open when `inkChannel` is used
  // below.
  ControlConnection inkConnection;
  ControlConnection* inkChannel = &connection;
  if (profile.inkRequestOnNewConnection) {
    if (const int32_t connected = inkConnection.Connect(printer, profile.addressOrder); connected != 0)
      return connected;
    inkChannel = &inkConnection;
  }
  if (const int32_t read = AsStatusResult(inkChannel->Exchange(profile.inkVersionRequest, reply)); read != 0)
    return read;
  records.inkVersions = InkVersionsOf(profile, PayloadOf(reply));
  return 0;
}

int32_t FetchPrinterStatusRecord(std::u16string_view printer, const StatusQueryProfile& profile, bool counterOutput,
                                 StatusRecords& records) {
  records.inkVersions = ZeroInkVersions(profile);
  BidiPrinterHolder holder;
  if (OpenBidiPrinter(holder, printer) != 0) return kStatusConnectFailed;
  zubbidi_error_tag error{};
  {
    // The inner block frees the library's record bytes before the ink call; what is needed has
    // been copied by then.
    LibraryBytes raw{CallRecordFunction(profile.libraryRecordCall, holder.Get(), &error)};
    if (error.code != 0 || raw.bytes.data == nullptr) return kStatusRequestFailed;
    const auto bytes = raw.View();
    if (profile.padLibraryRecord) {
      records.record.assign(profile.recordLength, 0);
      std::copy_n(bytes.begin(), std::min(bytes.size(), profile.recordLength), records.record.begin());
    } else {
      records.record.assign(bytes.begin(), bytes.end());
    }
  }
  if (!AsksInkVersions(profile.inkRuleByName, counterOutput, records.record)) return 0;
  LibraryBytes versions{zubbidi_fetch_ink_versions_raw(holder.Get(), &error)};
  // When the failure is tolerated, the versions keep the zeros set at the start.
  if (error.code != 0) return profile.libraryInkFailureFails ? kStatusReplyFailed : 0;
  records.inkVersions = InkVersionsOf(profile, versions.View());
  return 0;
}

}  // namespace printerquery
