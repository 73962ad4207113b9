// The texts of a print file's job information, as the main dialog's column and the details list
// show them: one operation per text over a reader that the caller keeps alive. "-" marks a value
// that does not apply to the job.
#pragma once

#include <string>

namespace printfile {
class CZkpFile;
}

namespace viewer {

class JobInfoText {
 public:
  explicit JobInfoText(const printfile::CZkpFile& reader) : reader_(reader) {}

  // The derived tests of the ink set and the printing method.
  bool HasColor() const;
  bool HasWhite() const;
  bool IsBoth() const { return HasColor() && HasWhite(); }
  bool IsBlackOnly() const;
  bool IsRoll() const;

  std::u16string JobName() const;
  std::u16string JobComment() const;
  std::u16string PlatenName() const;
  std::u16string Date() const;
  std::u16string PrintingMethod() const;
  std::u16string Mode() const;
  std::u16string Resolution() const;
  std::u16string InkSelection() const;
  std::u16string WhiteInkVersion() const;
  std::u16string Highlight() const;
  std::u16string Mask() const;
  std::u16string DoublePrinting() const;
  std::u16string Saturation() const;
  std::u16string Brightness() const;
  std::u16string Contrast() const;
  std::u16string CyanBalance() const;
  std::u16string MagentaBalance() const;
  std::u16string YellowBalance() const;
  std::u16string BlackBalance() const;
  std::u16string ColorInkVolume() const;
  std::u16string PrintTime() const;
  std::u16string Whiteness() const;
  std::u16string BackgroundBlack() const;
  std::u16string MultiPass() const;
  std::u16string PrintQuality() const;
  std::u16string FastWhitePrintMode() const;
  std::u16string TwoLayerWhite() const;
  std::u16string TwoLayerWhiteInterval() const;
  std::u16string WhiteColorPause() const;
  std::u16string WhiteColorPauseInterval() const;
  std::u16string TransparentColor() const;
  std::u16string Tolerance() const;
  std::u16string MinWhiteness() const;
  std::u16string ChokeWidth() const;
  std::u16string UniDirection() const;
  std::u16string ColorInkAmount() const;
  std::u16string WhiteInkAmount() const;
  std::u16string PrintCount() const;

  // The label of the multiple-pass row: 595 for a job without colour ink whose layer kind is 3,
  // else 533.
  int MultiPassLabelId() const;

 private:
  const printfile::CZkpFile& reader_;
};

}  // namespace viewer
