// Settings and maintenance commands: network settings, the printer clock, the circulation
// schedule, the maintenance-mode question and the firmware update. Each packs its C arguments
// into what one Bidi operation sends.
#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "capi/CommandCall.h"

namespace {

using ZubBidi::Bidi;
using ZubBidi::capi::RunCommand;

// The C entry and the command set's entry have the same fields; the command set's own record is
// filled field by field so the two may evolve apart without a cast between them.
std::vector<ZubBidi::FirmwareUpdateEntry> CopyEntries(const FirmwareUpdateEntry* entries, size_t count) {
  std::vector<ZubBidi::FirmwareUpdateEntry> copies;
  copies.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const FirmwareUpdateEntry& entry = entries[i];
    copies.push_back({.part_id = entry.part_id,
                      .reserved = entry.reserved,
                      .version = entry.version,
                      .length = entry.length,
                      .data = entry.data});
  }
  return copies;
}

}  // namespace

extern "C" {

bool zubbidi_is_maintenance_mode_acceptable(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return RunCommand(printer, error, [](const Bidi& b) { b.IsMaintenanceModeAcceptable(); });
}

void zubbidi_update_firmware(zubbidi_printer_tag* printer, const FirmwareUpdateEntry* entries, size_t count,
                             zubbidi_error_tag* error) {
  // No entries is a request of the opening command alone, so a null array is fine then.
  RunCommand(printer, error, {{entries, "entries", count > 0}}, [&](const Bidi& b) {
    const std::vector<ZubBidi::FirmwareUpdateEntry> copies = CopyEntries(entries, count);
    b.UpdateFirmware(copies.data(), copies.size());
  });
}

// The Vok500 model's firmware has part ids 1 to 9.
void zubbidi_update_firmware_vok500(zubbidi_printer_tag* printer, const FirmwareUpdateEntry* entries, size_t count,
                                    zubbidi_error_tag* error) {
  RunCommand(printer, error, {{entries, "entries", count > 0}}, [&](const Bidi& b) {
    const std::vector<ZubBidi::FirmwareUpdateEntry> copies = CopyEntries(entries, count);
    b.UpdateFirmwareForVok500(copies.data(), copies.size());
  });
}

// A negative setting reads as a large unsigned one, which the command set refuses.
void zubbidi_update_ip_address_configuration(zubbidi_printer_tag* printer, int32_t ip_assign,
                                             zubbidi_error_tag* error) {
  RunCommand(printer, error,
             [&](const Bidi& b) { b.UpdateIpAddressConfiguration(static_cast<uint32_t>(ip_assign)); });
}

void zubbidi_update_ipv4_address(zubbidi_printer_tag* printer, const zubbidi_ipv4_address_tag* address,
                                 zubbidi_error_tag* error) {
  RunCommand(printer, error, {{address, "address"}}, [&](const Bidi& b) {
    ZubBidi::Ipv4AddressSettings settings;
    std::copy(std::begin(address->ip_address), std::end(address->ip_address), settings.ip_address.begin());
    std::copy(std::begin(address->subnet_mask), std::end(address->subnet_mask), settings.subnet_mask.begin());
    std::copy(std::begin(address->default_gateway), std::end(address->default_gateway),
              settings.default_gateway.begin());
    b.UpdateIpv4Address(settings);
  });
}

void zubbidi_update_hostname(zubbidi_printer_tag* printer, const char* host_name, zubbidi_error_tag* error) {
  RunCommand(printer, error, {{host_name, "host_name"}},
             [&](const Bidi& b) { b.UpdateHostname(std::string_view(host_name)); });
}

void zubbidi_update_local_time(zubbidi_printer_tag* printer, int64_t utc_time, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) { b.UpdateLocalTime(utc_time); });
}

void zubbidi_update_circulation_schedule(zubbidi_printer_tag* printer,
                                         const zubbidi_circulation_schedule_tag* schedule,
                                         zubbidi_error_tag* error) {
  RunCommand(printer, error, {{schedule, "schedule"}},
             [&](const Bidi& b) { b.UpdateCirculationSchedule(*schedule); });
}
}
