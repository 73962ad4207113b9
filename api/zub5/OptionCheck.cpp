/*
 * Validates an option record field by field and returns the code of the first test that fails, so
 * the order of the tests decides which error a caller sees. Ink settings are judged only where the
 * chosen ink uses them. The layer file is read last, and only in layer mode 2, once the resolution
 * and platen it is compared with have passed their own tests.
 */
#include "OptionCheck.h"

#include <algorithm>

#include "PlatenCount.h"
#include "Zub5Platens.h"
#include "options/FixedText.h"
#include "options/TransferFileChecks.h"

namespace zub5 {
namespace {

// Ink 0 tests the volume alone and leaves highlight and mask unchecked. Choke matters only for ink
// 2: a choke of 20 passes with ink 1 and fails with ink 2.
int32_t CheckInks(const Zub5PrintOption& option) {
  if (option.byInk == 0) {
    if (option.byInkVolume < 1 || option.byInkVolume > 10) return ZUB5_E_INK_VOLUME;
    return 0;
  }
  if (option.byHighlight < 1 || option.byHighlight > 10) return ZUB5_E_HIGHLIGHT;
  if (option.byMask < 1 || option.byMask > 5) return ZUB5_E_MASK;
  if (option.bTransColor != 0 && option.byTolerance > 50) return ZUB5_E_TOLERANCE;
  if (option.byInk == 2 && option.byChoke > 10) return ZUB5_E_CHOKE;
  return 0;
}

// A file that cannot be opened or is too short gets its own code, and only a header read in full
// is compared.
int32_t CheckLayerFile(const Zub5PrintOption& option) {
  const printoptions::TransferHeaderRead read =
      printoptions::ReadTransferHeader(printoptions::FixedText(option.szTransFile));
  switch (read.status) {
    case printoptions::TransferHeaderRead::Status::kCannotOpen:
      return ZUB5_E_TRANS_FILE_CANNOT_OPEN;
    case printoptions::TransferHeaderRead::Status::kShort:
      return ZUB5_E_TRANS_FILE_SHORT;
    case printoptions::TransferHeaderRead::Status::kRead:
      break;
  }
  return CompareLayerHeader(read.bytes, option.byResolution, option.byPlatenSize);
}

}  // namespace

int32_t CompareLayerHeader(const std::array<uint8_t, printoptions::kTransferHeaderSize>& header,
                           uint8_t resolution, uint8_t platenSize) {
  if (!std::equal(printoptions::kTransferHeaderStart.begin(), printoptions::kTransferHeaderStart.end(),
                  header.begin())) {
    return ZUB5_E_TRANS_FILE_BAD_HEADER;
  }
  // Resolution is tested before platen, so a file that differs in both reports the resolution.
  if (header[printoptions::kTransferResolutionByte] != resolution) return ZUB5_E_TRANS_FILE_OTHER_RESOLUTION;
  if (header[printoptions::kTransferPlatenByte] != platenSize) return ZUB5_E_TRANS_FILE_OTHER_PLATEN;
  return 0;
}

int32_t CheckOption(const Zub5PrintOption& option, int32_t flag) {
  const int32_t platenCount = flag != 0 ? 4 : GetPlatenNum();
  const std::string_view fileName = printoptions::FixedText(option.szFileName);
  if (!fileName.empty() && printoptions::NamesFolder(fileName)) return ZUB5_E_FILE_NAME_IS_FOLDER;
  // Zero copies together with a resolution of 5 gives ZUB5_E_COPIES, as this test comes first.
  if (option.uiCopies < 1 || option.uiCopies > 999) return ZUB5_E_COPIES;
  if (option.byMachineMode > 2) return ZUB5_E_MACHINE_MODE;
  if (option.byPlatenSize > HighestPlatenIndex(platenCount)) return ZUB5_E_PLATEN_SIZE;
  if (option.byResolution > 1) return ZUB5_E_RESOLUTION;
  if (option.byInk > 2) return ZUB5_E_INK;
  if (const int32_t inks = CheckInks(option); inks != 0) return inks;
  if (option.bySaturation > 40) return ZUB5_E_SATURATION;
  if (option.byBrightness > 40) return ZUB5_E_BRIGHTNESS;
  if (option.byContrast > 40) return ZUB5_E_CONTRAST;
  if (option.byTransLayer > 2) return ZUB5_E_TRANS_LAYER;
  // Modes 0 and 1 never look at szTransFile, so it may hold anything there.
  if (option.byTransLayer == 2) return CheckLayerFile(option);
  return 0;
}

}  // namespace zub5
