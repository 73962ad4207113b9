// The graphics hooks: each passes its call unchanged to the core driver's entry that EnablePDEV
// saved, except RealizeBrush (answered here) and StartDoc (which keeps the document name first).
#include <cstring>
#include <string_view>
#include <utility>

#include "OemUni.h"
#include "platform/TextConversion.h"

namespace zokununi {

using namespace driver;

namespace {

// The hooked functions in table order.
constexpr std::array<uint32_t, kHookCount> kHookedFunctions = {
    INDEX_DrvRealizeBrush,      INDEX_DrvDitherColor,   INDEX_DrvCopyBits,     INDEX_DrvBitBlt,
    INDEX_DrvStretchBlt,        INDEX_DrvTextOut,       INDEX_DrvStrokePath,   INDEX_DrvFillPath,
    INDEX_DrvStrokeAndFillPath, INDEX_DrvPaint,         INDEX_DrvLineTo,       INDEX_DrvStartPage,
    INDEX_DrvSendPage,          INDEX_DrvEscape,        INDEX_DrvStartDoc,     INDEX_DrvEndDoc,
    INDEX_DrvNextBand,          INDEX_DrvStartBanding,  INDEX_DrvQueryFont,    INDEX_DrvQueryFontData,
    INDEX_DrvQueryFontTree,     INDEX_DrvQueryAdvanceWidths, INDEX_DrvFontManagement, INDEX_DrvGetGlyphMode,
    INDEX_DrvStretchBltROP,     INDEX_DrvPlgBlt,        INDEX_DrvTransparentBlt, INDEX_DrvAlphaBlend,
    INDEX_DrvGradientFill,
};
constexpr size_t kRealizeBrushPosition = 0;
constexpr size_t kStartDocPosition = 14;
static_assert(kHookedFunctions[kRealizeBrushPosition] == INDEX_DrvRealizeBrush);
static_assert(kHookedFunctions[kStartDocPosition] == INDEX_DrvStartDoc);

OemPdev* PdevOfSurface(SurfObj* surface) { return surface == nullptr ? nullptr : PdevOf(surface->dhpdev); }

// The core driver's entry at `position`, called with the hook's own arguments; FALSE when the
// core driver offers none.
intptr_t CallSaved(size_t position, SurfObj* surface, void* arguments) {
  OemPdev* pdev = PdevOfSurface(surface);
  if (pdev == nullptr || pdev->saved[position] == nullptr) return FALSE;
  return pdev->saved[position](surface, arguments);
}

template <size_t Position>
intptr_t ForwardHook(SurfObj* surface, void* arguments) {
  return CallSaved(Position, surface, arguments);
}

intptr_t RealizeBrushHook(SurfObj*, void*) { return TRUE; }

intptr_t StartDocHook(SurfObj* surface, void* arguments) {
  OemPdev* pdev = PdevOfSurface(surface);
  const auto* startDoc = static_cast<const StartDocArgs*>(arguments);
  if (pdev != nullptr && startDoc != nullptr && startDoc->documentName != nullptr) {
    StoreDocumentName(pdev->descriptor, startDoc->documentName);
  }
  return CallSaved(kStartDocPosition, surface, arguments);
}

template <size_t... Positions>
std::array<DRVFN, kHookCount> MakeTable(std::index_sequence<Positions...>) {
  std::array<DRVFN, kHookCount> table{DRVFN{kHookedFunctions[Positions], &ForwardHook<Positions>}...};
  table[kRealizeBrushPosition].pfn = &RealizeBrushHook;
  table[kStartDocPosition].pfn = &StartDocHook;
  return table;
}

}  // namespace

void StoreDocumentName(ZkImgProcessDescriptor& descriptor, std::string_view name) {
  std::memset(descriptor.jobName, 0, sizeof(descriptor.jobName));
  // A name that is not UTF-8 cannot be converted: it is stored empty.
  if (!platform::IsValidUtf8(name)) return;
  const size_t length = platform::Utf8SafePrefixLength(name, sizeof(descriptor.jobName));
  std::memcpy(descriptor.jobName, name.data(), length);
}

const std::array<DRVFN, kHookCount>& HookTable() {
  static const std::array<DRVFN, kHookCount> table = MakeTable(std::make_index_sequence<kHookCount>());
  return table;
}

}  // namespace zokununi
