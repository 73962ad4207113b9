// The library's five C exports: each converts its arguments, runs its body and lets nothing
// escape.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "FamilyPrinters.h"
#include "FontFamilies.h"
#include "Ormagix.h"
#include "PixelImage.h"
#include "platform/FileWritable.h"
#include "platform/TextConversion.h"

static_assert(sizeof(YqImageSize) == 8, "the maximum size is passed in one 64-bit argument");

namespace {

// The UTF-8 path of a NUL-terminated UTF-16 text; empty for a null pointer, an empty text or
// text that is not valid UTF-16.
std::optional<std::string> PathOf(const char16_t* text) {
  if (text == nullptr || *text == u'\0') return std::nullopt;
  return platform::Utf16ToUtf8(std::u16string_view(text));
}

}  // namespace

extern "C" {

ORMAGIX_API int YqCheckStatus(void) { return 0; }

ORMAGIX_API int YqEnumFonts(YqFontCallback callback) {
  try {
    if (callback == nullptr) return YQ_E_FONTS_STOPPED;
    return ormagix::EnumListedFamilies(ormagix::ListFontconfigFaces(), callback);
  } catch (...) {
    return YQ_E_FONTS_STOPPED;
  }
}

ORMAGIX_API int YqEnumPrinters(YqPrinterCallback callback) {
  try {
    if (callback == nullptr) return YQ_E_PRINTERS_NOT_LISTED;
    return ormagix::EnumFamilyPrinters(callback);
  } catch (...) {
    return YQ_E_UNEXPECTED;
  }
}

ORMAGIX_API int YqIsReadonly(const char16_t* path) {
  try {
    const auto name = PathOf(path);
    if (!name) return -1;
    return platform::OwnerReadOnlyState(*name);
  } catch (...) {
    return -1;
  }
}

ORMAGIX_API int YqConvertImage(const char16_t* input, const char16_t* output, int32_t* physicalSize,
                               YqImageSize maximum, uint32_t flags) {
  try {
    const auto from = PathOf(input);
    if (!from) return YQ_E_NOT_LOADED;
    // An output that is missing or not valid UTF-16 is an empty path, which cannot be written: the
    // picture is still loaded and measured.
    const std::string to = PathOf(output).value_or(std::string());
    return ormagix::ConvertImage(*from, to, physicalSize, maximum.width, maximum.height, flags);
  } catch (...) {
    return YQ_E_UNEXPECTED;
  }
}

}  // extern "C"
