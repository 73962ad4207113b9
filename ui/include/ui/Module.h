// The resources one deliverable carries: its string tables and dialog templates (bitmaps, icons
// and raw data join them with the picture and property-sheet classes). A module is made at build
// time by duvidu_add_ui_module() for each deliverable and each build variant. Nothing here needs Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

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
};

}  // namespace ui
