/*
 * Builds the field table behind the JSON form and the default record. The table is listed once
 * through a macro, sorted by name and then searched by halving, so the sort and the search must
 * compare names in the same way. The default starts all zero and sets just the fields that differ.
 */
#include "OptionRecord.h"

#include <algorithm>

namespace vok500 {
namespace {

// The key is the member's own name turned into text, so renaming a member of PrintOption also
// changes the JSON form.
#define VOK500_FIELD(field, kind) \
  OptionField { #field, offsetof(PrintOption, field), sizeof(PrintOption::field), FieldKind::kind }

// The size is fixed at 43 here and in the header. A new field needs both raised, while an entry
// left out would leave one with an empty name at the front.
constexpr std::array<OptionField, 43> SortedFields() {
  std::array<OptionField, 43> fields = {
      VOK500_FIELD(szFileName, kText),        VOK500_FIELD(uiCopies, kUnsigned),
      VOK500_FIELD(szJobName, kText),         VOK500_FIELD(byPrintMethod, kUnsigned),
      VOK500_FIELD(byPlatenSize, kUnsigned),  VOK500_FIELD(byInk, kUnsigned),
      VOK500_FIELD(byResolution, kUnsigned),  VOK500_FIELD(bEcoMode, kBool),
      VOK500_FIELD(byQuality, kUnsigned),     VOK500_FIELD(byInkVolume, kUnsigned),
      VOK500_FIELD(byDoublePrint, kUnsigned), VOK500_FIELD(byHighlight, kUnsigned),
      VOK500_FIELD(byMask, kUnsigned),        VOK500_FIELD(byWhiteEnhance, kUnsigned),
      VOK500_FIELD(byWhiteEnhanceNonBleed, kUnsigned), VOK500_FIELD(bFastMode, kBool),
      VOK500_FIELD(bDivide, kBool),           VOK500_FIELD(byDivideSpan, kUnsigned),
      VOK500_FIELD(bPause, kBool),            VOK500_FIELD(byPauseSpan, kUnsigned),
      VOK500_FIELD(bMaterialBlack, kBool),    VOK500_FIELD(bMultiple, kBool),
      VOK500_FIELD(bTransColor, kBool),       VOK500_FIELD(colorTrans, kUnsigned),
      VOK500_FIELD(byTolerance, kUnsigned),   VOK500_FIELD(byMinWhite, kUnsigned),
      VOK500_FIELD(byChoke, kUnsigned),       VOK500_FIELD(bBleedReduce, kSigned),
      VOK500_FIELD(bySaturation, kUnsigned),  VOK500_FIELD(byBrightness, kUnsigned),
      VOK500_FIELD(byContrast, kUnsigned),    VOK500_FIELD(iCyanBalance, kSigned),
      VOK500_FIELD(iMagentaBalance, kSigned), VOK500_FIELD(iYellowBalance, kSigned),
      VOK500_FIELD(iBlackBalance, kSigned),   VOK500_FIELD(bUniDirection, kBool),
      VOK500_FIELD(bConvICC, kSigned),        VOK500_FIELD(byTransLayer, kUnsigned),
      VOK500_FIELD(szTransFile, kText),       VOK500_FIELD(uiReserved1, kUnsigned),
      VOK500_FIELD(uiReserved2, kUnsigned),   VOK500_FIELD(uiReserved3, kUnsigned),
      VOK500_FIELD(uiReserved4, kUnsigned),
  };
  std::sort(fields.begin(), fields.end(), [](const OptionField& a, const OptionField& b) { return a.name < b.name; });
  return fields;
}

#undef VOK500_FIELD

}  // namespace

// The header's extern declaration gives this const array external linkage.
const std::array<OptionField, 43> kOptionFields = SortedFields();

const OptionField* FindOptionField(std::string_view name) {
  const auto found = std::lower_bound(kOptionFields.begin(), kOptionFields.end(), name,
                                      [](const OptionField& field, std::string_view key) { return field.name < key; });
  // lower_bound gives the first name not below the key, so equality is still tested: "byInk2"
  // lands on "byInkVolume" and yields null.
  return found != kOptionFields.end() && found->name == name ? &*found : nullptr;
}

PrintOption DefaultPrintOption() {
  PrintOption record{};
  record.uiCopies = 1;
  record.byPrintMethod = kMethodDtg;
  record.byPlatenSize = 7;
  record.byInk = kInkColourAndWhite;
  record.byResolution = 1;
  record.byQuality = 1;
  record.byInkVolume = 10;
  record.byDoublePrint = 1;
  record.byHighlight = 5;
  record.byMask = 3;
  record.byDivideSpan = 20;
  record.byPauseSpan = 20;
  record.colorTrans = 0x00FFFFFF;
  record.byTolerance = 30;
  // Minimum whiteness 1 and choke 2 go with DTG; the JSON form starts other methods from 0 and 3.
  record.byMinWhite = 1;
  record.byChoke = 2;
  record.bBleedReduce = 1;
  record.bySaturation = 5;
  record.byBrightness = 5;
  record.byContrast = 5;
  return record;
}

}  // namespace vok500
