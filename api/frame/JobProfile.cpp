/*
 * Adapts the shared job code, which knows the option record only as an untyped pointer, to
 * PrintOption. The profile is a table of functions: CheckOption tests the record, DescribeJob
 * derives the job's names, page size and flags, and OpenContext turns it into the two structures
 * the image library takes. The remaining entries are the forwarders for bands, page end and
 * transfer files.
 */
#include "frame/JobProfile.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <memory>

#include "DuviduPrintOption.h"
#include "access/ModelMask.h"
#include "frame/ImgProcModule.h"
#include "job/RecordTransferPass.h"
#include "options/FixedText.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"
#include "platform/TextConversion.h"

namespace duviduapi {
namespace {

// Valid only for a pointer to a PrintOption; nothing here can verify that, so the profile must be
// paired with that record type.
const PrintOption& Record(const void* option) { return *static_cast<const PrintOption*>(option); }

// Uses the same check and second argument as the DuviduCheckOption export, so both give the same
// verdict on a record.
int32_t CheckOption(const void* option) { return printoptions::CheckOptionRecord(Record(option), 0); }

// The record's platen; none for an index past the table, whose page is then empty. Whole-picture
// printing asks for the page before the option check refuses such a record.
const PlatenEntry* PlatenOf(const PrintOption& record) {
  return record.byPlatenSize < std::size(printoptions::kPlatenTable) ? &printoptions::kPlatenTable[record.byPlatenSize]
                                                                     : nullptr;
}

int32_t PageWidthOf(const PrintOption& record) {
  const PlatenEntry* platen = PlatenOf(record);
  // A table width of 100 would give a page width of 600; without a platen it is 0.
  return platen != nullptr ? platen->width * 6 : 0;
}

void DescribeJob(const void* option, apijob::JobSetup& setup) {
  const PrintOption& record = Record(option);
  setup.jobName = platform::Utf8ToUtf16Lossy(printoptions::FixedText(record.szJobName));
  setup.fileName = platform::Utf8ToUtf16Lossy(printoptions::FixedText(record.szFileName));
  setup.whiteUsed = record.byInk == printoptions::kInkWhite || record.byInk == printoptions::kInkColourAndWhite;
  // Only the exact value 1 asks for a transfer file; other nonzero values do not.
  setup.makeTransferFile = record.byTransLayer == 1;
  setup.platenSize = record.byPlatenSize;
  setup.transferHeaderByte1 = 1;
  setup.pageWidth = PageWidthOf(record);
  const PlatenEntry* platen = PlatenOf(record);
  setup.pageHeight = platen != nullptr ? platen->height * 6 : 0;
}

// The two records of a checked record, the output kind from the printer's port class.
ZkImgProcessHandle OpenContext(const void* option, const apijob::JobFacts& facts, void* userData,
                               ZkWriteCallback callback, int* error) {
  const bool fileOutput =
      (printeraccess::ModelMaskOfPrinterName(facts.printerName) & printeraccess::kFileOutputPort) != 0;
  // Normalizing changes the record, so it works on a copy, and both structures below are filled
  // from that normalized copy.
  PrintOption record = Record(option);
  printoptions::NormalizeOption(record);
  const ZkImgProcessDescriptor descriptor = printoptions::FillPlatenParams(record);
  const auto params = std::make_unique<ZkImgProcessParams>(printoptions::FillDriverParams(record, fileOutput));
  // The width comes from the original record, as in DescribeJob, so the context and the job setup
  // agree on it. The params block is freed when this function returns.
  return CallOpenZkImgProcessParam(descriptor, params.get(), PageWidthOf(Record(option)), userData, callback, error);
}

void* LoadedModule() { return ImgProcModule(); }

}  // namespace

const apijob::JobProfile& VokProJobProfile() {
  // The entries are matched by position. The RGB and RGBA forwarders have the same type, so
  // swapping them would still compile.
  static const apijob::JobProfile profile{
      {LoadedModule, OpenContext, CallZkImgProcess, CallZkImgProcessRgba, CallZkEndPage,
       CallCloseZkImgProcessParam, CallOpenZkMakeTransFileParam, CallZkMakeTransFile, CallCloseZkMakeTransFileParam},
      CheckOption,
      DescribeJob,
      3,
      sizeof(PrintOption),
      apijob::SetRecordTransferPass<PrintOption>,
  };
  return profile;
}

}  // namespace duviduapi
