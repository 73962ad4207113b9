// Looking up a text of a module's string table in exactly one language, as the programs do with
// their own resources: no fallback to another language at lookup time. Nothing here needs Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ui/Module.h"

namespace ui {

// The result of a lookup of an entry that does not exist in the language, or is empty.
inline constexpr int kStringMissing = -100;

// Copies entry `id` of `language` into `buffer` (zeroed first) and ends it with a NUL; an entry
// longer than the buffer holds is cut to capacity - 1 characters. Returns 0, or kStringMissing
// when the block or the language is missing, the entry is empty, or the buffer has no room.
int LoadString(const Module& module, uint32_t id, uint16_t language, std::span<char16_t> buffer);

// The whole entry, or nothing when LoadString would give kStringMissing.
std::optional<std::u16string> LoadString(const Module& module, uint32_t id, uint16_t language);

}  // namespace ui
