// The exports on the option record and its JSON form.
#include "OptionJson.h"
#include "OptionRules.h"
#include "Vok500Api.h"
#include "frame/ExportFrame.h"

// Callers know only the header's value, so the build stops if it drifts from the frame's constant.
static_assert(VOK500_E_UNEXPECTED == duviduapi::kUnexpectedExportFailure);

extern "C" {

VOK500_API int32_t Vok500CheckOption(PrintOption option) {
  return duviduapi::RunExport([&] { return vok500::CheckOptionRecord(option); });
}

// A text that cannot become a record returns VOK500_E_OPTION_JSON before the check runs.
VOK500_API int32_t Vok500CheckOptionJson(const char16_t* json) {
  return duviduapi::RunExport(
      [&] { return vok500::WithOptionJson(json, [](const PrintOption& record) { return vok500::CheckOptionRecord(record); }); });
}

VOK500_API int32_t Vok500CalcOption(PrintOption option, int32_t* printTime, int32_t* whiteness) {
  return duviduapi::RunExport([&] { return vok500::CalcOptionImpl(option, printTime, whiteness); });
}

// The outputs stay untouched when the text is refused, because the calculation is never reached.
VOK500_API int32_t Vok500CalcOptionJson(const char16_t* json, int32_t* printTime, int32_t* whiteness) {
  return duviduapi::RunExport([&] {
    return vok500::WithOptionJson(
        json, [&](const PrintOption& record) { return vok500::CalcOptionImpl(record, printTime, whiteness); });
  });
}

// Null becomes the empty text, which is not JSON, so it gives -1.
VOK500_API int32_t Vok500ValidateOptionJson(const char16_t* json) {
  return duviduapi::RunExport([&] { return vok500::CountUnknownOptionKeys(vok500::WideTextToUtf8(json)); });
}

}  // extern "C"
