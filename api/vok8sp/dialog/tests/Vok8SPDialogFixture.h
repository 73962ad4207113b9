// Runs the extra-colour print-settings dialog headless through Vok8SPConfigOption.
#pragma once

#include <cstring>

#include "FamilyDialogFixture.h"
#include "Vok8SPApi.h"
#include "vok8family/Vok8SPOptions.h"

namespace vok8dialog::test {

// Ties the shared dialog fixture to the extra-colour record, its entry point and its registry key,
// and makes the records the tests start from.
inline constexpr char kVok8SPToolsKey[] = "SOFTWARE\\Quorvel\\Vok-8 SP Tools";

// Fields other than these four keep the Default button's values.
inline Vok8SPPrintOption SpRecord(uint8_t method, uint8_t ink, uint8_t extraColour) {
  Vok8SPPrintOption record = vok8family::Vok8SPDefaultPrintOption();
  std::strcpy(record.szJobName, "Shirt front");
  record.byPrintMethod = method;
  record.byInk = ink;
  record.byExtraColor = extraColour;
  return record;
}

using Vok8SPDialogTest = FamilyDialogTest<Vok8SPPrintOption, Vok8SPConfigOption, kVok8SPToolsKey>;

}  // namespace vok8dialog::test
