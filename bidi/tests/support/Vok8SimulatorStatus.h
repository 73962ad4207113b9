// A simulator state with a distinct value in every field of the Vok8-family status records, and
// the decoded records the library should make of the simulator's replies built from it. The
// expectations are written from the state's fields, not from either side's encoder or decoder.
#pragma once

#include <algorithm>
#include <string>

#include "printer_sim/PrinterState.h"
#include "status/StatusRecordForVok8.h"
#include "status/StatusRecordForVok8sp.h"
#include "status/StatusRecordForVok8spEnhance.h"

namespace vok8_simulator_status {

inline printer_sim::PrinterState DistinctState() {
  printer_sim::PrinterState state;
  state.serialNumber = "SN-V8-77";
  state.digits18Code = "112233445566778899";
  state.hostname.fill(0);
  const std::string host = "vok8-line-3";
  std::copy(host.begin(), host.end(), state.hostname.begin());

  printer_sim::BaseStatus& s = state.status;
  s.printerStatusBits = 0x26;
  for (size_t block = 0; block < s.errorWords.size(); ++block)
    for (size_t i = 0; i < s.errorWords[block].size(); ++i)
      s.errorWords[block][i] = static_cast<uint16_t>(2000 * block + 3 * i + 7);
  s.panelSettings = {6, 9, 4, 2, 3, 0, 0, 8, 0, 21, 22, 1, 0, 1, 0, 1};
  s.ipAddress = {172, 16, 5, 9};
  s.subnetMask = {255, 255, 255, 128};
  s.defaultGateway = {172, 16, 5, 1};
  s.totalPrints = 77001;
  for (size_t i = 0; i < s.versions.size(); ++i)
    s.versions[i] = {static_cast<uint8_t>(i + 2), static_cast<uint8_t>(0x30 + i),
                     static_cast<uint16_t>(0x0200 + i)};
  s.inkLevels = {80, -1, 60, 50, -2, 30};
  s.platenStatusBits = 0xFF000086;  // line feeding, loading and stopping at the unload position
  s.currentJobName = "tote bag";
  s.currentJobId = 501;
  s.reservedJobName = "cap front";
  s.reservedJobId = 502;
  s.maintainingBits = 0x12;

  printer_sim::Vok8FamilyStatus& v = state.vok8;
  v.extraInkLevels = {11, -12, 13, -14};
  for (size_t i = 0; i < v.maintenanceWords.size(); ++i)
    v.maintenanceWords[i] = static_cast<uint32_t>(86400 * (i + 1) + 10 * i + 3);
  v.remainingTimes = {1800, -1, 95};
  v.environments = {{{-3, 35}, {24, 48}, {26, 51}}};
  return state;
}

inline ZubBidi::PrinterTime Time(uint32_t raw) { return ZubBidi::PrinterTime::FromBits(raw); }

// The fields every Vok8-family record carries, with the extra levels of the models that have them.
template <class R>
void FillPlain(R& r, const printer_sim::PrinterState& state) {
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
  Version* versions[] = {&r.main_firmware_version,  &r.actuator_firmware_version, &r.lcd_firmware_version,
                         &r.head_firmware_version,  &r.message_data_version,      &r.font_data_version,
                         &r.test_print_data_version};
  for (size_t i = 0; i < 7; ++i)
    *versions[i] = {s.versions[i].major, s.versions[i].minor, s.versions[i].build};
  r.ink_level_black = s.inkLevels[0];
  r.ink_level_yellow = s.inkLevels[1];
  r.ink_level_cyan = s.inkLevels[2];
  r.ink_level_magenta = s.inkLevels[3];
  r.ink_level_white = s.inkLevels[4];
  r.cleaning_solution_level = s.inkLevels[5];
  const auto& extra = state.vok8.extraInkLevels;
  if constexpr (requires { r.ink_level_special1; }) {
    r.ink_level_special1 = extra[0];
    r.ink_level_special2 = extra[1];
  }
  if constexpr (requires { r.ink_level_finishing_fluid1; }) {
    r.ink_level_finishing_fluid1 = extra[2];
    r.ink_level_finishing_fluid2 = extra[3];
  }
  const auto& m = state.vok8.maintenanceWords;
  r.auto_cleaning = {m[0], Time(m[1])};
  r.white_ink_circulation = {Time(m[2])};
  r.white_ink_refill = {Time(m[3])};
  r.cap_wiper = {m[5], Time(m[4])};
  r.nozzle_guards = {m[7], Time(m[6])};
  r.maintenance_unit_parts = {m[9], Time(m[8])};
  r.mist_fan_filter = {m[10]};
  r.v_rating_setting = {Time(m[11])};
  r.firing_adjustment = {Time(m[12])};
  r.platen_rolling_adjustment = {Time(m[13])};
  r.white_color_alignment = {Time(m[14])};
  r.platen_status = PlatenStatusForVok8::FromBits(static_cast<uint8_t>(s.platenStatusBits));
  r.current_job = {s.currentJobName, s.currentJobId};
  r.reserved_job = {s.reservedJobName, s.reservedJobId};
}

template <class X>
X ExpectedRealtime(const printer_sim::PrinterState& state) {
  X r;
  FillPlain(r, state);
  r.white_ink_circulation_time_until_next_run = state.vok8.remainingTimes[0];
  r.long_time_maintenance_time_remaining = state.vok8.remainingTimes[1];
  r.printing_time_remaining = state.vok8.remainingTimes[2];
  return r;
}

template <class L>
L ExpectedLive(const printer_sim::PrinterState& state) {
  L r;
  FillPlain(r, state);
  r.maintaining_status = ZubBidi::MaintainingStatus::FromBits(state.status.maintainingBits);
  r.digits_18_code = state.digits18Code;
  r.serial_number = state.serialNumber;
  const auto& e = state.vok8.environments;
  r.outside = {e[0].temperature, e[0].humidity};
  r.right_side = {e[1].temperature, e[1].humidity};
  r.left_side = {e[2].temperature, e[2].humidity};
  return r;
}

}  // namespace vok8_simulator_status
