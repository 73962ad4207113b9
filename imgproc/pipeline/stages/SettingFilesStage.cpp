// Setting-file selection. The choice itself lives in settings/; this file only carries the
// print settings in and the chosen names and limits back into the context's parameter block.
#include <bit>
#include <cstring>
#include <string>

#include "pipeline/ContextStages.h"
#include "settings/AutomaticSettingFiles.h"

namespace imgproc {
namespace {

// The choice refuses paths that would not fit the 260-byte fields, so nothing is cut here; the
// bound only guarantees the terminating NUL.
template <size_t N>
void CopyPath(char (&field)[N], const std::string& path) {
  const size_t length = path.size() < N ? path.size() : N - 1;
  std::memcpy(field, path.data(), length);
  std::memset(field + length, 0, N - length);
}

}  // namespace

int ChooseSettingFiles(ImageContext& context) {
  ZkImgProcessParams& p = context.params;
  SettingFileSelection selection;
  selection.horizontalResolution = p.horizontalResolution;
  selection.whiteInk = p.whiteInk;
  selection.colourMode = p.colourMode;
  selection.whiteOff = p.whiteOff;
  selection.printMethod = context.descriptor.printMethod;
  selection.resolutionOption = p.resolutionOption;
  selection.inkVolumeCode = context.descriptor.inkVolumeCode;
  selection.pageOption = p.pageOption;
  selection.maskLevel = p.maskLevel;

  AutomaticSettings chosen;
  if (int result = imgproc::ChooseSettingFiles(selection, chosen); result != 0) return result;

  p.halftoneMode = chosen.halftoneMode;
  p.inkLimitFlag = chosen.inkLimitFlag;
  CopyPath(p.improvementPath, chosen.improvementPath);
  CopyPath(p.lookUpTablePath, chosen.lookUpTablePath);
  CopyPath(p.calibrationPath, chosen.calibrationPath);
  p.inkLimitPercent = chosen.inkLimitPercent;
  // The file's bits go in unconverted: an integer pattern there must stay visible to the ink
  // limit, which rejects it, rather than be turned into a plausible float here.
  if (chosen.inkLimitDivisorBits) p.inkLimitDivisor = std::bit_cast<float>(*chosen.inkLimitDivisorBits);
  return 0;
}

}  // namespace imgproc
