// In-process tests of the Vok8 library: the library attached once to the standard stand-in of
// libvok8imgproc.so.
#pragma once

#include "FamilyInProcess.h"
#include "Vok8Api.h"

namespace vok8api_test {

class Vok8InProcess : public FamilyInProcess {
 protected:
  Vok8InProcess() : FamilyInProcess("libvok8imgproc.so") {}
};

}  // namespace vok8api_test
