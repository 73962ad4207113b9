/*
 * Turns a print option record into the two binary records the image-processing library takes: a
 * descriptor of the job and platen, and the driver parameters with the ink setup nested inside.
 * Each is filled through a struct of named fields that starts zeroed, then copied bytewise into
 * the library's own type, so the two layouts must agree byte for byte. Option values used as table
 * indexes are range-checked first, and one outside its table gives 0 or leaves the fields zero.
 */
#include "ImgRecords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "PrintTime.h"
#include "Zub5Platens.h"

namespace zub5 {
namespace {

// The white highlight above which a colour-and-white job without a pause prints colour in
// multiple passes, by machine and resolution (600, 1200 dpi).
constexpr std::array<std::array<uint8_t, 2>, 3> kMultiplePassThreshold = {{{10, 10}, {2, 2}, {3, 5}}};

// The mask amount by byMask 0 to 5 and the whiteness by byHighlight 0 to 10.
constexpr std::array<int32_t, 6> kMaskAmount = {20, 0, 10, 20, 30, 40};
// Highlight 5 gives 533; 11 and above fall outside the table and give 0 through TableValue.
constexpr std::array<int32_t, 11> kWhiteness = {0, 200, 300, 400, 466, 533, 667, 800, 867, 933, 1067};

template <size_t N>
int32_t TableValue(const std::array<int32_t, N>& table, uint8_t index) {
  return index < N ? table[index] : 0;
}

// At most `limit` bytes of a text field, up to its NUL; the rest of `out` stays zero.
template <size_t In, size_t Out>
void CopyText(char (&out)[Out], const char (&in)[In], size_t limit) {
  // The loop stops at Out, so this also keeps the reads inside `in`.
  static_assert(Out <= In);
  for (size_t i = 0; i < limit && i < Out && in[i] != '\0'; ++i) out[i] = in[i];
}

// An explicit request wins over everything else. Otherwise the highlight must be strictly above
// the threshold: machine 2 at 1200 dpi has 5, so 5 stays single and 6 goes multiple. Machine 0 has
// 10, which no highlight of the whiteness table exceeds.
bool MultiplePass(const Zub5PrintOption& option) {
  if (option.bMultiple != 0) return true;
  if (option.byInk != 2 || option.bPause != 0) return false;
  // Must come before the lookup below, which indexes with both values unchecked.
  if (option.byMachineMode >= kMultiplePassThreshold.size() || option.byResolution > 1) return false;
  return option.byHighlight > kMultiplePassThreshold[option.byMachineMode][option.byResolution];
}

}  // namespace

Zub5ImgDescriptor BuildImgDescriptor(Zub5PrintOption option) {
  ImgDescriptorFields fields{};
  fields.ink = option.byInk;
  // An unknown platen leaves the name empty and its sizes and offsets 0; no error is reported.
  if (option.byPlatenSize < kPlatens.size()) {
    const Platen& platen = kPlatens[option.byPlatenSize];
    const std::string_view name(platen.name);
    // One byte is held back so that the zeroed field keeps a closing NUL even if the name is cut.
    std::memcpy(fields.platenName, name.data(), std::min(name.size(), sizeof fields.platenName - 1));
    fields.platenWidth = platen.width;
    fields.platenHeight = platen.height;
    fields.platenXOffset = platen.xOffset;
    fields.platenYOffset = platen.yOffset;
  }
  fields.fixed56 = 1;
  fields.fixed60 = 99;
  fields.copies = option.uiCopies;
  CopyText(fields.jobComment, option.szJobComment, sizeof fields.jobComment);
  CopyText(fields.jobName, option.szJobName, sizeof fields.jobName);
  fields.fixed164 = 1;
  fields.uniDirection = option.bUniDirection;
  fields.fixed180 = 1;
  fields.machineMode = option.byMachineMode;
  // The sense is reversed: the option says black ink is used, the record says it is left out.
  fields.withoutBlackInk = option.bBlackInk == 0 ? 1 : 0;
  fields.multiplePass = MultiplePass(option) ? 1 : 0;
  Zub5ImgDescriptor record;
  // Copies as many bytes as the library's record has, so the fields struct must not be smaller.
  std::memcpy(&record, &fields, sizeof record);
  return record;
}

InkSetupFields BuildInkSetup(Zub5PrintOption option) {
  InkSetupFields ink{};
  ink.whiteUsed = option.byInk != 0 ? 1 : 0;
  // For ink 2 the mode is 2 with black ink and 1 without; for other inks it is 3 whatever
  // bBlackInk says.
  ink.blackMode = option.byInk == 2 ? (option.bBlackInk != 0 ? 2 : 1) : 3;
  // Doubled at 1200 dpi: a choke of 3 is sent as 6 there and as 3 at 600 dpi. Inks other than 2
  // keep 0.
  if (option.byInk == 2) ink.choke = option.byResolution == 1 ? option.byChoke * 2 : option.byChoke;
  ink.chokeAgain = ink.choke;
  ink.fixed20 = 1;
  // Mask 0 gives 20, the same amount as mask 3, so the mask number is sent beside it to tell them
  // apart.
  ink.maskAmount = TableValue(kMaskAmount, option.byMask);
  ink.mask = option.byMask;
  // Gets bMultiple as the caller set it, not the derived answer of MultiplePass, which goes into
  // the descriptor.
  ink.printTime = CalcPrintTime(option.byMachineMode, option.byResolution, option.byInk, option.byHighlight,
                                option.bMultiple != 0, option.bPause != 0);
  ink.highlight = option.byHighlight;
  ink.whiteness = TableValue(kWhiteness, option.byHighlight);
  ink.fixed56 = 2;
  return ink;
}

Zub5ImgParams BuildImgParams(Zub5PrintOption option) {
  ImgParamsFields fields{};
  // Only resolution 1 selects mode 3; other values, even unknown ones, give 0.
  fields.resolutionMode = option.byResolution == 1 ? 3 : 0;
  fields.resolutionModeAgain = fields.resolutionMode;
  fields.fixed12 = 1;
  fields.ink = BuildInkSetup(option);
  fields.transColor = option.bTransColor;
  fields.colorTrans = option.colorTrans;
  // Shifted by one, so a tolerance of 0 is sent as 1.
  fields.tolerance = option.byTolerance + 1;
  fields.saturation = option.bySaturation;
  fields.brightness = option.byBrightness;
  fields.contrast = option.byContrast;
  fields.pause = option.bPause;
  // Counts down from 10, so volume 10 sends 0 and volume 7 sends 3. Jobs with another ink setting
  // send 0 and their volume is ignored.
  fields.inkVolumeStep = option.byInk == 0 ? 10 - option.byInkVolume : 0;
  fields.fixed888 = 180;
  fields.machineMode = option.byMachineMode;
  fields.withoutCmyGray = option.bCMYGray == 0 ? 1 : 0;
  fields.transLayer = option.byTransLayer;
  CopyText(fields.transFile, option.szTransFile, sizeof fields.transFile);
  Zub5ImgParams record;
  std::memcpy(&record, &fields, sizeof record);
  return record;
}

// Gives other files the same lookup as BuildInkSetup, including 0 for a highlight above 10.
int32_t WhitenessOfHighlight(uint8_t highlight) { return TableValue(kWhiteness, highlight); }

}  // namespace zub5
