/*
 * Turns a loaded job into the ordered rows of the details list. One JobInfoText over the reader
 * supplies both the tests that choose the rows and the texts that fill them. The order of the add
 * calls is the order of the rows, with blank rows parting them into three groups.
 */
#include "DetailRows.h"

#include "JobInfoText.h"
#include "ViewerIds.h"
#include "ZkpFile.h"

namespace viewer {

std::vector<DetailRow> DetailRows(const printfile::CZkpFile& reader) {
  const JobInfoText info(reader);
  const bool colour = info.HasColor();
  const bool white = info.HasWhite();
  const bool both = info.IsBoth();
  const bool roll = info.IsRoll();
  std::vector<DetailRow> rows;
  auto add = [&rows](int labelId, std::u16string value) { rows.push_back({labelId, std::move(value)}); };

  add(kStrJobName, info.JobName());
  add(kStrDate, info.Date());
  add(kStrPlatenSize, info.PlatenName());
  add(kStrPrintingMethod, info.PrintingMethod());
  if (both) add(kStrModeLabel, info.Mode());
  add(kStrResolution, info.Resolution());
  add(kStrSelectInk, info.InkSelection());
  if (reader.mode == 3) add(kStrColorInkVolume, info.ColorInkVolume());
  if (white) {
    add(kStrWhiteInkVersion, info.WhiteInkVersion());
    add(kStrHighlight, info.Highlight());
    add(kStrMask, info.Mask());
    add(kStrPrintTime, info.PrintTime());
    add(kStrWhiteness, info.Whiteness());
  }
  if (roll) {
    // A roll job shows its print quality in place of the sheet settings down to multiple pass.
    add(kStrPrintQuality, info.PrintQuality());
  } else {
    // The text is "-" when the mode is 3, so this row can appear without a real value.
    if (both) add(kStrFastWhite, info.FastWhitePrintMode());
    if (!white) {
      add(kStrColorInkVolume, info.ColorInkVolume());
      add(kStrDoublePrinting, info.DoublePrinting());
    }
    if (white) {
      add(kStrTwoLayerWhite, info.TwoLayerWhite());
      // The same interval label is used again for the pause below, so each interval row has to
      // follow directly after the setting it belongs to.
      add(kStrInterval, info.TwoLayerWhiteInterval());
    }
    if (both) {
      add(kStrWhiteColorPause, info.WhiteColorPause());
      add(kStrInterval, info.WhiteColorPauseInterval());
    }
    if (white) add(kStrBackgroundBlack, info.BackgroundBlack());
    add(info.MultiPassLabelId(), info.MultiPass());
  }
  // Label 0 makes the dialog leave the label cell empty instead of loading a string.
  add(0, u"");
  if (white) {
    add(kStrTransparentColor, info.TransparentColor());
    add(kStrTolerance, info.Tolerance());
    add(kStrMinimumWhiteness, info.MinWhiteness());
    add(kStrChokeWidth, info.ChokeWidth());
  }
  add(kStrSaturation, info.Saturation());
  add(kStrBrightness, info.Brightness());
  add(kStrContrast, info.Contrast());
  // A black-only job has ink set 16, which still counts as colour, so it needs its own test: it
  // drops these three balances and keeps the black one.
  if (colour && !info.IsBlackOnly()) {
    add(kStrCyanBalance, info.CyanBalance());
    add(kStrMagentaBalance, info.MagentaBalance());
    add(kStrYellowBalance, info.YellowBalance());
  }
  if (colour) add(kStrBlackBalance, info.BlackBalance());
  add(kStrUniDirection, info.UniDirection());
  add(0, u"");
  add(kStrColorInk, info.ColorInkAmount());
  if (white) add(kStrWhiteInk, info.WhiteInkAmount());
  add(kStrPrint, info.PrintCount());
  return rows;
}

}  // namespace viewer
