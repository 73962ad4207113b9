// Runs DuviduApi's C caller on libDuviduApi.so in a child process (the shared runner with this
// library's caller and path).
#pragma once

#include <string>
#include <vector>

#include "../../testing/support/ChildRun.h"

namespace duviduapi_test {

using test_support::ChildRun;

inline ChildRun RunCaller(const std::vector<std::string>& commands, const std::string& driverDirectory) {
  return test_support::RunCaller(DUVIDUAPI_DLOPEN_CALLER, DUVIDUAPI_SHARED_LIBRARY, commands, driverDirectory);
}

}  // namespace duviduapi_test
