// The print-file exports: job information and preview, and the editing operations on saved print
// files. Each hands its wide-string paths to the print-file module's body, which returns the
// export's own codes.
#include <cstddef>

#include "DuviduApi.h"
#include "ExtractData.h"
#include "JobInfoRecord.h"
#include "frame/EditingExports.h"
#include "frame/ExportFrame.h"

namespace duviduapi {
namespace {

// The public record and the reader's record are one layout: the export passes the caller's
// record to the reader as it is.
#define DUVIDU_SAME_FIELD(field) \
  static_assert(offsetof(::JobInfoRecord, field) == offsetof(printfile::JobInfoRecord, field) && \
                sizeof(::JobInfoRecord::field) == sizeof(printfile::JobInfoRecord::field))
static_assert(sizeof(::JobInfoRecord) == sizeof(printfile::JobInfoRecord));
DUVIDU_SAME_FIELD(jobName);
DUVIDU_SAME_FIELD(jobTime);
DUVIDU_SAME_FIELD(printingMethod);
DUVIDU_SAME_FIELD(platenName);
DUVIDU_SAME_FIELD(inkSelection);
DUVIDU_SAME_FIELD(whiteInkVersion);
DUVIDU_SAME_FIELD(ecoMode);
DUVIDU_SAME_FIELD(printQuality);
DUVIDU_SAME_FIELD(resolutionCode);
DUVIDU_SAME_FIELD(highlight);
DUVIDU_SAME_FIELD(mask);
DUVIDU_SAME_FIELD(colorInkVolume);
DUVIDU_SAME_FIELD(doublePrinting);
DUVIDU_SAME_FIELD(printTimeFactor);
DUVIDU_SAME_FIELD(whiteness);
DUVIDU_SAME_FIELD(fastWhitePrint);
DUVIDU_SAME_FIELD(twoLayerWhite);
DUVIDU_SAME_FIELD(twoLayerWhiteInterval);
DUVIDU_SAME_FIELD(whiteColorPause);
DUVIDU_SAME_FIELD(whiteColorPauseInterval);
DUVIDU_SAME_FIELD(blackBackground);
DUVIDU_SAME_FIELD(multiPass);
DUVIDU_SAME_FIELD(transColorOn);
DUVIDU_SAME_FIELD(transColor);
DUVIDU_SAME_FIELD(tolerance);
DUVIDU_SAME_FIELD(minWhiteness);
DUVIDU_SAME_FIELD(chokeWidth);
DUVIDU_SAME_FIELD(saturation);
DUVIDU_SAME_FIELD(brightness);
DUVIDU_SAME_FIELD(contrast);
DUVIDU_SAME_FIELD(cyanBalance);
DUVIDU_SAME_FIELD(magentaBalance);
DUVIDU_SAME_FIELD(yellowBalance);
DUVIDU_SAME_FIELD(blackBalance);
DUVIDU_SAME_FIELD(uniDirection);
DUVIDU_SAME_FIELD(colorInkAmount);
DUVIDU_SAME_FIELD(whiteInkAmount);
DUVIDU_SAME_FIELD(printCount);
#undef DUVIDU_SAME_FIELD

static_assert(DUVIDU_E_UNEXPECTED == kUnexpectedExportFailure);

}  // namespace
}  // namespace duviduapi

extern "C" {

DUVIDU_API int32_t DuviduExtractData(const char16_t* file, JobInfoRecord* info, const char16_t* png, uint64_t size) {
  return duviduapi::RunExport([&] {
    // A null PNG name asks for no picture; a null print-file name is the empty one.
    return printfile::ExtractDataImpl(file != nullptr ? file : u"", reinterpret_cast<printfile::JobInfoRecord*>(info),
                                      png, size);
  });
}

DUVIDU_API int32_t DuviduMergeData(const char16_t* in1, const char16_t* in2, const char16_t* out) {
  return duviduapi::editing::MergeData(in1, in2, out);
}

DUVIDU_API int32_t DuviduStackData(const char16_t* in1, const char16_t* in2, int32_t value, const char16_t* out) {
  return duviduapi::editing::StackData(in1, in2, value, out);
}

DUVIDU_API int32_t DuviduStackData_MMB(const char16_t* in1, const char16_t* in2, int32_t value, int32_t level,
                                       const char16_t* out) {
  return duviduapi::editing::StackDataMmb(in1, in2, value, level, out);
}

DUVIDU_API int32_t DuviduSeparateData(const char16_t* in, const char16_t* out1, const char16_t* out2) {
  return duviduapi::editing::SeparateData(in, out1, out2);
}

DUVIDU_API int32_t DuviduReversalData(const char16_t* in, const char16_t* out, int32_t value) {
  return duviduapi::editing::ReversalData(in, out, value);
}

DUVIDU_API int32_t DuviduModifyDivide2(const char16_t* in, const char16_t* out, int32_t first, int32_t second) {
  return duviduapi::editing::ModifyDivide2(in, out, first, second);
}

DUVIDU_API int32_t DuviduPolyEData(const char16_t* in, const char16_t* out, int32_t level) {
  return duviduapi::editing::PolyEData(in, out, level);
}

DUVIDU_API int32_t DuviduPrintTime(const char16_t* file, const char16_t* out) {
  return duviduapi::editing::PrintTime(file, out);
}

}  // extern "C"
