// The model's image-processing library libvok500imgproc.so as this library holds it: mapped at
// process attach from the driver directory, kept only when it speaks interface version 1, and
// reached through entries looked up by name at every call.
#pragma once

#include "frame/ModelLibrary.h"

namespace vok500 {

apiframe::ModelLibrary& ImageLibrary();

}  // namespace vok500
