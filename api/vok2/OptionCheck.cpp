/*
 * Decides whether a print option record can be used, answering 0 or a negative code.
 * CheckOptionRecord fetches the setup mode, runs CheckFields and goes on to the transfer file only
 * when the fields pass and the transfer layer is 2. The ink predicates choose which groups of
 * fields are tested, so fields outside those groups go through unchecked. The order of the tests
 * is part of the result: a record with several faults gets the code of the first.
 */
#include "OptionCheck.h"

#include "options/FixedText.h"
#include "options/TransferFileChecks.h"
#include "toolsregistry/ToolsRegistry.h"

namespace vok2 {
namespace {

constexpr uint8_t kLastPlaten = 4;
constexpr uint8_t kLastInk = 3;
constexpr uint8_t kLastTransferLayer = 2;
constexpr uint8_t kMaxSpan = 60;
constexpr uint8_t kMaxTolerance = 50;
constexpr uint8_t kMaxPictureSetting = 40;

bool Set(int32_t flag) { return flag != 0; }
// Both ends are inclusive. The 64-bit parameters let unsigned counts and negative balances be
// compared by value, without sign conversion.
bool Within(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

// The checks of the table, in order; the first failure is the answer.
int32_t CheckFields(const Vok2PrintOption& r, uint32_t setupMode) {
  const bool extended = (r.uiReserved1 & kExtendedWhiteBit) != 0;
  const bool white = UsesWhite(r);
  // The extended bit puts any ink on the colour branch, so a white ink with that bit set must pass
  // both the colour and the white group.
  const bool colourBranch = OnColourBranch(r);
  const bool both = r.byInk == kInkColourAndWhite;

  const std::string_view fileName = printoptions::FixedText(r.szFileName);
  if (!fileName.empty() && printoptions::NamesFolder(fileName)) return -1101;
  if (!Within(r.uiCopies, 1, 999)) return -1102;
  if (r.byMachineMode != 0) return -1103;
  if (r.byPlatenSize > kLastPlaten) return -1105;
  if (r.byInk > kLastInk) return -1106;
  if (colourBranch) {
    // Resolution 0 passes here only when the setup mode carries kSetupAllows600Dpi. A white ink
    // under the extended bit may pass here with 0 and still fail in the white group, with the same
    // code.
    if (r.byResolution > 1 || (r.byResolution == 0 && (setupMode & kSetupAllows600Dpi) == 0)) return -1107;
    if (!Within(r.byInkVolume, 1, 10)) return -1110;
    if (r.byDoublePrint > 3) return -1111;
  }
  if (white) {
    if (r.byWhiteInkVer > 1) return -1151;
    if (r.byResolution != 1) return -1107;
    // A highlight of 11 passes with bDivide or the extended bit set and gives -1108 without them.
    const int highest = extended || Set(r.bDivide) ? 13 : 9;
    if (!Within(r.byHighlight, 1, highest)) return -1108;
    if (!Within(r.byMask, 1, 5)) return -1109;
  }
  // A span is tested only while its switch is on: a pause span of 61 is accepted when bPause is 0.
  if (both && Set(r.bPause) && r.byPauseSpan > kMaxSpan) return -1135;
  if (white && Set(r.bDivide) && r.byDivideSpan > kMaxSpan) return -1137;
  if (white && Set(r.bTransColor) && r.byTolerance > kMaxTolerance) return -1116;
  if (both) {
    const bool zeroAllowed = (setupMode & kSetupAllowsNoMinWhite) != 0 || extended;
    // Only the value 0 needs permission, from the setup mode or the extended bit; 1 to 6 pass
    // either way.
    if (r.byMinWhite > 6 || (r.byMinWhite == 0 && !zeroAllowed)) return -1117;
    const bool wide = (r.uiReserved1 & kWideChokeBit) != 0;
    // The wide bit moves the range at both ends: a choke of 3 passes without it and fails with it,
    // while 12 does the reverse.
    if (wide ? !Within(r.byChoke, 4, 14) : r.byChoke > 10) return -1118;
  }
  if (r.bySaturation > kMaxPictureSetting) return -1120;
  if (r.byBrightness > kMaxPictureSetting) return -1121;
  if (r.byContrast > kMaxPictureSetting) return -1122;
  if (UsesColour(r)) {
    if (!Within(r.iCyanBalance, -5, 5)) return -1123;
    if (!Within(r.iMagentaBalance, -5, 5)) return -1124;
    if (!Within(r.iYellowBalance, -5, 5)) return -1125;
  }
  // Black balance is tested for every ink, unlike the three colour balances above.
  if (!Within(r.iBlackBalance, -5, 5)) return -1133;
  if (r.byTransLayer > kLastTransferLayer) return -1127;
  return 0;
}

}  // namespace

bool UsesWhite(const Vok2PrintOption& record) {
  return record.byInk == kInkWhite || record.byInk == kInkColourAndWhite;
}

bool UsesColour(const Vok2PrintOption& record) {
  return record.byInk == kInkColour || record.byInk == kInkColourAndWhite;
}

bool OnColourBranch(const Vok2PrintOption& record) {
  return record.byInk == kInkColour || record.byInk == kInkBlack || (record.uiReserved1 & kExtendedWhiteBit) != 0;
}

int32_t CheckOptionRecord(const Vok2PrintOption& record) {
  const uint32_t setupMode = toolsregistry::GetSetupModeOfModel(kVok2ModelBit);
  if (const int32_t code = CheckFields(record, setupMode); code != 0) return code;
  if (record.byTransLayer != 2) return 0;
  // The file the bands are printed with must have been made for this job's resolution and platen.
  return printoptions::CheckTransferFile(printoptions::FixedText(record.szTransFile), record.byPlatenSize,
                                         record.byResolution);
}

}  // namespace vok2
