// The Vok-2 print-settings dialog without its windows: what each control holds, the rules that
// keep the controls consistent while the user edits (the ink's visibility and resolution, the
// highlight limit of single-layer white, the forced multiple pass, the minimum-whiteness ranges),
// the derived displays, Default, and the record read at the start and written by OK.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "VisibilityTable.h"
#include "Vok2Api.h"

namespace vok2dialog {

// Entries of the ink list, in their order.
inline constexpr int kEntryColourAndWhite = 0;
inline constexpr int kEntryWhiteOnly = 1;
inline constexpr int kEntryColourOnly = 2;
inline constexpr int kEntryBlackOnly = 3;

// The byInk value of an ink-list entry, and the entry of a byInk value.
uint8_t InkOfEntry(int entry);
int EntryOfInk(uint8_t ink);

// The dialog's own byte, the top byte of uiReserved1: what the user chose while a rule overrode
// it, and whether the platen list leaves out its first platen.
struct StateByte {
  bool keptMultiple = false;  // bit 0: the multiple-pass choice while the box is forced
  bool kept600 = false;       // bit 1: 600 dpi chosen while white ink forces 1200 dpi
  uint8_t keptHighlight = 0;  // bits 2-5 as value - 9: a highlight of 10-13 kept while two-layer white is off
  bool hideFirstPlaten = false;  // bit 7: "16x21" is not offered
};
StateByte ReadStateByte(uint32_t reserved1);
// uiReserved1 with its top byte replaced by `state` (bit 6 and the lower bytes stay).
uint32_t WithStateByte(uint32_t reserved1, const StateByte& state);

// What the controls hold. Where a rule overrides a choice (the resolution, the multiple pass,
// the highlight) the user's own choice is kept here and the shown value comes from the model.
struct Settings {
  uint32_t copies = 1;
  uint8_t platen = 2;  // byPlatenSize
  int inkEntry = kEntryColourAndWhite;
  uint8_t whiteInkVersion = 1;
  bool eco = false;
  bool chose600 = false;
  int highlight = 5;
  int keptHighlight = 0;  // 10-13 while single-layer white limits the highlight, else 0
  int mask = 3;
  int inkVolume = 10;
  int doublePrint = 1;
  bool divide = false;
  int divideSpan = 20;
  bool pause = false;
  int pauseSpan = 20;
  bool materialBlack = false;
  bool choseMultiple = false;
  bool transColour = false;
  uint32_t colour = 0xFFFFFF;
  int tolerance = 30;
  bool specialMinWhite = false;
  int minWhite = 1;
  int choke = 2;
  int saturation = 5;
  int brightness = 5;
  int contrast = 5;
  int cyanBalance = 0;
  int magentaBalance = 0;
  int yellowBalance = 0;
  int blackBalance = 0;
  bool uniDirection = false;
  bool transLayer = false;
  bool hideFirstPlaten = false;
};

struct Range {
  int low;
  int high;
};

// The labels of the two shared trackbar rows and their heading, as string ids.
struct RowLabels {
  int heading;
  int first;
  int second;
};

class OptionModel {
 public:
  // The controls set from a record that passed the check; `setupMode` is "SetupMode" of the
  // Vok-2 tools key (bit 0 offers 600 dpi, bit 1 a minimum whiteness of 0).
  OptionModel(const Vok2PrintOption& record, uint32_t setupMode);

  const Settings& Current() const { return settings_; }
  // Plain values without rules of their own (trackbars, spans, simple boxes, copies).
  Settings& Edit() { return settings_; }

  // The user's changes that other controls follow.
  void ChooseInk(int entry);
  void ChooseResolution(bool at1200);
  void ChooseHighlight(int highlight);
  void SetDivide(bool on);
  void SetMaterialBlack(bool on);
  void ChooseMinWhiteKind(bool special);
  void ChooseMultiple(bool on);
  // Default: the standard settings; the transfer-layer box takes `record`'s value.
  void SetDefaults(const Vok2PrintOption& record);

  // The platen list's entry of the record's platen, and the platen of an entry.
  int PlatenEntry() const;
  void ChoosePlatenEntry(int entry);

  // What the controls show.
  uint8_t Ink() const { return InkOfEntry(settings_.inkEntry); }
  bool WhiteInUse() const;
  bool Shown(uint32_t rule) const;
  bool Offers600() const;
  bool At1200() const;
  Range HighlightRange() const;
  Range MinWhiteRange() const;
  RowLabels Labels() const;
  // The multiple-pass box is ticked and disabled.
  bool MultipleForced() const;
  bool MultipleShown() const;  // its tick
  // The passes of the current choices, the print time's text and the whiteness in percent.
  uint32_t PassCount() const;
  std::u16string PrintTime() const;
  int32_t Whiteness() const;

  // OK: false when the copies are outside 1-999 (nothing written); else writes every field the
  // dialog edits and the state byte into `record`; the file name, job name, transfer file and
  // uiReserved2 stay as they are.
  bool Write(Vok2PrintOption& record) const;

 private:
  Vok2PrintOption PassRecord() const;

  Settings settings_;
  uint32_t setupMode_;
};

// The print time shown for a pass count: 25 hundredths of the reference time per pass.
std::u16string PrintTimeOfPasses(uint32_t passes);
// The passes the multiple-pass rule compares: the colour base (2, or 4 at 1200 dpi) for colour or
// black only, the white passes of the highlight for white only, the larger of both for colour and
// white; without the multiple-pass doubling, the two-layer column rule and sums.
uint32_t BasePassCount(bool at1200, uint8_t ink, int highlight);
// A base count of 8 ticks and disables the multiple-pass box unless white is printed in two layers
// or with a pause.
bool MultiplePassForced(uint32_t baseCount, bool divide, bool pause);

// The controls each ink shows, by the shared visibility rules.
std::span<const optiondialog::VisibilityRow> Vok2VisibilityRows();

}  // namespace vok2dialog
