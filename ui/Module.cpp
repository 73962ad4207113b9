#include "ui/Module.h"

#include <algorithm>

#include "ui/DialogTemplate.h"

namespace ui {

bool Module::DeclaresLanguage(uint16_t language) const {
  return std::binary_search(languages.begin(), languages.end(), language);
}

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

}  // namespace ui
