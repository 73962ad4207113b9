// The print-settings dialog exports.
#include "ConfigOption.h"
#include "ConfigOptionFrame.h"
#include "Vok500Api.h"
#include "frame/ExportFrame.h"

static_assert(VOK500_E_CONFIG_NOT_WINDOW == optiondialog::kOwnerNotWindow);
static_assert(VOK500_E_CONFIG_FAILED == optiondialog::kDialogFailed);

extern "C" {

// A failure while the dialog runs ends it with the dialog's failure code.
VOK500_API int32_t Vok500ConfigOption(void* owner, PrintOption* option) {
  return duviduapi::RunExport([owner, option] { return vok500::ConfigOptionImpl(owner, option); },
                              optiondialog::kDialogFailed, optiondialog::kDialogFailed);
}

VOK500_API int32_t Vok500ConfigJson(void* owner, char16_t* json, int32_t size) {
  return duviduapi::RunExport([owner, json, size] { return vok500::ConfigJsonImpl(owner, json, size); },
                              optiondialog::kDialogFailed, optiondialog::kDialogFailed);
}

}  // extern "C"
