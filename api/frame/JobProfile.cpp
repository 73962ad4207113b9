#include "frame/JobProfile.h"

#include "DuviduPrintOption.h"
#include "frame/ImgProcModule.h"
#include "options/FixedText.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"
#include "platform/TextConversion.h"

namespace duviduapi {
namespace {

const PrintOption& Record(const void* option) { return *static_cast<const PrintOption*>(option); }

int32_t CheckOption(const void* option) { return printoptions::CheckOptionRecord(Record(option), 0); }

void DescribeJob(const void* option, apijob::JobSetup& setup) {
  const PrintOption& record = Record(option);
  setup.jobName = platform::Utf8ToUtf16Lossy(printoptions::FixedText(record.szJobName));
  setup.fileName = platform::Utf8ToUtf16Lossy(printoptions::FixedText(record.szFileName));
  setup.whiteUsed = record.byInk == printoptions::kInkWhite || record.byInk == printoptions::kInkColourAndWhite;
  setup.makeTransferFile = record.byTransLayer == 1;
  setup.platenSize = record.byPlatenSize;
  const PlatenEntry& platen = printoptions::kPlatenTable[record.byPlatenSize];
  setup.pageWidth = platen.width * 6;
  setup.pageHeight = platen.height * 6;
}

void FillParams(const void* option, bool fileOutput, ZkImgProcessDescriptor& descriptor,
                ZkImgProcessParams& params) {
  PrintOption record = Record(option);
  printoptions::NormalizeOption(record);
  descriptor = printoptions::FillPlatenParams(record);
  params = printoptions::FillDriverParams(record, fileOutput);
}

void* LoadedModule() { return ImgProcModule(); }

}  // namespace

const apijob::JobProfile& VokProJobProfile() {
  static const apijob::JobProfile profile{
      {LoadedModule, CallOpenZkImgProcessParam, CallZkImgProcess, CallZkImgProcessRgba, CallZkEndPage,
       CallCloseZkImgProcessParam, CallOpenZkMakeTransFileParam, CallZkMakeTransFile, CallCloseZkMakeTransFileParam},
      CheckOption,
      DescribeJob,
      FillParams,
      3,
  };
  return profile;
}

}  // namespace duviduapi
