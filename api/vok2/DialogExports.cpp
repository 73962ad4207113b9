// The print-settings dialog export.
#include "ConfigOptionBody.h"
#include "Vok2Api.h"
#include "frame/ExportFrame.h"

extern "C" {

VOK2_API int32_t Vok2ConfigOption(void* owner, PrintOption* record) {
  // A failure while the dialog runs ends it with the code of a dialog that could not run.
  return apiframe::RunExport([owner, record] { return vok2dialog::ConfigOptionImpl(owner, record); },
                             VOK2_E_CONFIG_FAILED, VOK2_E_CONFIG_FAILED);
}

}  // extern "C"
