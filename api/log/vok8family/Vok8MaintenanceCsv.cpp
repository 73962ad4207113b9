// The maintenance and operation lines of the Vok8 family's logs. The Vok8e names the third head
// group and the cleaning targets its own way.
#include <array>
#include <utility>

#include "Vok8MaintenanceCodes.h"
#include "printerlog/LogCsvFormat.h"

namespace vok8log {
namespace {

using printerlog::AppendCsvLine;

// The lines that hold nothing but the clock.
const char* FixedText(uint32_t code) {
  // A null result means "not this kind of line", and both IsVok8MaintenanceCode and
  // AppendVok8MaintenanceLine rely on it. A case added here is therefore collected and printed
  // without further changes. Each text fills all three columns after the clock, with "-" for an
  // empty one.
  switch (code) {
    case Code(0x12, 0x90): return "Print Direction,Auto,-";
    case Code(0x12, 0x91): return "Print Direction,BI-Dir,-";
    case Code(0x12, 0x92): return "Print Direction,Forward,-";
    case Code(0x12, 0x93): return "Print Direction,Backward,-";
    case Code(0x13, 0x00): return "Temperture,Fahr,-";
    case Code(0x13, 0x01): return "Temperture,Centi,-";
    case Code(0x13, 0x20): return "Auto Job Delete,OFF,-";
    case Code(0x13, 0x21): return "Auto Job Delete,ON,-";
    case Code(0x13, 0x33): return "Auto Screen Erase Time,Not,-";
    case Code(0x13, 0x34): return "Auto Screen Erase Time,5,-";
    case Code(0x13, 0x35): return "Auto Screen Erase Time,10,-";
    case Code(0x13, 0x36): return "Auto Screen Erase Time,15,-";
    case Code(0x13, 0x37): return "Auto Screen Erase Time,30,-";
    case Code(0x13, 0x44): return "AutoCleaning Timing,Before,-";
    case Code(0x13, 0x45): return "AutoCleaning Timing,After,-";
    case Code(0x13, 0x55): return "Menu TimeOut,1,-";
    case Code(0x13, 0x56): return "Menu TimeOut,3,-";
    case Code(0x13, 0x57): return "Menu TimeOut,5,-";
    case Code(0x13, 0x60): return "Low Temperture Mode,ON,-";
    case Code(0x13, 0x61): return "Low Temperture Mode,OFF,-";
    case Code(0x13, 0x70): return "Reciving Print,OFF,-";
    case Code(0x13, 0x71): return "Reciving Print,ON,-";
    case Code(0x13, 0x90): return "Install Ink (Filter),Black,-";
    case Code(0x13, 0x91): return "Install Ink (Filter),Yellow,-";
    case Code(0x13, 0x92): return "Install Ink (Filter),Cyan,-";
    case Code(0x13, 0x93): return "Install Ink (Filter),Magenta,-";
    case Code(0x13, 0x94): return "Install Ink (Filter),White1,-";
    case Code(0x13, 0x95): return "Install Ink (Filter),White2,-";
    case Code(0x13, 0x96): return "Install Ink (Filter),White3,-";
    case Code(0x13, 0x97): return "Install Ink (Filter),White4,-";
    case Code(0x14, 0x80): return "Setting info Restore,-,-";
    case Code(0x30, 0x10): return "Firmware Update (PC),-,-";
    case Code(0x30, 0x61): return "CR Speed adjusted,-,-";
    default: return nullptr;
  }
}

// The lines that print value 1 (signed) after a fixed text.
const char* ValueText(uint32_t code) {
  // Null has the same meaning as in FixedText. A code must not stand in both, since FixedText is
  // asked first and the value would never be printed.
  switch (code) {
    case Code(0x12, 0x43): return "Print Position X";
    case Code(0x12, 0x44): return "Print Position Y";
    case Code(0x13, 0x30): return "Speaker Volume";
    case Code(0x13, 0x40): return "AutoCleaning Interval";
    case Code(0x13, 0x41): return "Flushing Interval";
    case Code(0x14, 0x71): return "Back Light";
    default: return nullptr;
  }
}

// The low byte must be 0x12 and the rest is the head number: 0x01 to 0x09 for a finished
// replacement, 0x11 to 0x19 for a cancelled one. The shift keeps the upper bytes, so 0x00010112
// gives head 0x101 and is refused.
bool IsHeadReplacement(uint32_t code) {
  const uint32_t head = code >> 8;
  return (code & 0xFF) == 0x12 && ((head >= 0x01 && head <= 0x09) || (head >= 0x11 && head <= 0x19));
}

// The head must be 1 to 9, with the 0x10 of a cancelled replacement already taken off, because it
// indexes the arrays unchecked. On the Vok8e, head 8 becomes index 1, "FF A"; heads 1 to 6 have
// the same names in all builds.
const char* HeadText(uint32_t head, Vok8LogBuild build) {
  static constexpr std::array<const char*, 9> kHeads{"Color All", "Color A", "Color B", "White All", "White A",
                                                     "White B",   "ORGR All", "ORGR A",  "ORGR B"};
  static constexpr std::array<const char*, 3> kFfHeads{"FF All", "FF A", "FF B"};
  if (build == Vok8LogBuild::Vok8e && head >= 7) return kFfHeads[head - 7];
  return kHeads[head - 1];
}

// Serves the Vok8 and Vok8SP. Its fallback is a lower-case "unknown" while the Vok8e's is
// "Unknown", and the tests tell the two apart.
const char* Vok8CleaningTargetName(uint32_t target) {
  switch (target) {
    case 1: return "All Heads";
    case 2: return "All Color";
    case 3: return "All White";
    case 20: return "ORGR";
    case 21: return "All Color+ORGR";
    default: return "unknown";
  }
}

}  // namespace

const char* Vok8eCleaningTargetName(uint32_t target) {
  static constexpr std::pair<uint32_t, const char*> kTargets[] = {
      {1, "All Heads"},  {2, "All Color"},  {3, "All White"},  {20, "All FF"},     {21, "All Color+FF"},
      {32, "K"},         {33, "Y"},         {34, "C"},         {35, "M"},          {36, "W4"},
      {37, "W3"},        {38, "W2"},        {39, "W1"},        {40, "SP4"},        {41, "SP3"},
      {42, "SP2"},       {43, "SP1"},       {48, "Color A"},   {49, "Color AK"},   {50, "Color AY"},
      {51, "Color AC"},  {52, "Color AM"},  {53, "Color B"},   {54, "Color BK"},   {55, "Color BY"},
      {56, "Color BC"},  {57, "Color BM"},  {64, "White A"},   {65, "White A4"},   {66, "White A3"},
      {67, "White A2"},  {68, "White A1"},  {69, "White B"},   {70, "White B4"},   {71, "White B3"},
      {72, "White B2"},  {73, "White B1"},  {80, "FF A"},      {81, "FF A4"},      {82, "FF A3"},
      {83, "FF A2"},     {84, "FF A1"},     {85, "FF B"},      {86, "FF B4"},      {87, "FF B3"},
      {88, "FF B2"},     {89, "FF B1"},
  };
  // The values have gaps, such as 21 to 32 and 43 to 48, so the target is searched for and not
  // used as an index.
  for (const auto& [value, name] : kTargets) {
    if (value == target) return name;
  }
  return "Unknown";
}

bool IsVok8MaintenanceCode(uint32_t code) {
  // Asking the same three helpers as the writer keeps the collector and the CSV in step for these
  // codes.
  if (FixedText(code) != nullptr || ValueText(code) != nullptr || IsHeadReplacement(code)) return true;
  // These are the codes with a case of their own in AppendVok8MaintenanceLine. A code added only
  // there would never be collected, and one added only here would be kept but write no line.
  switch (code) {
    case Code(0x12, 0x54): case Code(0x12, 0x62): case Code(0x13, 0x42): case Code(0x14, 0x60):
    case Code(0x30, 0x00): case Code(0x30, 0x30): case Code(0x30, 0x60): case Code(0x30, 0x63):
    case Code(0x30, 0x65): case Code(0x30, 0x66): case Code(0x30, 0x90): case Code(0x92, 0x01):
      return true;
    default:
      return false;
  }
}

void AppendVok8MaintenanceLine(std::string& out, const Vok8LogEntry& e, Vok8LogBuild build) {
  const std::string clock = printerlog::PrinterClockText(static_cast<uint32_t>(e.time));
  const char* c = clock.c_str();
  const uint32_t v1 = e.value1;
  // Values are stored unsigned and read as signed for printing, so 0xFFFFFFFD comes out as -3.
  const int32_t s1 = static_cast<int32_t>(e.value1);
  const int32_t s2 = static_cast<int32_t>(e.value2);
  // b0 is the highest byte, the first one in the file: 0xC0A80102 splits into 192, 168, 1 and 2.
  const int b0 = int(v1 >> 24), b1 = int((v1 >> 16) & 0xFF), b2 = int((v1 >> 8) & 0xFF), b3 = int(v1 & 0xFF);
  if (const char* fixed = FixedText(e.code)) {
    AppendCsvLine(out, "%s,%s", c, fixed);
    return;
  }
  if (const char* text = ValueText(e.code)) {
    AppendCsvLine(out, "%s,%s,%d,-", c, text, s1);
    return;
  }
  if (IsHeadReplacement(e.code)) {
    const uint32_t head = e.code >> 8;
    const bool done = head <= 0x09;
    // Code 12 18 has head 0x18, which becomes 8 once 0x10 is taken off and is written as "Cancel".
    AppendCsvLine(out, "%s,Head Replacement,%s,%s", c, HeadText(done ? head : head - 0x10, build),
                  done ? "Done" : "Cancel");
    return;
  }
  switch (e.code) {
    case Code(0x12, 0x54): AppendCsvLine(out, "%s,Maintenance Part,%08X,%08X", c, e.value1, e.value2); break;
    case Code(0x12, 0x62): AppendCsvLine(out, "%s,Firmware Update (USB),%s,-", c, e.text.c_str()); break;
    case Code(0x13, 0x42):
      AppendCsvLine(out, "%s,Flushing Volume,%s,-", c,
                    v1 == 1 ? "less" : v1 == 2 ? "normal" : v1 == 3 ? "more" : "unknown");
      break;
    case Code(0x14, 0x60): AppendCsvLine(out, "%s,IP Address (Menu),%d.%d.%d.%d,-", c, b0, b1, b2, b3); break;
    case Code(0x30, 0x65): AppendCsvLine(out, "%s,IP Address (PC),%d.%d.%d.%d,-", c, b0, b1, b2, b3); break;
    case Code(0x30, 0x00):
      // Any other value writes no line, though the entry still stands in the Maintenance() list.
      if (v1 == 0x00020000) AppendCsvLine(out, "%s,Print Enable,OFF,-", c);
      else if (v1 == 0x00030000) AppendCsvLine(out, "%s,Print Enable,ON,-", c);
      else if (v1 == 0x00040000) AppendCsvLine(out, "%s,Menu Enable,OFF,-", c);
      else if (v1 == 0x00050000) AppendCsvLine(out, "%s,Menu Enable,ON,-", c);
      break;
    // The value is itself a printer clock: 86400, one day, prints as 02/01/2000 00:00:00.
    case Code(0x30, 0x30): AppendCsvLine(out, "%s,RTC Date,%s,-", c, printerlog::PrinterClockText(v1).c_str()); break;
    case Code(0x30, 0x60): {
      const std::string head = std::string(b1 == 0 ? "Color" : "White") + (b0 == 0 ? "600" : "1200");
      // Bit 0 of b2 marks a reset. Otherwise the amount is the top byte of value 2, read as
      // signed: 0xFB000000 gives -5.
      if (b2 & 1) AppendCsvLine(out, "%s,Firing adjusted,%s,Reset", c, head.c_str());
      else AppendCsvLine(out, "%s,Firing adjusted,%s,%d", c, head.c_str(), int{static_cast<int8_t>(e.value2 >> 24)});
      break;
    }
    case Code(0x30, 0x63):
      // With bit 0 of b0 set the record writes nothing, and this is tested before the reset bit in
      // b1.
      if (b0 & 1) break;
      if (b1 & 1) AppendCsvLine(out, "%s,White/Color Aligned,Reset,-", c);
      else AppendCsvLine(out, "%s,White/Color Aligned,%d,%d", c, int{static_cast<int8_t>(b2)}, int{static_cast<int8_t>(b3)});
      break;
    case Code(0x30, 0x66):
      AppendCsvLine(out, "%s,V-rating assigned,%s,%d", c, v1 == 0 ? "Color" : v1 == 1 ? "White" : "unknown", s2);
      break;
    case Code(0x30, 0x90): AppendCsvLine(out, "%s,Belt&Head corrented,%d,%d", c, s1, s2); break;
    case Code(0x92, 0x01):
      // An operation without a text writes no line, whatever its target.
      if (const char* operation = printerlog::CleaningText(v1)) {
        const char* target =
            build == Vok8LogBuild::Vok8e ? Vok8eCleaningTargetName(e.value2) : Vok8CleaningTargetName(e.value2);
        AppendCsvLine(out, "%s,%s,%s,-", c, operation, target);
      }
      break;
    default:
      break;
  }
}

}  // namespace vok8log
