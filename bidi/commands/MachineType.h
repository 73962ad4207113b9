// Machine types: the printer families a request is framed for, known from the model field of the
// printer's device identifier or, failing that, from the spooler's driver name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ZubBidi {

using MachineType = uint32_t;

inline constexpr MachineType kUnknownMachineType = 0;
inline constexpr MachineType kVok500MachineType = 8;

// 1 "Vok-2xx", 2 "Vok pro", 3 "Vok800", 4 "Vok800 ORGR", 5 "Vok8INKSERVER", 6 "Vok800NBA",
// 7 "Vok800SBA", 8 "Vok500"; any other name (the empty one too) 0. Exact case.
MachineType MachineTypeOfName(std::string_view name);

// The machine-type name of a driver, the whole name compared byte for byte; the empty name for a
// driver not in the table.
std::string MachineTypeNameOfDriver(std::string_view driverName);

}  // namespace ZubBidi
