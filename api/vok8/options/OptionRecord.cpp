/*
 * Moves print options between a record's raw bytes and the Options struct, in both directions,
 * with the build's RecordLayout giving the offset of each field. Loading and storing walk one
 * field list with different visitors, and the offset's type picks the overload: a plain offset is
 * always copied, an optional one only if the layout has it. The copies check no bounds themselves,
 * so both entry points first compare the span's size with the layout's.
 */
#include <cstring>
#include <bit>

#include "vok8family/Options.h"

namespace vok8family {
namespace {

// Calls `visit(offset, field)` for every field of the options, with the field's offset in the
// layout (optional for the fields some records lack). Loading and storing share this one list.
template <class O, class Visit>
void ForEachField(const RecordLayout& l, O& o, Visit&& visit) {
  // A field missing from this list would keep its initial value on loading and the buffer's old
  // bytes on storing, so a new record field needs a line here as well as an offset.
  visit(l.szFileName, o.szFileName);
  visit(l.uiCopies, o.uiCopies);
  visit(l.szJobName, o.szJobName);
  visit(l.byPrintMethod, o.byPrintMethod);
  visit(l.byPlatenSize, o.byPlatenSize);
  visit(l.bPlatenHeight, o.bPlatenHeight);
  visit(l.byPlatenHeight, o.byPlatenHeight);
  visit(l.byInk, o.byInk);
  visit(l.byWhiteInkVer, o.byWhiteInkVer);
  visit(l.byExtraColor, o.byExtraColor);
  visit(l.byColorMode, o.byColorMode);
  visit(l.byFFVolume, o.byFFVolume);
  visit(l.byResolution, o.byResolution);
  visit(l.bEcoMode, o.bEcoMode);
  visit(l.byHighlight, o.byHighlight);
  visit(l.byMask, o.byMask);
  visit(l.byInkVolume, o.byInkVolume);
  visit(l.byDoublePrint, o.byDoublePrint);
  visit(l.byWhiteEnhance, o.byWhiteEnhance);
  visit(l.byWhiteEnhanceNonBleed, o.byWhiteEnhanceNonBleed);
  visit(l.bDivide, o.bDivide);
  visit(l.byDivideSpan, o.byDivideSpan);
  visit(l.bPause, o.bPause);
  visit(l.byPauseSpan, o.byPauseSpan);
  visit(l.bMaterialBlack, o.bMaterialBlack);
  visit(l.bMultiple, o.bMultiple);
  visit(l.bTransColor, o.bTransColor);
  visit(l.colorTrans, o.colorTrans);
  visit(l.byTolerance, o.byTolerance);
  visit(l.byMinWhite, o.byMinWhite);
  visit(l.byChoke, o.byChoke);
  visit(l.bBleedReduce, o.bBleedReduce);
  visit(l.bySaturation, o.bySaturation);
  visit(l.byBrightness, o.byBrightness);
  visit(l.byContrast, o.byContrast);
  visit(l.iCyanBalance, o.iCyanBalance);
  visit(l.iMagentaBalance, o.iMagentaBalance);
  visit(l.iYellowBalance, o.iYellowBalance);
  visit(l.iBlackBalance, o.iBlackBalance);
  visit(l.iOrangeBalance, o.iOrangeBalance);
  visit(l.iGreenBalance, o.iGreenBalance);
  visit(l.bUniDirection, o.bUniDirection);
  visit(l.byTransLayer, o.byTransLayer);
  visit(l.szTransFile, o.szTransFile);
  visit(l.uiReserved1, o.uiReserved1);
  visit(l.uiReserved2, o.uiReserved2);
  visit(l.uiReserved3, o.uiReserved3);
  visit(l.uiReserved4, o.uiReserved4);
}

// Fields are plain bytes in the record, little-endian like this host, so each is one copy.
struct Loader {
  std::span<const uint8_t> record;
  template <class T>
  void operator()(RecordLayout::Offset offset, T& field) const {
    // memcpy works at an offset of any alignment. The width comes from the Options member, so its
    // type must be as wide as the record's field.
    std::memcpy(&field, record.data() + offset, sizeof field);
  }
  template <class T>
  void operator()(const RecordLayout::MaybeOffset& offset, std::optional<T>& field) const {
    // With an offset the field gets a value even when its bytes are 0, so holding a value means
    // that the record has the field, not that it is switched on.
    if (!offset) return;
    T value{};
    (*this)(*offset, value);
    field = value;
  }
};

struct Storer {
  std::span<uint8_t> record;
  template <class T>
  void operator()(RecordLayout::Offset offset, const T& field) const {
    std::memcpy(record.data() + offset, &field, sizeof field);
  }
  template <class T>
  void operator()(const RecordLayout::MaybeOffset& offset, const std::optional<T>& field) const {
    // A value for a field this layout lacks is dropped, while an empty field the layout does have
    // is written as 0 rather than leaving old bytes.
    if (offset) (*this)(*offset, field.value_or(T{}));
  }
};

static_assert(std::endian::native == std::endian::little, "records are little-endian");

}  // namespace

Options LoadOptions(const RecordLayout& layout, std::span<const uint8_t> record) {
  Options options;
  // A wrong size gives freshly made Options and no error, so a caller that must tell the cases
  // apart has to compare the sizes itself.
  if (record.size() != layout.size) return options;
  ForEachField(layout, options, Loader{record});
  return options;
}

void StoreOptions(const RecordLayout& layout, const Options& options, std::span<uint8_t> record) {
  // On a wrong size the buffer keeps its content. Bytes that belong to no listed field are not
  // written in any case.
  if (record.size() != layout.size) return;
  ForEachField(layout, options, Storer{record});
}

}  // namespace vok8family
