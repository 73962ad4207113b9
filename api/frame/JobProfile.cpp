#include "frame/JobProfile.h"

#include <algorithm>
#include <iterator>
#include <string>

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

template <size_t N>
bool SetField(char (&field)[N], const std::string& text) {
  if (text.size() >= N) return false;
  std::fill(std::begin(field), std::end(field), '\0');
  std::copy(text.begin(), text.end(), field);
  return true;
}

bool SetTransferPass(void* option, uint8_t layer, const std::string* fileName, const std::string* transFile) {
  PrintOption& record = *static_cast<PrintOption*>(option);
  if ((fileName != nullptr && fileName->size() >= sizeof record.szFileName) ||
      (transFile != nullptr && transFile->size() >= sizeof record.szTransFile)) {
    return false;
  }
  record.byTransLayer = layer;
  if (fileName != nullptr) SetField(record.szFileName, *fileName);
  if (transFile != nullptr) SetField(record.szTransFile, *transFile);
  return true;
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
      sizeof(PrintOption),
      SetTransferPass,
  };
  return profile;
}

}  // namespace duviduapi
