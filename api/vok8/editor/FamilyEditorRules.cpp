#include "vok8family/FamilyEditor.h"

namespace vok8family {
namespace {

// Input 2 of a merge: the white part, alone or with the flags 0x40 or 0x60.
bool MergeWhiteMode(uint8_t mode) { return mode == 0x10 || mode == 0x50 || mode == 0x70; }
bool SeparatedMode(uint8_t mode) { return mode == 0x12 || mode == 0x14 || mode == 0x54 || mode == 0x74; }
bool MmbSecondMode(uint8_t mode) { return mode == 0x12 || mode == 0x14 || mode == 0x52 || mode == 0x54; }
// Any colour part with the white bit.
bool FinishingSeparatedMode(uint8_t mode) { return (mode & 0x0F) != 0 && (mode & 0x10) != 0; }
// A colour part is needed; any of the high bits asks for the second (white) page.
int PolyEPages(uint8_t mode) {
  if ((mode & 0x0F) == 0) return -1;
  return (mode & 0xF0) != 0 ? 2 : 1;
}

printfile::EditorRules FamilyRules() {
  printfile::EditorRules rules;
  rules.endPadding = &printfile::PadJobFile;
  rules.mergeSecondMode = &MergeWhiteMode;
  rules.separateMode = &SeparatedMode;
  rules.mmbSecondMode = &MmbSecondMode;
  rules.polyEPages = &PolyEPages;
  rules.stackFlagBitsAgree = true;
  rules.extraInks = true;
  return rules;
}

}  // namespace

const printfile::EditorRules& Vok8EditorRules() {
  static const printfile::EditorRules rules = [] {
    printfile::EditorRules r = FamilyRules();
    r.commandAlignment = 4;
    return r;
  }();
  return rules;
}

const printfile::EditorRules& Vok8eEditorRules() {
  static const printfile::EditorRules rules = [] {
    printfile::EditorRules r = FamilyRules();
    r.ink15Counts = true;
    r.separateMode = &FinishingSeparatedMode;
    r.separateSettings2Byte18 = 0xFE;
    return r;
  }();
  return rules;
}

}  // namespace vok8family
