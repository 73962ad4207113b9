/*
 * Supplies the Vok2 settings of the editor as one table, built on the first call and shared by
 * reference afterwards.
 */
#include "Vok2EditorRules.h"

#include <array>


namespace printfile {

int Vok2ReversalPauseSpan(uint8_t value) {
  static constexpr std::array<uint8_t, 5> kSpans{0, 25, 45, 70, 0};
  // The bounds test must precede the indexing: 3 gives 70, 5 gives 0.
  return value < kSpans.size() ? kSpans[value] : 0;
}

const EditorRules& Vok2EditorRules() {
  static const EditorRules rules{
      .endPadding = &PadJobFile,
      .separation = SeparationForm::kFixed,
      .reversalSpan = &Vok2ReversalPauseSpan,
      .reversalStartInkSet = 20,
  };
  return rules;
}

}  // namespace printfile
