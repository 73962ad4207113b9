// Seam: setting-file selection (Part 1.106), built by the setting-files issue.
#include "pipeline/Seams.h"

namespace imgproc {

int ChooseSettingFiles(ImageContext&) { return ZK_E_CONTEXT_INCOMPLETE; }

}  // namespace imgproc
