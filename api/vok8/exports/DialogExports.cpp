// The print-settings dialog and the two figures it shows, written once for every Vok8-family
// library. Each library compiles this file with its build's export header
// (VOK8FAMILY_BUILD_EXPORTS), which gives the C prefix, the public types and the build's traits.
#include VOK8FAMILY_BUILD_EXPORTS

#include "frame/ExportFrame.h"
#include "vok8dialog/SettingsExports.h"

namespace {
using Exports = vok8dialog::SettingsExports<vok8family::ThisBuild>;
using Record = VOK8FAMILY_NAME(PrintOption);
}  // namespace

extern "C" {

VOK8FAMILY_API int32_t VOK8FAMILY_NAME(CalcOption)(Record option, int32_t* printTime, int32_t* whiteness) {
  return apiframe::RunExport([&] { return Exports::CalcOption(option, printTime, whiteness); });
}

VOK8FAMILY_API int32_t VOK8FAMILY_NAME(ConfigOption)(void* owner, Record* option) {
  // A failure while the dialog runs ends it with the dialog's failure code.
  return apiframe::RunExport([owner, option] { return Exports::ConfigOption(owner, option); },
                             optiondialog::kDialogFailed, optiondialog::kDialogFailed);
}

}  // extern "C"
