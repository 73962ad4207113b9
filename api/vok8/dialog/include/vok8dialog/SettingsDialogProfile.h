// What one build of the Vok8 family gives the print-settings dialog, written once for the family:
// where its texts come from, its option rules (record layout, Default record, normalisation and
// figures) and the tables the dialog is made of. A build that differs gives other tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "ResourceStrings.h"
#include "ui/Types.h"
#include "vok8family/Build.h"

namespace vok8dialog {

// Bits of the inks a control is shown for, by byInk.
inline constexpr uint8_t kShowBlackOnly = 1;       // byInk 3
inline constexpr uint8_t kShowColourOnly = 2;      // byInk 0
inline constexpr uint8_t kShowWhiteOnly = 4;       // byInk 1
inline constexpr uint8_t kShowColourAndWhite = 8;  // byInk 2
// In a build with extra inks, shown only while they are on.
inline constexpr uint8_t kShowColourOnlyExtra = 16;     // byInk 0
inline constexpr uint8_t kShowColourAndWhiteExtra = 32;  // byInk 2

// One control and the inks it is shown for; the table ends with the id -1. A control not in the
// table is always shown.
struct VisibilityPair {
  int id;
  uint8_t inks;
};

struct TrackbarRange {
  int id;
  int minimum;
  int maximum;
};

// A control that takes a text of the string table at the start.
struct ControlText {
  int control;
  int string;
};

// What each resolution radio button stands for; a build offers some of them.
enum class ResolutionKind : uint8_t {
  k1200Pq,  // 1200 x 1200 PQ
  k1200Hq,  // 1200 x 1200 HQ
  k1200,    // 1200 x 1200, which keeps the remembered resolution
  k900,     // 1200 x 900
  k600,     // 1200 x 600
};

// The controls whose ids differ between the builds' templates.
struct RenumberedControls {
  int methodLabel;  // also the refresh id of both method radios
  int methodDtg;
  int methodDtf;
  int colourInkLabel;
  int inkVolumeValue;
  int doublePrintLabel;
  int doublePrintValue;
  int highlightValue;
};

// A trackbar and the box that shows its position.
struct ValueBox {
  int trackbar;
  int box;
};

struct SettingsDialogProfile {
  const optiondialog::ResourceContext& resources;
  const vok8family::Build& build;
  RenumberedControls ids;
  std::span<const ControlText> controlTexts;
  std::span<const VisibilityPair> visibility;
  // Set once at the start; the minimum whiteness is ranged by the refresh.
  std::span<const TrackbarRange> trackbarRanges;
  // The platen list's items and the byPlatenSize of each.
  std::span<const char16_t* const> platenNames;
  std::span<const uint8_t> platenValues;
  // byPlatenHeight of the height list's items after "Unspecified".
  std::span<const uint8_t> platenHeightValues;
  // byInk of the ink list's items.
  std::span<const uint8_t> inkValues;
  // The trackbars with value boxes, which the refresh keeps showing their positions.
  std::span<const ValueBox> valueBoxes;
  // Characters of the platen height text per item after "Unspecified".
  size_t platenHeightItemLength;
  // The last height item is offered for DTF only: the method adds and removes it.
  bool platenHeightLastForDtfOnly;
  // Enabled only for DTG: by the method, and with the resolutions by the ink and the method.
  std::span<const int> dtgOnlyByMethod;
  std::span<const int> dtgOnlyWithResolutions;
  // The highlight's limit of a DTF print.
  int dtfHighlightLimit;
  // What each resolution radio stands for and its byResolution, by offset from the first; and
  // the offset shown for each byResolution.
  std::span<const ResolutionKind> resolutionKinds;
  std::span<const uint8_t> resolutionValues;
  std::span<const uint8_t> resolutionOffsets;
  // The colour chooser's custom colours when the library starts, as 0x00BBGGRR.
  std::array<ui::COLORREF, 16> customColours;
};

// What a library's dialog keeps for the whole process: the caller's record while a dialog runs,
// the language of its texts, the transparent colour and the swatch's brush, and the chooser's
// custom colours, which keep the user's changes as long as the library lives.
struct SettingsDialogState {
  std::span<uint8_t> record;
  uint16_t language = 1033;
  ui::COLORREF colour = 0;
  std::optional<ui::COLORREF> swatchBrush;
  std::array<ui::COLORREF, 16> customColours{};
};

}  // namespace vok8dialog
