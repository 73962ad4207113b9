// Seam: setting-file selection, built by the setting-files issue.
#include "pipeline/Seams.h"

namespace imgproc {

int ChooseSettingFiles(ImageContext&) { return ZK_E_CONTEXT_INCOMPLETE; }

}  // namespace imgproc
