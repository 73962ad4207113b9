// Stand-in for the Windows registry: keys holding typed values, kept in one INI-style file in the
// configuration directory. Every value keeps its type and its exact bytes, so a reader can tell a
// 4-byte number from one stored with another size. Writes replace the file atomically under a
// lock, so other processes always see either the old or the new content, never a mix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The Windows value type codes, so values written by one program read back as the same type.
enum class RegistryType : uint32_t {
  None = 0,
  String = 1,
  ExpandString = 2,
  Binary = 3,
  Dword = 4,
  MultiString = 7,
  Qword = 11,
};

struct RegistryValue {
  RegistryType type = RegistryType::None;
  std::vector<uint8_t> data;
};

class Registry {
 public:
  // The registry of the system: "registry.ini" in ConfigDirectory() as it is at construction.
  Registry();
  explicit Registry(std::filesystem::path file);

  const std::filesystem::path& File() const { return file_; }

  // Key paths use backslashes ("SOFTWARE\Quorvel\Duvidu Tools"); key paths and value names
  // compare without regard to ASCII case, as on Windows.
  bool KeyExists(std::string_view key) const;
  std::optional<RegistryValue> QueryValue(std::string_view key, std::string_view name) const;

  // Creates the key when it is missing. False when the file cannot be written or when a key or
  // name cannot be stored (line breaks; a name beginning with ';' or '#').
  bool SetValue(std::string_view key, std::string_view name, const RegistryValue& value);
  bool SetDword(std::string_view key, std::string_view name, uint32_t value);

  // True when the value existed and is gone.
  bool DeleteValue(std::string_view key, std::string_view name);

 private:
  std::filesystem::path file_;
};

}  // namespace platform
