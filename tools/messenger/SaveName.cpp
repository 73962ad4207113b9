/*
 * Builds the names for saving from a document name or a chosen path. Both ways isolate the last
 * path component, drop its last dot and what follows, and share one cut that leaves room for the
 * kind's extension.
 */
#include "SaveName.h"

#include <cstdint>

#include "platform/TextConversion.h"

namespace messenger {
namespace {

size_t LongestBase(PrintFileKind kind) { return 255 - ExtensionOf(kind).size(); }

std::string_view WithoutExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string CutBaseWithExtension(std::string_view base, PrintFileKind kind) {
  std::string name(base.substr(0, platform::Utf8SafePrefixLength(base, LongestBase(kind))));
  name += ExtensionOf(kind);
  return name;
}

}  // namespace

bool ViewerAsksToSave(int32_t result) { return (result & 0xFF) == 1; }

PrintFileKind KindOfViewerResult(int32_t result) {
  // 0x001 gives Ordinary and 0x101 Roll; a negative result shifts to a nonzero value, so it is
  // Roll too.
  return (result >> 8) == 0 ? PrintFileKind::Ordinary : PrintFileKind::Roll;
}

std::string_view ExtensionOf(PrintFileKind kind) { return kind == PrintFileKind::Roll ? ".zkxpr" : ".zkxp"; }

std::string DefaultSaveName(std::string_view documentName, PrintFileKind kind) {
  const size_t separator = documentName.find_last_of("/\\");
  if (separator != std::string_view::npos) documentName.remove_prefix(separator + 1);
  return CutBaseWithExtension(WithoutExtension(documentName), kind);
}

std::string SavePathOfChoice(std::string_view chosen, PrintFileKind kind) {
  if (chosen.starts_with("\\\\?\\")) chosen.remove_prefix(4);
  const size_t slash = chosen.rfind('/');
  const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  // Only the part behind the slash is stripped, so /a.b/shirt becomes /a.b/shirt.zkxp; a search of
  // the whole path would find the folder's dot and leave /a.
  return std::string(chosen.substr(0, nameStart)) + CutBaseWithExtension(WithoutExtension(chosen.substr(nameStart)), kind);
}

}  // namespace messenger
