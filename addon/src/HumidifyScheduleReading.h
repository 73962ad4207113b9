// Reading the weekly humidify schedule that Humidify.updateHumidifySchedule takes from JavaScript:
// { count, schedules: [{ weekday, startHours, startMinutes, stopHours, stopMinutes }, …] }. The
// readers run on the JavaScript thread and return an error record instead of throwing; a failure
// names the field it happened on, from the inside out.
#pragma once

#include <optional>

#include <node_api.h>

#include "NativeError.h"
#include "ScheduleRecords.h"

namespace zubbidi_bindings {

std::optional<NativeError> read_humidify_schedule(napi_env env, napi_value value, HumidifySchedule& out);
std::optional<NativeError> read_humidify_schedules(napi_env env, napi_value value, HumidifySchedules& out);

// The argument conversion of the method frame for a HumidifySchedules object.
inline std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, HumidifySchedules& out) {
  return read_humidify_schedules(env, value, out);
}

}  // namespace zubbidi_bindings
