// Delivery of a RAW job straight to a port, as the local spooler does it: socket://host[:port]
// over TCP, a device path by writing the device, a file path by appending to the file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

enum class DeliveryOutcome {
  Delivered,
  NotOpened,    // the port could not be reached or opened; nothing was written
  WriteFailed,  // the port was opened but the bytes did not all go out
};

DeliveryOutcome DeliverRawJob(std::string_view port, std::span<const uint8_t> bytes);

}  // namespace platform
