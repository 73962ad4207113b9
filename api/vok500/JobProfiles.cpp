/*
 * Supplies the shared job bodies with the functions that check, describe and open a Vok500 job,
 * once for an option record and once for JSON text. The job bodies pass the option as an untyped
 * pointer, and each profile's functions cast it back to that profile's own type. Check and
 * describe see the record as the caller gave it; the open functions normalise a copy and take the
 * descriptor from that. A record job then opens the library with descriptor and parameter block, a
 * JSON job with the original text and the platen width.
 */
#include "JobProfiles.h"

#include <algorithm>
#include <memory>

#include "ImageEntries.h"
#include "ImageParams.h"
#include "OptionJson.h"
#include "OptionRecord.h"
#include "OptionRules.h"
#include "access/ModelMask.h"
#include "job/RecordTransferPass.h"
#include "options/FixedText.h"
#include "platform/TextConversion.h"

namespace vok500 {
namespace {

// The transfer open's resolution flag: this model's transfer data are always 1200 dpi.
constexpr int kTransferResolutionFlag = 1;

// The cast checks nothing: RecordOf is right only for options of the record profile, JsonOf only
// for those of the JSON profile.
const PrintOption& RecordOf(const void* option) { return *static_cast<const PrintOption*>(option); }
const JsonJobOption& JsonOf(const void* option) { return *static_cast<const JsonJobOption*>(option); }

// Sizes past the table fall on its last row, so 200 reads row 7 instead of memory behind the
// array. The reference points into a constant table and does not expire.
const PlatenEntry& PlatenOf(const PrintOption& record) {
  // A checked record's platen lies in the table.
  return kPlatenTable[std::min<size_t>(record.byPlatenSize, kPlatenTable.size() - 1)];
}

void DescribeRecordJob(const PrintOption& record, apijob::JobSetup& setup) {
  setup.jobName = platform::Utf8ToUtf16Lossy(printoptions::FixedText(record.szJobName));
  setup.fileName = platform::Utf8ToUtf16Lossy(printoptions::FixedText(record.szFileName));
  // The caller's inks, before the normalisation.
  setup.whiteUsed = record.byInk == kInkWhite || record.byInk == kInkColourAndWhite;
  // Only 1 asks for a transfer file to be made; 2 is the value for which the option check looks at
  // the file named in the record.
  setup.makeTransferFile = record.byTransLayer == 1;
  setup.platenSize = record.byPlatenSize;
  setup.transferHeaderByte1 = kTransferResolutionFlag;
  // The page is the whole platen in table units: size 0 gives 9600 by 12600.
  setup.pageWidth = PlatenOf(record).width;
  setup.pageHeight = PlatenOf(record).height;
}

int32_t CheckRecord(const void* option) { return CheckOptionRecord(RecordOf(option)); }

void DescribeRecord(const void* option, apijob::JobSetup& setup) { DescribeRecordJob(RecordOf(option), setup); }

ZkImgProcessHandle OpenFromRecord(const void* option, const apijob::JobFacts& facts, void* userData,
                                  ZkWriteCallback callback, int* error) {
  // Derived from the printer's name alone, by way of its model mask.
  const bool fileOutput =
      (printeraccess::ModelMaskOfPrinterName(facts.printerName) & printeraccess::kFileOutputPort) != 0;
  // The normalisation works in place, so it gets a copy and the caller's const record stays as it
  // was checked. It has to come before the descriptor and the block, which are both computed from
  // its result.
  PrintOption record = RecordOf(option);
  NormalizeOptionRecord(record);
  const ImgDescriptor descriptor = FillPlatenParams(record);
  // The block is freed when this function returns, which is sound because the call below works on
  // a private copy of it.
  const auto params = std::make_unique<ImgParams>(FillDriverParams(record, fileOutput));
  return CallOpenZkImgProcessParam(descriptor, *params, descriptor.platen.width, userData, callback, error);
}

int32_t CheckJson(const void* option) {
  const JsonJobOption& json = JsonOf(option);
  // `usable` comes first: without a parsed record the check would judge default values and return
  // a code about a setting the caller never gave.
  return json.usable ? CheckOptionRecord(json.record) : kOptionJsonUnusable;
}

void DescribeJson(const void* option, apijob::JobSetup& setup) { DescribeRecordJob(JsonOf(option).record, setup); }

// The library receives the caller's text, not the normalised record; the record serves only to
// find the platen width. The job facts are left unnamed because no file-output flag is passed this
// way.
ZkImgProcessHandle OpenFromJson(const void* option, const apijob::JobFacts&, void* userData,
                                ZkWriteCallback callback, int* error) {
  const JsonJobOption& json = JsonOf(option);
  PrintOption record = json.record;
  NormalizeOptionRecord(record);
  const ImgDescriptor descriptor = FillPlatenParams(record);
  return CallOpenZkImgProcessJson(json.utf8, descriptor.platen.width, userData, callback, error);
}

// The order follows the members of ImgProcCalls, so a new member there needs its entry at the same
// place here. Only the open call varies between the profiles.
apijob::ImgProcCalls Calls(decltype(apijob::ImgProcCalls::openContext) open) {
  return {ImageModule,           open,
          CallZkImgProcess,      CallZkImgProcessRgba,
          CallZkEndPage,         CallCloseZkImgProcessParam,
          CallOpenZkMakeTransFileParam, CallZkMakeTransFile,
          CallCloseZkMakeTransFileParam};
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// size given has to be that of the type RecordOf casts to.
const apijob::JobProfile& RecordJobProfile() {
  static const apijob::JobProfile profile{
      Calls(OpenFromRecord), CheckRecord, DescribeRecord, 3, sizeof(PrintOption), apijob::SetRecordTransferPass<PrintOption>,
  };
  return profile;
}

const apijob::JobProfile& JsonJobProfile() {
  // Unlike the record profile, this one is given no transfer-pass function.
  static const apijob::JobProfile profile{Calls(OpenFromJson), CheckJson, DescribeJson, 3, sizeof(JsonJobOption)};
  return profile;
}

JsonJobOption JsonJobOptionOf(const char16_t* text) {
  JsonJobOption option;
  // The text goes on with its terminator, also when it does not parse.
  option.utf8 = WideTextToUtf8(text);
  try {
    option.record = OptionRecordFromJson(option.utf8);
  } catch (const OptionJsonError&) {
    // Only a text that cannot become a record ends here, and the record keeps its defaults.
    // CheckJson later turns the flag into kOptionJsonUnusable; other exceptions go on to the
    // caller.
    option.usable = false;
  }
  return option;
}

}  // namespace vok500
