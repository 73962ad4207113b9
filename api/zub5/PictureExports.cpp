// The picture-file export: a PNG or JPEG picture fitted into a maximum size.
#include <string_view>

#include "PictureFiles.h"
#include "Zub5Api.h"
#include "frame/ExportFrame.h"

extern "C" {

ZUB5_API int32_t Zub5ResizeImage(Zub5MaxSize maximum, const char16_t* input, const char16_t* output,
                                 int32_t* size) {
  return duviduapi::RunExport(
      [&] {
        return zub5::ResizeImage(maximum.width, maximum.height, input != nullptr ? input : u"",
                                 output != nullptr ? output : u"", size);
      },
      ZUB5_E_RESIZE_CANNOT_SCALE, ZUB5_E_UNEXPECTED);
}

}  // extern "C"
