#include "ui/StringTable.h"

#include <algorithm>

namespace ui {
namespace {

// The entry's code units inside its block, or an empty span when it is missing or empty.
std::span<const char16_t> FindEntry(const Module& module, uint32_t id, uint16_t language) {
  const uint32_t number = id / 16 + 1;
  if (number > 0xFFFF) return {};
  const StringBlock* block = module.FindBlock(language, static_cast<uint16_t>(number));
  if (block == nullptr) return {};
  std::span<const char16_t> rest = block->data;
  for (uint32_t index = 0; index <= id % 16; ++index) {
    // A block written by the generator always holds 16 entries; a short one is treated as
    // missing the entries it lacks rather than read past its end.
    if (rest.empty()) return {};
    const size_t length = rest[0];
    if (rest.size() - 1 < length) return {};
    if (index == id % 16) return rest.subspan(1, length);
    rest = rest.subspan(1 + length);
  }
  return {};
}

}  // namespace

int LoadString(const Module& module, uint32_t id, uint16_t language, std::span<char16_t> buffer) {
  std::fill(buffer.begin(), buffer.end(), u'\0');
  const std::span<const char16_t> entry = FindEntry(module, id, language);
  if (entry.empty() || buffer.size() < 2) return kStringMissing;
  const size_t copied = std::min(entry.size(), buffer.size() - 1);
  std::copy_n(entry.begin(), copied, buffer.begin());
  return 0;
}

std::optional<std::u16string> LoadString(const Module& module, uint32_t id, uint16_t language) {
  const std::span<const char16_t> entry = FindEntry(module, id, language);
  if (entry.empty()) return std::nullopt;
  return std::u16string(entry.begin(), entry.end());
}

}  // namespace ui
