/*
 * Builds the default private record by zeroing it and then setting the header and the defaults
 * that are not zero.
 */
#include "driver/OemPrivateDevmode.h"

namespace driver {

OemPrivateDevmode DefaultOemDevmode() {
  OemPrivateDevmode dm{};  // every byte zero, fillers included
  dm.dmOEMExtra = {kOemDevmodeSize, kOemDevmodeSignature, kOemDevmodeVersion};
  dm.iContrast = 5;
  dm.iSaturation = 5;
  dm.iBrightness = 5;
  // Stored as one more than the tolerance, so this means 30.
  dm.iToleranceStored = 31;
  dm.iChoke = 2;
  dm.iMask = 3;
  dm.iHighlight = 5;
  dm.iPassCount = 4;
  dm.iWhiteness = 400;
  dm.reserved348 = 1;
  dm.iDoublePrint = 1;
  dm.reserved376 = 1;
  dm.reserved660 = 1;
  dm.iMinWhite = 1;
  dm.reserved668 = 1;
  dm.iDivideSpan = 20;
  dm.iPauseSpan = 20;
  dm.iHighlightMemo = 5;
  dm.reserved720 = 1;
  dm.iResolution = 1;
  dm.iPlatenForm = 2;
  // The size alone switches nothing on, since both enable words stay zero.
  dm.dwOverrideSize = kOverrideBlockSize;
  dm.byInkVer = 1;
  return dm;
}

}  // namespace driver
