// The print-option record the rendering plug-in opens a job with: the device-mode mapping both
// plug-ins share.
#pragma once

#include "driver/DevmodePrintOption.h"

namespace zokununi {

using driver::PrintOptionFromDevmode;

}  // namespace zokununi
