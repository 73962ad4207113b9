// The resources one deliverable carries: its string tables, dialog templates, bitmaps, icons and
// raw data of custom types. A module is made at build time by duvidu_add_ui_module() for each
// deliverable and each build variant; the files of bitmaps, icons and raw data are embedded in the
// program as they are. Nothing here needs Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

struct DialogTemplate;
struct BitmapResource;
struct IconResource;
struct RawResource;

// One block of a string table: entries id / 16 * 16 ... + 15 of one language, stored as 16
// length-prefixed runs of UTF-16 code units (a length of 0 is an empty, that is missing, entry).
struct StringBlock {
  uint16_t language = 0;
  uint16_t number = 0;  // id / 16 + 1, as the platform numbers blocks
  std::span<const char16_t> data;
};

struct Module {
  const char* name = "";
  // The languages the module declares, ascending.
  std::span<const uint16_t> languages;
  // Sorted by language, then block number.
  std::span<const StringBlock> strings;
  std::span<const DialogTemplate* const> templates;
  std::span<const BitmapResource* const> bitmaps;
  std::span<const IconResource* const> icons;
  std::span<const RawResource* const> raw;

  bool DeclaresLanguage(uint16_t language) const;
  const StringBlock* FindBlock(uint16_t language, uint16_t number) const;
  const DialogTemplate* FindTemplate(int id) const;
  // Null when the module has no such resource.
  const BitmapResource* FindBitmap(int id) const;
  const IconResource* FindIcon(int id) const;
  // Raw data by type (compared without regard to ASCII case, as resource types are) and id. A
  // resource that is there but empty is found, with no bytes.
  const RawResource* FindRaw(std::string_view type, int id) const;
};

// The embedded resources of a module, as the build's resource step makes them.
struct ModuleResources {
  std::span<const BitmapResource* const> bitmaps;
  std::span<const IconResource* const> icons;
  std::span<const RawResource* const> raw;
};

// A bitmap id that a picture control of a template names and the module lacks.
struct MissingBitmap {
  int templateId = 0;
  int controlId = 0;
  int bitmapId = 0;
  friend bool operator==(const MissingBitmap&, const MissingBitmap&) = default;
};
// Every such id except those in `leftOut` (bitmaps a build variant leaves out on purpose, whose
// pictures stay empty). The build runs this on each module and fails on any finding.
std::vector<MissingBitmap> FindMissingBitmaps(const Module& module, std::span<const int> leftOut = {});

}  // namespace ui
