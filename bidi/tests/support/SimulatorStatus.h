// A simulator state with a distinct value in every status field, and the decoded records the
// library should make of the simulator's replies built from it. The expectations are written from
// the state's fields, not from either side's encoder or decoder. The fields that the Vok8 family's
// records share with the base family's are filled here for both (Vok8SimulatorStatus.h).
#pragma once

#include <algorithm>
#include <string>

#include "commands/Identifiers.h"
#include "printer_sim/PrinterState.h"
#include "status/InkCartridge.h"
#include "status/StatusRecord.h"

namespace simulator_status {

enum class Family { Base, Vok8 };

// A state with a distinct value in every field of the base status, the two families' values
// differing from each other too.
inline printer_sim::PrinterState DistinctBaseState(Family family) {
  const bool vok8 = family == Family::Vok8;
  printer_sim::PrinterState state;
  state.serialNumber = vok8 ? "SN-V8-77" : "SN-RT-42";
  state.digits18Code = vok8 ? "112233445566778899" : "987654321098765432";
  state.hostname.fill(0);
  const std::string host = vok8 ? "vok8-line-3" : "press-room-7";
  std::copy(host.begin(), host.end(), state.hostname.begin());

  printer_sim::BaseStatus& s = state.status;
  using Status = printer_sim::BaseStatus;
  s.printerStatusBits = vok8 ? 0x26 : 0x45;
  for (size_t block = 0; block < s.errorWords.size(); ++block)
    for (size_t i = 0; i < s.errorWords[block].size(); ++i)
      s.errorWords[block][i] = static_cast<uint16_t>(vok8 ? 2000 * block + 3 * i + 7 : 1000 * block + i + 1);
  s.panelSettings = vok8 ? decltype(Status::panelSettings){6, 9, 4, 2, 3, 0, 0, 8, 0, 21, 22, 1, 0, 1, 0, 1}
                         : decltype(Status::panelSettings){2, 7, 3, 1, 4, 1, 1, 5, 1, 11, 12, 0, 1, 0, 1, 1};
  s.ipAddress = vok8 ? decltype(Status::ipAddress){172, 16, 5, 9} : decltype(Status::ipAddress){192, 168, 40, 7};
  s.subnetMask = vok8 ? decltype(Status::subnetMask){255, 255, 255, 128} : decltype(Status::subnetMask){255, 255, 252, 0};
  s.defaultGateway =
      vok8 ? decltype(Status::defaultGateway){172, 16, 5, 1} : decltype(Status::defaultGateway){192, 168, 40, 1};
  s.totalPrints = vok8 ? 77001 : 31337;
  const size_t firstMajor = vok8 ? 2 : 1, firstMinor = vok8 ? 0x30 : 0x10, firstBuild = vok8 ? 0x0200 : 0x0100;
  for (size_t i = 0; i < s.versions.size(); ++i)
    s.versions[i] = {static_cast<uint8_t>(firstMajor + i), static_cast<uint8_t>(firstMinor + i),
                     static_cast<uint16_t>(firstBuild + i)};
  s.inkLevels = vok8 ? decltype(Status::inkLevels){80, -1, 60, 50, -2, 30}
                     : decltype(Status::inkLevels){-1, 100, 250, -300, 0, 42};
  // On the Vok8 family: line feeding, loading and stopping at the unload position.
  s.platenStatusBits = vok8 ? 0xFF000086 : 0x0A;
  s.currentJobName = vok8 ? "tote bag" : "shirt front";
  s.currentJobId = vok8 ? 501 : 4242;
  s.reservedJobName = vok8 ? "cap front" : "hoodie back";
  s.reservedJobId = vok8 ? 502 : 4343;
  s.maintainingBits = vok8 ? 0x12 : 0x21;
  return state;
}

inline printer_sim::PrinterState DistinctState() {
  printer_sim::PrinterState state = DistinctBaseState(Family::Base);
  state.macAddress = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
  state.inkVersions = {0, 5, 4, 2, 9, 1};
  printer_sim::BaseStatus& s = state.status;
  for (size_t i = 0; i < s.maintenanceWords.size(); ++i)
    s.maintenanceWords[i] = static_cast<uint32_t>(86400 * (i + 1) + i);
  s.inkCartridges = {
      {{1, 0, 6, 1500}, {1, 1, 1, 200}, {0, 0, 0, 0}, {256, 4, 8, UINT64_MAX}, {1, 2, 4, 10}, {1, 3, 7, 7}}};
  s.temperature = -5;
  s.humidity = 61;
  return state;
}

inline ZubBidi::PrinterTime Time(uint32_t raw) { return ZubBidi::PrinterTime::FromBits(raw); }

// The fields that every status record (the base family's and the Vok8 family's) takes alike from
// the simulator's base status.
template <class R>
void FillCommon(R& r, const printer_sim::PrinterState& state) {
  using namespace ZubBidi;
  const printer_sim::BaseStatus& s = state.status;
  r.printer_status = PrinterStatusFlags::FromBits(s.printerStatusBits);
  ErrorWords* blocks[] = {&r.errors_fatal,   &r.errors_fatal_2,   &r.errors_usual,
                          &r.errors_wait_ok, &r.errors_wait_ok_2, &r.warnings};
  for (size_t b = 0; b < 6; ++b) blocks[b]->words = s.errorWords[b];
  const auto& p = s.panelSettings;
  r.print_direction = static_cast<PrintDirection>(p[0]);
  r.backlight = p[1];
  r.screen_timeout = static_cast<ScreenTimeout>(p[2]);
  r.menu_timeout = static_cast<MenuTimeout>(p[3]);
  r.speaker_volume = p[4];
  r.temperature_in = static_cast<TemperatureUnit>(p[5]);
  r.low_temperature_mode_enabled = p[6] != 0;
  r.auto_cleaning_setting = p[7];
  r.auto_cleaning_start_timing = static_cast<AutoCleaningStartTiming>(p[8]);
  r.flushing_interval = p[9];
  r.flushing_volume = p[10];
  r.auto_job_delete_enabled = p[11] != 0;
  r.receiving_print_enabled = p[12] != 0;
  r.print_button_enabled = p[13] != 0;
  r.menu_operation_locked = p[14] != 0;
  r.dhcp_enabled = p[15] != 0;
  r.hostname = std::string(reinterpret_cast<const char*>(state.hostname.data()));
  r.ip_address.bytes = s.ipAddress;
  r.subnet_mask.bytes = s.subnetMask;
  r.default_gateway.bytes = s.defaultGateway;
  r.total_prints = s.totalPrints;
  // The second firmware is the maintenance unit's, on the Vok8 family the actuator's.
  Version* second = nullptr;
  if constexpr (requires { r.actuator_firmware_version; }) {
    second = &r.actuator_firmware_version;
  } else {
    second = &r.maintenance_firmware_version;
  }
  Version* versions[] = {&r.main_firmware_version, second, &r.lcd_firmware_version, &r.head_firmware_version,
                         &r.message_data_version, &r.font_data_version, &r.test_print_data_version};
  for (size_t i = 0; i < 7; ++i)
    *versions[i] = {s.versions[i].major, s.versions[i].minor, s.versions[i].build};
  r.ink_level_black = s.inkLevels[0];
  r.ink_level_yellow = s.inkLevels[1];
  r.ink_level_cyan = s.inkLevels[2];
  r.ink_level_magenta = s.inkLevels[3];
  r.current_job = {s.currentJobName, s.currentJobId};
  r.reserved_job = {s.reservedJobName, s.reservedJobId};
}

// The maintenance entries that both families report first, from their maintenance words `m`.
template <class R, class Words>
void FillFirstMaintenance(R& r, const Words& m) {
  r.auto_cleaning = {m[0], Time(m[1])};
  r.white_ink_circulation = {Time(m[2])};
  r.white_ink_refill = {Time(m[3])};
  r.cap_wiper = {m[5], Time(m[4])};
  r.nozzle_guards = {m[7], Time(m[6])};
}

inline ZubBidi::InkCartridge Cartridge(const printer_sim::SimInkCartridge& c) {
  return {c.presence != 0, static_cast<ZubBidi::InkCartridgeState>(c.state),
          static_cast<ZubBidi::InkCartridgeCapacity>(c.capacity), c.remain};
}

// The printer's order is black, yellow, cyan, magenta, white12, white34.
inline ZubBidi::InkCartridgeStatus Cartridges(const printer_sim::PrinterState& state) {
  const auto& c = state.status.inkCartridges;
  ZubBidi::InkCartridgeStatus out;
  out.black = Cartridge(c[0]);
  out.yellow = Cartridge(c[1]);
  out.cyan = Cartridge(c[2]);
  out.magenta = Cartridge(c[3]);
  out.white12 = Cartridge(c[4]);
  out.white34 = Cartridge(c[5]);
  return out;
}

inline ZubBidi::LiveStatusRecord ExpectedLiveRecord(const printer_sim::PrinterState& state) {
  using namespace ZubBidi;
  const printer_sim::BaseStatus& s = state.status;
  LiveStatusRecord r;
  FillCommon(r, state);
  r.ink_level_white_12 = s.inkLevels[4];
  r.ink_level_white_34 = s.inkLevels[5];
  const auto& m = s.maintenanceWords;
  FillFirstMaintenance(r, m);
  r.wiper_cleaner_for_color = {m[9], Time(m[8])};
  r.wiper_cleaner_for_white = {m[11], Time(m[10])};
  r.flushing_foam_for_color = {m[12]};
  r.flushing_foam_for_white = {m[13]};
  r.carriage_speed_adjustment = {Time(m[14])};
  r.v_rating_setting = {Time(m[15])};
  r.firing_adjustment = {Time(m[16])};
  r.platen_rolling_adjustment = {Time(m[17])};
  r.white_color_alignment = {Time(m[18])};

  r.platen_status = PlatenStatus::FromBits(s.platenStatusBits);
  r.maintaining_status = MaintainingStatus::FromBits(s.maintainingBits);
  r.ink_cartridge_status = Cartridges(state);
  r.digits_18_code = state.digits18Code;
  r.serial_number = state.serialNumber;
  r.temperature = s.temperature;
  r.humidity = s.humidity;
  return r;
}

inline ZubBidi::Identifiers ExpectedIdentifiers(const printer_sim::PrinterState& state) {
  return {state.digits18Code, state.serialNumber, "00:1a:2b:3c:4d:5e"};
}

}  // namespace simulator_status
