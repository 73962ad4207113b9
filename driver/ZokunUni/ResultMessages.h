// Which of the plug-in's messages a failed result shows.
#pragma once

#include <cstdint>
#include <optional>

namespace zokununi {

inline constexpr uint32_t kMessageFilesMissing = 200;
inline constexpr uint32_t kMessageFileOpenFailed = 201;
inline constexpr uint32_t kMessagePlatenSize = 202;
inline constexpr uint32_t kMessageDisconnected = 203;
inline constexpr uint32_t kMessageSpooler = 204;
inline constexpr uint32_t kMessageInternal = 205;
inline constexpr uint32_t kMessageTransferFileMissing = 206;

// The message of a negative result (205 for every result the table does not name); nothing for
// a result of 0 or more.
std::optional<uint32_t> MessageIdOfResult(int32_t result);

}  // namespace zokununi
