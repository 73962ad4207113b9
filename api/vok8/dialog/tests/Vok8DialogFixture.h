// Runs the Vok8 print-settings dialog headless through Vok8ConfigOption.
#pragma once

#include <cstring>

#include "FamilyDialogFixture.h"
#include "Vok8Api.h"
#include "vok8family/Vok8Options.h"

namespace vok8dialog::test {

inline constexpr char kVok8ToolsKey[] = "SOFTWARE\\Quorvel\\Vok-8 Tools";

// The Default record with a job name, as an application passes it.
inline Vok8PrintOption NamedRecord() {
  Vok8PrintOption record = vok8family::Vok8DefaultPrintOption();
  std::strcpy(record.szJobName, "Shirt front");
  return record;
}

inline Vok8PrintOption RecordWith(uint8_t method, uint8_t ink, uint8_t resolution = 1) {
  Vok8PrintOption record = NamedRecord();
  record.byPrintMethod = method;
  record.byInk = ink;
  record.byResolution = resolution;
  return record;
}

using Vok8DialogTest = FamilyDialogTest<Vok8PrintOption, Vok8ConfigOption, kVok8ToolsKey>;

}  // namespace vok8dialog::test
