/*
 * Stores typed values under named keys in one ini-style text file. The object holds only the path:
 * each query parses the file afresh, and each change goes through Modify, which locks, loads,
 * edits and replaces the whole file. An unreadable file looks empty to a query but makes a change
 * fail, so its content is not overwritten. Keys and value names match without regard to ASCII
 * letter case.
 */
#include "platform/Registry.h"

#include <algorithm>
#include <cerrno>
#include <sstream>

#include "LockedFile.h"
#include "platform/Directories.h"
#include "platform/InputFile.h"

namespace platform {
namespace {

struct Entry {
  std::string name;
  RegistryValue value;
};

struct Section {
  std::string key;
  std::vector<Entry> entries;
};

using Document = std::vector<Section>;

// The four-iterator std::equal also compares lengths, so a prefix does not match. Only A to Z are
// folded, independent of the locale; other bytes must be identical.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "type:hexbytes", e.g. "4:01000000" for the DWORD 1.
std::optional<RegistryValue> ParseValue(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  uint32_t type = 0;
  for (char c : text.substr(0, colon)) {
    // The limit is tested before multiplying, so the sum cannot wrap: at most 268435455 * 10 + 9 =
    // 2684354559, which fits in 32 bits. Larger type numbers are refused.
    if (c < '0' || c > '9' || type > 0xFFFFFFFu) return std::nullopt;
    type = type * 10 + static_cast<uint32_t>(c - '0');
  }
  const std::string_view hex = text.substr(colon + 1);
  // Two digits make a byte, so an odd count is refused. No digits at all is valid and gives a
  // value without data.
  if (hex.size() % 2 != 0) return std::nullopt;
  RegistryValue value;
  value.type = static_cast<RegistryType>(type);
  value.data.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    value.data.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return value;
}

// The inverse of ParseValue: type 4 with the bytes 01 00 00 00 becomes "4:01000000". Digits are
// written in lower case, though ParseValue takes both.
std::string FormatValue(const RegistryValue& value) {
  static const char digits[] = "0123456789abcdef";
  std::string text = std::to_string(static_cast<uint32_t>(value.type)) + ":";
  for (uint8_t byte : value.data) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

// Only the end is trimmed, which also accepts CRLF files. Leading blanks remain and count as part
// of a value name.
std::string_view TrimLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  return line;
}

// Lines that cannot be read are skipped: a damaged line loses only itself.
Document Parse(std::istream& in) {
  Document document;
  std::string raw;
  while (std::getline(in, raw)) {
    const std::string_view line = TrimLineEnd(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    // A value name may start with '[' without being taken for a header, because a readable value
    // line ends in a hex digit or the colon, not in ']'.
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      document.push_back(Section{std::string(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    // A value line ahead of the first header belongs to no key and is dropped.
    if (document.empty()) continue;
    // Value names may hold '=', the encoded value never does.
    const size_t equals = line.rfind('=');
    if (equals == std::string_view::npos) continue;
    auto value = ParseValue(line.substr(equals + 1));
    if (!value) continue;
    document.back().entries.push_back(Entry{std::string(line.substr(0, equals)), std::move(*value)});
  }
  return document;
}

// The file's keys; an empty document when there is no file yet, nothing when what stands there
// cannot be read (no regular file, or over the setting-file cap), so that no change replaces it.
std::optional<Document> Load(const std::filesystem::path& file) {
  InputFailure failure = InputFailure::kNone;
  const std::optional<std::string> text = ReadInputFileText(file, kSettingFileCap, &failure);
  if (!text) {
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is missing still counts as
    // something standing there, and the load fails instead of starting an empty document.
    if (failure == InputFailure::kCannotOpen && !std::filesystem::exists(std::filesystem::symlink_status(file, error)))
      return Document{};
    return std::nullopt;
  }
  std::istringstream in(*text);
  return Parse(in);
}

// What readers see: an unreadable file holds no keys.
Document LoadForReading(const std::filesystem::path& file) { return Load(file).value_or(Document{}); }

// Writes only what Document holds. Comments and lines that Parse skipped are not in it, so they
// are gone from the file after the next change.
std::string Serialize(const Document& document) {
  std::ostringstream out;
  for (const Section& section : document) {
    out << '[' << section.key << "]\n";
    for (const Entry& entry : section.entries) out << entry.name << '=' << FormatValue(entry.value) << '\n';
    out << '\n';
  }
  return out.str();
}

// The pointer leads into the document's vector and is invalid once a section is added. If a key
// occurs twice in the file, the first section is used and the second is never consulted.
Section* FindSection(Document& document, std::string_view key) {
  for (Section& section : document) {
    if (EqualsIgnoringCase(section.key, key)) return &section;
  }
  return nullptr;
}

const Section* FindSection(const Document& document, std::string_view key) {
  // The cast only shares the search loop; the other overload does not modify the document, and the
  // result is const again.
  return FindSection(const_cast<Document&>(document), key);
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A line break inside a key would split its header, and the pieces would be read back as other
// lines.
bool StorableKey(std::string_view key) { return !key.empty() && !HasLineBreak(key); }

// A name beginning like a comment would be skipped when the file is read back.
bool StorableName(std::string_view name) {
  return !HasLineBreak(name) && (name.empty() || (name.front() != ';' && name.front() != '#'));
}

template <typename Change>
bool Modify(const std::filesystem::path& file, Change change) {
  // The lock is taken before loading and kept until the file is replaced. Loading first would let
  // two writers start from the same content, and the later one would undo the earlier one's
  // change.
  FileWriteLock lock(file);
  if (!lock.Held()) return false;
  std::optional<Document> document = Load(file);
  // A change that returns false leaves the file untouched.
  if (!document || !change(*document)) return false;
  return ReplaceFile(file, Serialize(*document), 0644);
}

}  // namespace

Registry::Registry() : file_(ConfigDirectory() / "registry.ini") {}

Registry::Registry(std::filesystem::path file) : file_(std::move(file)) {}

bool Registry::KeyExists(std::string_view key) const {
  const Document document = LoadForReading(file_);
  // A key without any values still exists.
  return FindSection(document, key) != nullptr;
}

// A missing key, a missing name and an unreadable file all give the same empty result.
std::optional<RegistryValue> Registry::QueryValue(std::string_view key, std::string_view name) const {
  const Document document = LoadForReading(file_);
  const Section* section = FindSection(document, key);
  if (section == nullptr) return std::nullopt;
  for (const Entry& entry : section->entries) {
    if (EqualsIgnoringCase(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

bool Registry::SetValue(std::string_view key, std::string_view name, const RegistryValue& value) {
  if (!StorableKey(key) || !StorableName(name)) return false;
  return Modify(file_, [&](Document& document) {
    Section* section = FindSection(document, key);
    if (section == nullptr) {
      document.push_back(Section{std::string(key), {}});
      // The pointer is taken after push_back, since adding a section may move all of them.
      section = &document.back();
    }
    for (Entry& entry : section->entries) {
      // An existing entry keeps its place and the spelling of its name; type and data are replaced
      // together.
      if (EqualsIgnoringCase(entry.name, name)) {
        entry.value = value;
        return true;
      }
    }
    section->entries.push_back(Entry{std::string(name), value});
    return true;
  });
}

bool Registry::SetDword(std::string_view key, std::string_view name, uint32_t value) {
  RegistryValue stored{RegistryType::Dword, {}};
  // The lowest byte goes first: 0x12345678 is stored as 78 56 34 12.
  for (int shift = 0; shift < 32; shift += 8) stored.data.push_back(static_cast<uint8_t>(value >> shift));
  return SetValue(key, name, stored);
}

bool Registry::DeleteValue(std::string_view key, std::string_view name) {
  return Modify(file_, [&](Document& document) {
    Section* section = FindSection(document, key);
    if (section == nullptr) return false;
    auto found = std::find_if(section->entries.begin(), section->entries.end(),
                              [&](const Entry& entry) { return EqualsIgnoringCase(entry.name, name); });
    if (found == section->entries.end()) return false;
    // The section stays even when its last value goes, so KeyExists still finds the key.
    section->entries.erase(found);
    return true;
  });
}

}  // namespace platform
