// Reading the 700-byte status record and the ink-cartridge versions: over the control port for a
// printer with a network address, else through the communication library.
#include <algorithm>
#include <vector>

#include "platform/ByteOrder.h"
#include "printerquery/BidiPrinter.h"
#include "printerquery/ControlCommand.h"
#include "printerquery/PrinterQueries.h"

namespace printerquery {
namespace {

constexpr size_t kReplyHeaderLength = 8;
constexpr size_t kMainFirmwareOffset = 312;
// Printers from main firmware 5.0 on report the ink-cartridge versions.
constexpr uint32_t kFirstFirmwareWithInkVersions = 0x05000000;

bool ReportsInkVersions(const uint8_t (&record)[kStatusRecordLength]) {
  return platform::LoadBe32(record + kMainFirmwareOffset) >= kFirstFirmwareWithInkVersions;
}

// Library bytes released on every path.
struct LibraryBytes {
  zubbidi_bytes_tag bytes{};
  ~LibraryBytes() { zubbidi_free_bytes(bytes.data); }
  std::span<const uint8_t> View() const { return {bytes.data, bytes.data == nullptr ? 0 : bytes.size}; }
};

// One control exchange of the status read; a refused request is a reply failure here.
int32_t ExchangeStatusRequest(std::u16string_view printer, const ControlCommandEntry& entry,
                              std::vector<uint8_t>& reply, printeraccess::AddressOrder order) {
  const int32_t read = ExchangeControlRequest(printer, entry, reply, kZeroControlPayload, order);
  return read == kControlRefused ? kStatusReplyFailed : read;
}

}  // namespace

int32_t FetchPrinterStatusRecordByAddress(std::u16string_view printer, uint8_t (&record)[kStatusRecordLength],
                                          uint8_t (*inkVersions)[kInkVersionTableLength],
                                          printeraccess::AddressOrder order) {
  std::vector<uint8_t> reply;
  if (const int32_t read = ExchangeStatusRequest(printer, ControlCommandProtocol[kStatusRecordEntry], reply, order); read != 0)
    return read;
  std::copy_n(reply.begin() + kReplyHeaderLength, kStatusRecordLength, record);
  if (inkVersions == nullptr || !ReportsInkVersions(record)) return 0;
  if (const int32_t read = ExchangeStatusRequest(printer, ControlCommandProtocol[kInkVersionsEntry], reply, order); read != 0)
    return read;
  UnpackIndexedBytes(*inkVersions, std::span(reply).subspan(kReplyHeaderLength));
  return 0;
}

int32_t FetchPrinterStatusRecord(std::u16string_view printer, uint8_t (&record)[kStatusRecordLength],
                                 uint8_t (*inkVersions)[kInkVersionTableLength]) {
  BidiPrinterHolder holder;
  if (OpenBidiPrinter(holder, printer) != 0) return kStatusConnectFailed;
  zubbidi_error_tag error{};
  {
    LibraryBytes raw{zubbidi_fetch_realtime_status_ex_raw(holder.Get(), &error)};
    if (error.code != 0 || raw.bytes.data == nullptr) return kStatusRequestFailed;
    const auto bytes = raw.View();
    std::copy_n(bytes.begin(), std::min(bytes.size(), kStatusRecordLength), record);
  }
  if (inkVersions == nullptr || !ReportsInkVersions(record)) return 0;
  LibraryBytes versions{zubbidi_fetch_ink_versions_raw(holder.Get(), &error)};
  if (error.code != 0) return kStatusReplyFailed;
  UnpackIndexedBytes(*inkVersions, versions.View());
  return 0;
}

}  // namespace printerquery
