// The two exports of libDuviduUni.so.
#include "OemUni.h"

// Both identifiers go on unchanged, so the shared helper decides whether this library serves the
// class.
extern "C" __attribute__((visibility("default"))) driver::HRESULT DllGetClassObject(driver::REFCLSID clsid,
                                                                                    driver::REFIID iid,
                                                                                    void** object) {
  try {
    return driver::GetOemClassObject<zokununi::IOemUni>(zokununi::CLSID_OEMRENDER, clsid, iid, object);
  } catch (...) {
    // The export has C linkage, and an exception must not travel into the caller; it becomes a
    // result code.
    return driver::kExportUnexpected;
  }
}

extern "C" __attribute__((visibility("default"))) driver::HRESULT DllCanUnloadNow() {
  return driver::OemCanUnloadNow();
}
