// The exports that print a whole bitmap or PNG file as one job, on the shared job bodies with the
// Vok500 record profile.
#include "JobProfiles.h"
#include "Vok500Api.h"
#include "frame/JobExports.h"

extern "C" {

VOK500_API int32_t Vok500PrintBitmap(const char16_t* printer, PrintOption option, Vok500Placement placement,
                                     const DuviduBitmap* bitmap) {
  return duviduapi::jobs::PrintBitmap(vok500::RecordJobProfile(), printer, &option,
                                      duviduapi::jobs::PlacementOf(placement), bitmap);
}

VOK500_API int32_t Vok500PrintFile(const char16_t* printer, PrintOption option, Vok500Placement placement,
                                   const char16_t* png, int32_t replaceWhite) {
  return duviduapi::jobs::PrintFile(vok500::RecordJobProfile(), printer, &option,
                                    duviduapi::jobs::PlacementOf(placement), png, replaceWhite);
}

}  // extern "C"
