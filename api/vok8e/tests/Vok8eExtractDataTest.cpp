// Vok8eExtractData: a job written by Vok8eOpenPrinter on the image-processing stand-in reads back
// into the Vok8e record with its picture.
#include <gtest/gtest.h>

#include "PrintedJobReadsBack.h"
#include "Vok8eInProcess.h"

namespace vok8eapi_test {
namespace {

using vok8api_test::ExpectPrintedJobReadsBack;
using vok8api_test::PrintAndExtract;

class Vok8eExtractPrinted : public Vok8eInProcess {};

TEST_F(Vok8eExtractPrinted, AJobWrittenThroughTheStandInReadsBack) {
  const PrintAndExtract<Vok8ePrintOption, Vok8eBandSize, Vok8eJobInfo> calls{&Vok8eOpenPrinter, &Vok8eProcessImage,
                                                                              &Vok8eClosePrinter, &Vok8eExtractData};
  ExpectPrintedJobReadsBack(calls, vok8family::Vok8eBuild(), vok8family::Vok8eDefaultPrintOption(), folder_);
}

}  // namespace
}  // namespace vok8eapi_test
