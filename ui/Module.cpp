/*
 * Finds a module's strings, dialog templates, bitmaps, icons and raw data by their keys, and lists
 * the pictures its dialogs name but the module lacks. Languages and string blocks are found by
 * binary search and so must be kept sorted; the other tables are scanned in order. A lookup that
 * finds nothing returns null.
 */
#include "ui/Module.h"

#include <algorithm>

#include "ui/Bitmap.h"
#include "ui/DialogTemplate.h"

namespace ui {

bool Module::DeclaresLanguage(uint16_t language) const {
  return std::binary_search(languages.begin(), languages.end(), language);
}

// Blocks must be sorted by language, then number. The search stops at the first block not below
// the key: with blocks {9, 1} and {9, 4}, the key {9, 3} lands on {9, 4}, hence the second
// comparison.
const StringBlock* Module::FindBlock(uint16_t language, uint16_t number) const {
  auto found = std::lower_bound(strings.begin(), strings.end(), std::pair{language, number},
                                [](const StringBlock& block, std::pair<uint16_t, uint16_t> key) {
                                  return std::pair{block.language, block.number} < key;
                                });
  if (found == strings.end() || found->language != language || found->number != number) return nullptr;
  return &*found;
}

const DialogTemplate* Module::FindTemplate(int id) const {
  for (const DialogTemplate* dialog : templates) {
    if (dialog != nullptr && dialog->id == id) return dialog;
  }
  return nullptr;
}

namespace {

template <typename Resource>
const Resource* FindById(std::span<const Resource* const> resources, int id) {
  // Null entries are skipped, and of two resources with the same id the first wins.
  for (const Resource* resource : resources) {
    if (resource != nullptr && resource->id == id) return resource;
  }
  return nullptr;
}

// Only ASCII letters are folded; names of different length are unequal.
bool SameType(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

const BitmapResource* Module::FindBitmap(int id) const { return FindById(bitmaps, id); }

const IconResource* Module::FindIcon(int id) const { return FindById(icons, id); }

const RawResource* Module::FindRaw(std::string_view type, int id) const {
  for (const RawResource* resource : raw) {
    if (resource != nullptr && resource->id == id && SameType(resource->type, type)) return resource;
  }
  return nullptr;
}

std::vector<MissingBitmap> FindMissingBitmaps(const Module& module, std::span<const int> leftOut) {
  std::vector<MissingBitmap> missing;
  for (const DialogTemplate* dialog : module.templates) {
    if (dialog == nullptr) continue;
    for (const ControlTemplate& control : dialog->controls) {
      // Resource 0 means that the picture control names no bitmap.
      if (control.kind != ControlKind::Picture || control.resource == 0) continue;
      if (module.FindBitmap(control.resource) != nullptr) continue;
      if (std::find(leftOut.begin(), leftOut.end(), control.resource) != leftOut.end()) continue;
      missing.push_back({dialog->id, control.id, control.resource});
    }
  }
  return missing;
}

}  // namespace ui
