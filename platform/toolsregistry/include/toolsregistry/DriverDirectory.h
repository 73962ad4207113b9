// The printer-driver directory as the setting-file code and the printer API libraries use it: a
// path that ends in "/" and fits, with its terminating NUL, in a 260-character path buffer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace toolsregistry {

// Size of the path buffers of the call records (terminating NUL included).
constexpr size_t kPathCapacity = 260;

// platform::DriverDirectory() with a final "/"; empty when the result would not fit in
// kPathCapacity characters, so no caller ever cuts a path short.
std::optional<std::string> GetDriverDirectory();

}  // namespace toolsregistry
