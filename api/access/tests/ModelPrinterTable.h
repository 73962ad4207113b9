// The printers the enumeration tests set up on either spooler back end: which are listed, in
// which order, with which full mask.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "access/ModelMask.h"

namespace access_test {

struct TablePrinter {
  std::string name;
  std::string driver;
  // "usb", "file", "net-up" or "net-down": the port is made by the test.
  std::string portKind;
  // The bytes of "QvPuxCheck" (type 3), none when the printer has no such value.
  std::optional<std::vector<uint8_t>> check;
  bool deniedAdministration = false;  // the local spooler only
  printeraccess::ModelMask listedAs = 0;    // 0: not listed
};

inline std::vector<TablePrinter> EnumerationTable() {
  using printeraccess::kFileOutputPort;
  using printeraccess::kLocalPort;
  using printeraccess::kNetworkPort;
  const std::vector<uint8_t> ready{0};
  return {
      {"Usb without check", "Quorvel Vok pro", "usb", std::nullopt, false, 0},
      {"Usb ready", "Quorvel Vok pro", "usb", ready, false, 4 | kLocalPort},
      {"Usb not ready", "Quorvel Vok pro", "usb", std::vector<uint8_t>{1}, false, 0},
      {"Usb empty check", "Quorvel Vok pro", "usb", std::vector<uint8_t>{}, false, 0},
      {"Usb long check", "Quorvel Vok pro", "usb", std::vector<uint8_t>(5, 0), false, 0},
      {"Usb denied", "Quorvel Vok pro", "usb", ready, true, 0},
      {"Net answering", "Quorvel Vok pro", "net-up", std::nullopt, false, 4 | kNetworkPort},
      {"Net silent", "Quorvel Vok pro", "net-down", std::nullopt, false, 0},
      {"Other model", "Quorvel Vok-8", "usb", ready, false, 0},
      {"Press FileOutput", "Quorvel Vok pro", "file", std::nullopt, false, 4 | kFileOutputPort},
  };
}

}  // namespace access_test
