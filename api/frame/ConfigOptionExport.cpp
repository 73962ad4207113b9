// The print-settings dialog export.
#include "DuviduApi.h"
#include "dialog/ConfigOptionImpl.h"
#include "frame/ExportFrame.h"

extern "C" {

DUVIDU_API int32_t DuviduConfigOption(void* owner, PrintOption* record) {
  // A failure while the dialog runs ends it with the dialog's failure code.
  return duviduapi::RunExport([owner, record] { return optiondialog::ConfigOptionImpl(owner, record); },
                              optiondialog::kDialogFailed, optiondialog::kDialogFailed);
}

}  // extern "C"
