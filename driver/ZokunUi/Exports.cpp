// The plug-in library's two exports.
#include "OemUi.h"

extern "C" {

// Both exports turn a C++ exception into kExportUnexpected, because the caller of a C interface
// cannot handle one. Since they are noexcept, an exception that got past the handler would end the
// process.
__attribute__((visibility("default"))) driver::HRESULT DllGetClassObject(driver::REFCLSID clsid, driver::REFIID iid,
                                                                          void** object) noexcept {
  try {
    return driver::GetOemClassObject<zokunui::IOemUI>(driver::CLSID_DuviduUi, clsid, iid, object);
  } catch (...) {
    return driver::kExportUnexpected;
  }
}

__attribute__((visibility("default"))) driver::HRESULT DllCanUnloadNow() noexcept {
  try {
    return driver::OemCanUnloadNow();
  } catch (...) {
    return driver::kExportUnexpected;
  }
}

}
