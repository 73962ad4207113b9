// The print-settings dialog, the printer list and the font list.
#include "ConfigOptionBody.h"
#include "FontList.h"
#include "PrinterList.h"
#include "Zub5Api.h"
#include "frame/ExportFrame.h"

extern "C" {

ZUB5_API int32_t Zub5ConfigOption(void* owner, Zub5PrintOption* record) {
  return duviduapi::RunExport([owner, record] { return zub5dialog::ConfigOptionImpl(owner, record); },
                              ZUB5_E_UNEXPECTED, ZUB5_E_UNEXPECTED);
}

ZUB5_API int32_t Zub5EnumPrinters(Zub5NameCallback callback) {
  // A failure while the printers are walked ends the walk as a failing callback does.
  return duviduapi::RunExport([callback] { return zub5::EnumPrinters(platform::SystemSpooler(), callback); },
                              ZUB5_E_PRINTERS_CALLBACK, ZUB5_E_PRINTERS_CALLBACK);
}

ZUB5_API int32_t Zub5EnumFonts(Zub5NameCallback callback) {
  return duviduapi::RunExport([callback] { return zub5::EnumFonts(fonts::ListFontconfigFaces(), callback); },
                              ZUB5_E_FONTS_STOPPED, ZUB5_E_FONTS_STOPPED);
}

}  // extern "C"
