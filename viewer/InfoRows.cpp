/*
 * Works out where each control of the information column goes and whether it shows, without
 * touching a window. LayoutInfoRowPlaces walks the row table once, tests each row's flags with
 * InfoRowVisible and adds the offset for the row's slot to the top of the last row it moved. The
 * caller supplies the present rectangles and applies the result.
 */
#include "InfoRows.h"

#include <array>

#include "ViewerIds.h"
#include "ui/Messages.h"

namespace viewer {
namespace {

constexpr uint32_t kColour = kRowColour, kWhite = kRowWhite, kAll = kRowAll;

// The order counts, because an offset is measured from the visible row before it. A value has slot
// 0 and so shares the top of its label. The comment pair and the kUnused pair carry no flag that
// could make them visible.
constexpr std::array kRows = {
    InfoRow{kJobNameValue, 0, kAll},
    InfoRow{kDateLabel, 1, kAll},
    InfoRow{kDateValue, 0, kAll},
    InfoRow{kCommentLabel, 1, 0},
    InfoRow{kCommentValue, 0, 0},
    InfoRow{kSeparator1, 2, kAll},
    InfoRow{kPlatenLabel, 3, kAll},
    InfoRow{kPlatenValue, 0, kAll},
    InfoRow{kMethodLabel, 1, kAll},
    InfoRow{kMethodValue, 0, kAll},
    InfoRow{kSeparator2, 2, kAll},
    InfoRow{kInkLabel, 3, kAll},
    InfoRow{kInkValue, 0, kAll},
    InfoRow{kInkVolumeLabel, 1, kColour | kRowRoll},
    InfoRow{kInkVolumeValue, 0, kColour | kRowRoll},
    InfoRow{kDoublePrintingLabel, 1, kColour},
    InfoRow{kDoublePrintingValue, 0, kColour},
    InfoRow{kWhiteVersionLabel, 1, kWhite},
    InfoRow{kWhiteVersionValue, 0, kWhite},
    InfoRow{kHighlightLabel, 1, kWhite},
    InfoRow{kHighlightValue, 0, kWhite},
    InfoRow{kMaskLabel, 1, kWhite},
    InfoRow{kMaskValue, 0, kWhite},
    InfoRow{kPrintTimeLabel, 1, kWhite},
    InfoRow{kPrintTimeValue, 0, kWhite},
    InfoRow{kWhitenessLabel, 1, kWhite},
    InfoRow{kWhitenessValue, 0, kWhite},
    InfoRow{kBackgroundBlackLabel, 1, kWhite | kRowNotRoll},
    InfoRow{kBackgroundBlackValue, 0, kWhite | kRowNotRoll},
    InfoRow{kUnusedLabel, 1, kRowNotRoll},
    InfoRow{kUnusedValue, 0, kRowNotRoll},
    InfoRow{kMultiPassLabel, 1, kAll | kRowNotRoll},
    InfoRow{kMultiPassValue, 0, kAll | kRowNotRoll},
    InfoRow{kQualityLabel, 1, kAll | kRowRollOnly},
    InfoRow{kQualityValue, 0, kAll | kRowRollOnly},
    InfoRow{kDetailsButton, 5, kAll},
    InfoRow{kSeparator3, 6, kAll},
    InfoRow{kColorInkLabel, 3, kAll},
    InfoRow{kColorInkValue, 0, kAll},
    InfoRow{kWhiteInkLabel, 1, kWhite},
    InfoRow{kWhiteInkValue, 0, kWhite},
    InfoRow{kPrintLabel, 1, kAll},
    InfoRow{kPrintValue, 0, kAll},
    InfoRow{kSeparator4, 2, kAll},
    InfoRow{kSendButton, 3, kAll},
    InfoRow{kBrowseButton, 4, kAll},
    InfoRow{ui::IDCANCEL, 0, kAll},
    InfoRow{kLayerLabel, -1, kWhite},
    InfoRow{kLayerList, -1, kWhite},
    InfoRow{kWhiteDataCheck, -1, kWhite},
    InfoRow{kBackgroundLabel, -1, kWhite},
    InfoRow{kBackgroundSwatch, -1, kWhite},
    InfoRow{kChangeButton, -1, kWhite},
};

// Both lists need an entry for each slot used in the table, 0 to 6, and entry 0 must stay 0 to
// keep values level with their labels.
constexpr std::array kColourOffsets = {0, 29, 25, 12, 34, 30, 37};
constexpr std::array kWhiteOffsets = {0, 19, 22, 9, 34, 22, 32};

}  // namespace

std::span<const InfoRow> InfoRowTable() { return kRows; }

std::span<const int> InfoRowOffsets(int layerKind) {
  if (layerKind >= 2) return kWhiteOffsets;
  return kColourOffsets;
}

bool InfoRowVisible(uint32_t flags, int layerKind, bool roll) {
  bool visible = ((flags & kRowWhite) != 0 && layerKind >= 2) || ((flags & kRowColour) != 0 && layerKind < 2);
  // The hiding flags are tested after the showing ones and so win. For a roll job of kind 3,
  // kColour | kRowRoll is shown through kRowRoll, while kWhite | kRowNotRoll is first shown and
  // then hidden.
  if ((flags & kRowRoll) != 0 && roll) visible = true;
  if ((flags & kRowNotRoll) != 0 && roll) visible = false;
  if ((flags & kRowRollOnly) != 0 && !roll) visible = false;
  return visible;
}

std::vector<InfoRowPlace> LayoutInfoRowPlaces(const ui::Rect& reference, const std::function<ui::Rect(int)>& current,
                                              int layerKind, bool roll, double scale) {
  const std::span<const int> offsets = InfoRowOffsets(layerKind);
  std::vector<InfoRowPlace> places;
  int previousTop = reference.top;
  for (const InfoRow& row : kRows) {
    InfoRowPlace place{row.control, InfoRowVisible(row.flags, layerKind, roll), current(row.control)};
    if (place.visible && row.slot >= 0) {
      // With a reference top of 100, scale 1.5 and kind 1, the date label goes to 100 + 43 = 143
      // (43.5 cut), its value stays at 143, and the first separator goes to 143 + 37 = 180.
      const int top = previousTop + static_cast<int>(offsets[static_cast<size_t>(row.slot)] * scale);
      // The bottom comes first, because the height is still that of the old rectangle.
      place.rect.bottom = top + place.rect.Height();
      place.rect.top = top;
      previousTop = top;
    }
    places.push_back(place);
  }
  return places;
}

}  // namespace viewer
