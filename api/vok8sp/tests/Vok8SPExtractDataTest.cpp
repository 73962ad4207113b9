// Vok8SPExtractData: a job written by Vok8SPOpenPrinter on the image-processing stand-in reads back
// into the extra-colour record with its picture.
#include <gtest/gtest.h>

#include "PrintedJobReadsBack.h"
#include "Vok8SPInProcess.h"

namespace vok8spapi_test {
namespace {

class Vok8SPExtractPrinted : public Vok8SPInProcess {};

TEST_F(Vok8SPExtractPrinted, AJobWrittenThroughTheStandInReadsBack) {
  const PrintAndExtract<Vok8SPPrintOption, Vok8SPBandSize, Vok8SPJobInfo> calls{
      &Vok8SPOpenPrinter, &Vok8SPProcessImage, &Vok8SPClosePrinter, &Vok8SPExtractData};
  ExpectPrintedJobReadsBack(calls, vok8family::Vok8SPBuild(), vok8family::Vok8SPDefaultPrintOption(), folder_);
}

}  // namespace
}  // namespace vok8spapi_test
