// The exports that print a whole bitmap or PNG file as one job, on the shared job bodies with the
// Vok pro profile.
#include "DuviduApi.h"
#include "frame/JobExports.h"
#include "frame/JobProfile.h"

extern "C" {

DUVIDU_API int32_t DuviduPrintBitmap(const char16_t* printer, PrintOption option, DuviduPlacement placement,
                                     const DuviduBitmap* bitmap) {
  return duviduapi::jobs::PrintBitmap(duviduapi::VokProJobProfile(), printer, &option,
                                      duviduapi::jobs::PlacementOf(placement), bitmap);
}

DUVIDU_API int32_t DuviduPrintFile(const char16_t* printer, PrintOption option, DuviduPlacement placement,
                                   const char16_t* png, int32_t replaceWhite) {
  return duviduapi::jobs::PrintFile(duviduapi::VokProJobProfile(), printer, &option,
                                    duviduapi::jobs::PlacementOf(placement), png, replaceWhite);
}

}  // extern "C"
