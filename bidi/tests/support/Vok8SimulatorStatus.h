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
#include "tests/support/SimulatorStatus.h"

namespace vok8_simulator_status {

inline printer_sim::PrinterState DistinctState() {
  printer_sim::PrinterState state = simulator_status::DistinctBaseState(simulator_status::Family::Vok8);
  printer_sim::Vok8FamilyStatus& v = state.vok8;
  v.extraInkLevels = {11, -12, 13, -14};
  for (size_t i = 0; i < v.maintenanceWords.size(); ++i)
    v.maintenanceWords[i] = static_cast<uint32_t>(86400 * (i + 1) + 10 * i + 3);
  v.remainingTimes = {1800, -1, 95};
  v.environments = {{{-3, 35}, {24, 48}, {26, 51}}};
  return state;
}

using simulator_status::Time;

// The fields every Vok8-family record carries, with the extra levels of the models that have them.
template <class R>
void FillPlain(R& r, const printer_sim::PrinterState& state) {
  using namespace ZubBidi;
  const printer_sim::BaseStatus& s = state.status;
  simulator_status::FillCommon(r, state);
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
  simulator_status::FillFirstMaintenance(r, m);
  r.maintenance_unit_parts = {m[9], Time(m[8])};
  r.mist_fan_filter = {m[10]};
  r.v_rating_setting = {Time(m[11])};
  r.firing_adjustment = {Time(m[12])};
  r.platen_rolling_adjustment = {Time(m[13])};
  r.white_color_alignment = {Time(m[14])};
  r.platen_status = PlatenStatusForVok8::FromBits(static_cast<uint8_t>(s.platenStatusBits));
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
