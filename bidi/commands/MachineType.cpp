/*
 * Looks names up in two constant tables. The look-ups chain: a driver name gives a machine-type
 * name, which MachineTypeOfName turns into a number.
 */
#include "commands/MachineType.h"

#include <array>
#include <utility>

namespace ZubBidi {
namespace {

// The position is the type number, so the order must stay: "Vok500" at index 8 has to match
// kVok500MachineType.
constexpr std::array<std::string_view, 9> kMachineTypeNames{
    "", "Vok-2xx", "Vok pro", "Vok800", "Vok800 ORGR", "Vok8INKSERVER", "Vok800NBA", "Vok800SBA", "Vok500"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kDriverMachineTypes{{
    {"Quorvel Vok-2", "Vok-2xx"},
    {"Quorvel Vok pro", "Vok pro"},
    {"Quorvel Vok-8", "Vok800"},
    {"Quorvel Vok-8 Extra Colors ORGR", "Vok800 ORGR"},
    {"Quorvel Vok-8 Ink Server", "Vok8INKSERVER"},
    {"Quorvel Vok-8e", "Vok800NBA"},
    {"Quorvel Vok-8e Extra Colors ORGR", "Vok800SBA"},
    {"Quorvel Vok500", "Vok500"},
}};

}  // namespace

MachineType MachineTypeOfName(std::string_view name) {
  if (name.empty()) return kUnknownMachineType;
  for (size_t type = 1; type < kMachineTypeNames.size(); ++type) {
    if (kMachineTypeNames[type] == name) return static_cast<MachineType>(type);
  }
  return kUnknownMachineType;
}

std::string MachineTypeNameOfDriver(std::string_view driverName) {
  for (const auto& [driver, machine] : kDriverMachineTypes) {
    if (driver == driverName) return std::string(machine);
  }
  // Passed on to MachineTypeOfName, the empty name gives kUnknownMachineType.
  return {};
}

}  // namespace ZubBidi
