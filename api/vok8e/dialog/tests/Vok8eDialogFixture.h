// Runs the Vok8e print-settings dialog headless through Vok8eConfigOption.
#pragma once

#include <cstring>

#include "FamilyDialogFixture.h"
#include "Vok8eApi.h"
#include "vok8family/Vok8eOptions.h"

namespace vok8dialog::test {

inline constexpr char kVok8eToolsKey[] = "SOFTWARE\\Quorvel\\Vok-8e Tools";

// The Vok8e template's resolution radios.
inline constexpr int kHq = 1014, kPlain = 1015, k900 = 1016, k600 = 1017;
// The white enhance's tick labels "2" to "12", and the border's "0" to "3".
inline constexpr int kWhiteEnhanceTicks[] = {1066, 1067, 1068, 1096, 1097, 1098};
inline constexpr int kBorderTicks[] = {1279, 1280, 1281, 1282};

inline Vok8ePrintOption ERecord(uint8_t method, uint8_t ink) {
  Vok8ePrintOption record = vok8family::Vok8eDefaultPrintOption();
  std::strcpy(record.szJobName, "Shirt front");
  record.byPrintMethod = method;
  record.byInk = ink;
  return record;
}

using Vok8eDialogTest = FamilyDialogTest<Vok8ePrintOption, Vok8eConfigOption, kVok8eToolsKey>;

}  // namespace vok8dialog::test
