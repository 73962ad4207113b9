/*
 * Keeps the application object as a function-local static, which C++ constructs once even if
 * threads race to the first call.
 */
#include "ViewerApp.h"

namespace viewer {

ClumviewdlgApp& TheViewerApp() {
  static ClumviewdlgApp app;
  return app;
}

}  // namespace viewer
