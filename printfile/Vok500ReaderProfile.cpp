#include "Vok500ReaderProfile.h"

#include "Vok2ReaderProfile.h"
#include "ZkpFile.h"

namespace printfile {

double Vok500WhiteBoostDivisor(const CZkpFile& reader) {
  return reader.isZkx2 != 0 || reader.rollMode != 0 ? 0.95 : 0.88;
}

const ReaderProfile& Vok500ReaderProfile() {
  static const ReaderProfile profile = [] {
    ReaderProfile rules;
    rules.platenInFractions = true;
    // The same factors as the Vok2 reader: indexes 1-12 only.
    rules.whiteFactor = &Vok2WhiteFactor;
    rules.whiteBoostDivisor = &Vok500WhiteBoostDivisor;
    rules.whiteBoostSinglePrecision = true;
    rules.markExtension = u".zkxp";
    // The resolution kind of a job that has not said its resolution yet.
    rules.resolutionCodeAtReset = 1;
    return rules;
  }();
  return profile;
}

}  // namespace printfile
