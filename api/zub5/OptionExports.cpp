// The print-option exports: the check of a record and the platen count.
#include "OptionCheck.h"
#include "PlatenCount.h"
#include "Zub5Api.h"
#include "frame/ExportFrame.h"

extern "C" {

ZUB5_API int32_t Zub5CheckOption(Zub5PrintOption option, int32_t flag) {
  return duviduapi::RunExport([&option, flag] { return zub5::CheckOption(option, flag); }, ZUB5_E_UNEXPECTED,
                              ZUB5_E_UNEXPECTED);
}

ZUB5_API int32_t Zub5GetPlatenNum(void) {
  return duviduapi::RunExport([] { return zub5::GetPlatenNum(); }, ZUB5_E_UNEXPECTED, ZUB5_E_UNEXPECTED);
}

}  // extern "C"
