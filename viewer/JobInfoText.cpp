/*
 * Turns the raw fields of a parsed print file into the texts shown to the user. The methods read
 * the reader afresh on each call and store nothing, so they can be called in any order while the
 * reader lives. Words come from the viewer's string table through Entry, numbers are formatted
 * here, and a few tests on the ink set and the kind of job decide when "-" takes the place of a
 * value.
 */
#include "JobInfoText.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

#include "ViewerIds.h"
#include "ViewerTexts.h"
#include "ZkpFile.h"
#include "platform/TextConversion.h"

namespace viewer {
namespace {

constexpr std::u16string_view kNotApplicable = u"-";
constexpr size_t kDateCapacity = 256;

std::u16string Ascii(const char* text) { return platform::Utf8ToUtf16Lossy(text); }

std::u16string Number(int value) { return Ascii(std::to_string(value).c_str()); }

std::u16string Entry(int id) {
  std::u16string text;
  LoadViewerString(static_cast<uint32_t>(id), text);
  return text;
}

std::u16string OnOff(bool on) { return Entry(on ? kStrOn : kStrOff); }

// A print-file text of a fixed field, which need not end with a NUL.
template <size_t N>
std::u16string FieldText(const char (&field)[N]) {
  std::u16string text;
  // strnlen stops at the end of the field, so a name that fills all N bytes is not read past its
  // end.
  AnsiTextFromUtf8(std::string_view(field, strnlen(field, N)), text);
  return text;
}

// The table's "%d %%" with a number: only "%d" and "%%" are expanded, so a table text can never
// read arguments that are not there.
std::u16string FormatNumber(std::u16string_view pattern, int value) {
  std::u16string text;
  for (size_t index = 0; index < pattern.size(); ++index) {
    // A "%" at the very end or before another character is copied as it stands. The pattern "%d
    // %%" with 80 gives "80 %".
    if (pattern[index] == u'%' && index + 1 < pattern.size()) {
      if (pattern[index + 1] == u'd') {
        text += Number(value);
        ++index;
        continue;
      }
      if (pattern[index + 1] == u'%') {
        text += u'%';
        ++index;
        continue;
      }
    }
    text += pattern[index];
  }
  return text;
}

// Hundredths of a cubic centimetre as "12.34 cc".
std::u16string Amount(int hundredths) {
  char buffer[64];
  // At least one digit stands before the point, so 5 gives "0.05 cc".
  std::snprintf(buffer, sizeof buffer, "%4.2f cc", hundredths / 100.0);
  return Ascii(buffer);
}

}  // namespace

// The upper four bits of the ink set count as colour and the lower four as white: 0x11 has both,
// 0x10 colour alone.
bool JobInfoText::HasColor() const { return (reader_.inkSet & 0xF0) != 0; }
bool JobInfoText::HasWhite() const { return (reader_.inkSet & 0x0F) != 0; }
// With an ink set other than 16 the blackOnly field is ignored.
bool JobInfoText::IsBlackOnly() const { return reader_.inkSet == 16 && reader_.blackOnly != 0; }
// Both 0 and 254 mean that the job is not a roll job.
bool JobInfoText::IsRoll() const { return reader_.rollKind != 0 && reader_.rollKind != 254; }

std::u16string JobInfoText::JobName() const { return FieldText(reader_.jobName); }
std::u16string JobInfoText::JobComment() const { return FieldText(reader_.jobComment); }
std::u16string JobInfoText::PlatenName() const { return FieldText(reader_.platenName); }

std::u16string JobInfoText::Date() const {
  // A file without the settings record carries no job time.
  if (reader_.jobTime == nullptr) return {};
  char buffer[kDateCapacity];
  // strftime returns 0 when the text does not fit and then leaves the buffer's content undefined,
  // so the buffer must not be used.
  if (std::strftime(buffer, sizeof buffer, "%d/%m/%Y %H:%M", reader_.jobTime) == 0) return {};
  return Ascii(buffer);
}

std::u16string JobInfoText::PrintingMethod() const {
  // The cut-sheet kinds are tested first and so win over a roll kind that is also set.
  if (reader_.cutSheetKind == 2) return Entry(kStrDtfCutSheet);
  if (reader_.cutSheetKind == 1) return Entry(kStrDtfCutSheetStar);
  if (reader_.rollKind == 2) return Entry(kStrDtfRoll);
  if (reader_.rollKind == 1) return Entry(kStrDtfRollStar);
  return Entry(kStrDtg);
}

std::u16string JobInfoText::Mode() const { return Entry(reader_.ecoMode != 0 ? kStrEcoMode : kStrNormal); }

std::u16string JobInfoText::Resolution() const {
  switch (reader_.resolutionCode) {
    case 0: return Entry(kStr600Dpi);
    case 1: return Entry(kStr1200Dpi);
    case 5: return Entry(kStr1200DpiPq);
    // Codes 2, 3 and 4 end here too, as does an unknown one.
    default: return Entry(kStr1200DpiHq);
  }
}

std::u16string JobInfoText::InkSelection() const {
  // The order matters: a job with both inks would also pass HasColor, and so would a black-only
  // job, so these two are picked out before the plain colour case.
  if (IsBoth()) return Entry(kStrColorWhiteInk);
  if (IsBlackOnly()) return Entry(kStrBlackInkOnly);
  if (HasColor()) return Entry(kStrColorInkOnly);
  return Entry(kStrWhiteInkOnly);
}

std::u16string JobInfoText::WhiteInkVersion() const { return Number(reader_.whiteInkVersion); }
std::u16string JobInfoText::Highlight() const { return Number(reader_.highlight); }
std::u16string JobInfoText::Mask() const { return Number(reader_.mask); }
std::u16string JobInfoText::DoublePrinting() const { return Number(reader_.doublePrinting); }
std::u16string JobInfoText::Saturation() const { return Number(reader_.saturation); }
std::u16string JobInfoText::Brightness() const { return Number(reader_.brightness); }
std::u16string JobInfoText::Contrast() const { return Number(reader_.contrast); }
std::u16string JobInfoText::CyanBalance() const { return Number(reader_.cyanBalance); }
std::u16string JobInfoText::MagentaBalance() const { return Number(reader_.magentaBalance); }
std::u16string JobInfoText::YellowBalance() const { return Number(reader_.yellowBalance); }
std::u16string JobInfoText::BlackBalance() const { return Number(reader_.blackBalance); }

std::u16string JobInfoText::ColorInkVolume() const {
  return HasColor() ? Number(reader_.colorInkVolume) : std::u16string(kNotApplicable);
}

std::u16string JobInfoText::PrintTime() const {
  const int32_t factor = reader_.ScaledSettingValue();
  // The factor is in hundredths and is shown with no more decimals than it needs: 200 gives "2",
  // 150 gives "1.5" and 125 gives "1.25".
  const char* format = factor % 100 == 0 ? "%1.0f" : factor % 10 == 0 ? "%3.1f" : "%4.2f";
  char number[64];
  std::snprintf(number, sizeof number, format, factor / 100.0);
  return Entry(kStrTimesPrefix) + Ascii(number);
}

std::u16string JobInfoText::Whiteness() const { return FormatNumber(Entry(kStrPercent), reader_.whiteness); }

std::u16string JobInfoText::BackgroundBlack() const {
  if (!IsBoth() || reader_.cutSheetKind == 2) return std::u16string(kNotApplicable);
  return OnOff(reader_.blackBackground == 0);
}

// The field is a count, so 0 and 1 both read as off.
std::u16string JobInfoText::MultiPass() const { return OnOff(reader_.multiPass > 1); }

std::u16string JobInfoText::PrintQuality() const {
  // Five texts for the codes 0-4; a higher code has none.
  if (!IsRoll() || reader_.printQualityCode < 0 || reader_.printQualityCode > 4) {
    return std::u16string(kNotApplicable);
  }
  // The code is added to the first id, so the five quality entries must keep consecutive ids in
  // the order of the codes; code 2 loads the third.
  return Entry(kStrQualityStandard + reader_.printQualityCode);
}

std::u16string JobInfoText::FastWhitePrintMode() const {
  // For mode 3 the stored flag is not looked at.
  if (reader_.mode == 3) return std::u16string(kNotApplicable);
  return OnOff(reader_.fastWhitePrintMode != 0);
}

std::u16string JobInfoText::TwoLayerWhite() const { return OnOff(reader_.twoLayerWhite != 0); }

std::u16string JobInfoText::TwoLayerWhiteInterval() const {
  // The stored interval has a meaning only while the setting is on, so its number is held back
  // otherwise.
  return reader_.twoLayerWhite != 0 ? Number(reader_.twoLayerWhiteInterval) : std::u16string(kNotApplicable);
}

std::u16string JobInfoText::WhiteColorPause() const { return OnOff(reader_.whiteColorPause != 0); }

std::u16string JobInfoText::WhiteColorPauseInterval() const {
  return reader_.whiteColorPause != 0 ? Number(reader_.whiteColorPauseInterval) : std::u16string(kNotApplicable);
}

std::u16string JobInfoText::TransparentColor() const {
  // The switch decides and not the colour, since a colour of 0 is a valid black.
  if (reader_.transColorOn == 0) return Entry(kStrOff);
  const uint32_t colour = reader_.transColor;
  char buffer[64];
  // Red is in the lowest byte: 0x00C08040 gives "R=64, G=128, B=192".
  std::snprintf(buffer, sizeof buffer, "R=%d, G=%d, B=%d", static_cast<int>(colour & 0xFF),
                static_cast<int>(colour >> 8 & 0xFF), static_cast<int>(colour >> 16 & 0xFF));
  return Ascii(buffer);
}

std::u16string JobInfoText::Tolerance() const {
  return reader_.transColorOn != 0 ? Number(reader_.tolerance) : std::u16string(kNotApplicable);
}

std::u16string JobInfoText::MinWhiteness() const {
  return IsBoth() && reader_.blackBackground != 0 ? Number(reader_.minWhiteness) : std::u16string(kNotApplicable);
}

std::u16string JobInfoText::ChokeWidth() const {
  return IsBoth() ? Number(reader_.chokeWidth) : std::u16string(kNotApplicable);
}

std::u16string JobInfoText::UniDirection() const { return OnOff(reader_.uniDirection != 0); }

std::u16string JobInfoText::ColorInkAmount() const {
  return HasColor() ? Amount(reader_.colorInkAmount) : std::u16string(kNotApplicable);
}

// Unlike the colour amount this does not turn into "-"; DetailRows leaves the row out when the job
// has no white ink.
std::u16string JobInfoText::WhiteInkAmount() const { return Amount(reader_.whiteInkAmount); }

std::u16string JobInfoText::PrintCount() const {
  // A count of 0 or 1 takes the singular word.
  return Number(reader_.printCount) + u" " + Entry(reader_.printCount > 1 ? kStrPieces : kStrPiece);
}

int JobInfoText::MultiPassLabelId() const {
  // Colour ink decides first, so a job that has it gets the colour label even in mode 3.
  return !HasColor() && reader_.mode == 3 ? kStrWhiteMultiPass : kStrColorMultiPass;
}

}  // namespace viewer
