// In-process tests of the extra-colour library: the library attached once to the standard
// stand-in of libvok8spimgproc.so, and records made from its Default record.
#pragma once

#include <string>

#include "FamilyInProcess.h"
#include "Vok8SPApi.h"
#include "vok8family/Vok8SPOptions.h"

namespace vok8spapi_test {

using namespace vok8api_test;

class Vok8SPInProcess : public FamilyInProcess {
 protected:
  Vok8SPInProcess() : FamilyInProcess("libvok8spimgproc.so") {}

  // The Default record on `platen`, into `output` in the test's folder (empty: to the printer).
  Vok8SPPrintOption Record(uint8_t platen, const std::string& output) const {
    Vok8SPPrintOption record = vok8family::Vok8SPDefaultPrintOption();
    record.byPlatenSize = platen;
    if (!output.empty()) SetText(record.szFileName, (folder_ / output).string());
    return record;
  }
};

}  // namespace vok8spapi_test
