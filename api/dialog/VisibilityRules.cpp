/*
 * Tests a control's rule against the ink's bit first, then against the method's bit if the rule
 * names any method.
 */
#include "VisibilityRules.h"

namespace optiondialog {

bool IsShown(uint32_t rule, uint8_t ink, uint8_t method) {
  // byInk 0 colour, 1 white, 2 colour and white, 3 black.
  constexpr uint32_t kInkBits[] = {kShowColourOnly, kShowWhiteOnly, kShowColourAndWhite, kShowBlackOnly};
  constexpr uint32_t kMethodBits[] = {kShowDtg, kShowRoll, kShowCutSheet};
  constexpr uint32_t kAnyMethod = kShowDtg | kShowRoll | kShowCutSheet;
  // An ink of 4 or more gets no bit, which hides the control whatever its rule.
  const uint32_t inkBit = ink < 4 ? kInkBits[ink] : 0;
  if ((rule & inkBit) == 0) return false;
  if ((rule & kAnyMethod) == 0) return true;
  // With kShowDtg | kShowCutSheet, method 1 yields kShowRoll and the control is hidden.
  const uint32_t methodBit = method < 3 ? kMethodBits[method] : 0;
  return (rule & methodBit) != 0;
}

}  // namespace optiondialog
