// Records, transfer files and "SetupMode" values for the option tests.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OptionRecord.h"
#include "platform/Registry.h"

namespace vok500::testing {

using Change = void (*)(PrintOption&);

inline PrintOption Record(Change change) {
  PrintOption record = DefaultPrintOption();
  if (change != nullptr) change(record);
  return record;
}

template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

inline void SetSetupMode(uint32_t value) {
  platform::Registry registry;
  registry.SetDword("SOFTWARE\\Quorvel\\Vok500 Tools", "SetupMode", value);
}

// A transfer file's head: a "##" record with command 0 and an 8-byte payload whose bytes 2 and 3
// name the resolution and the platen it was made for.
inline std::filesystem::path WriteTransferFile(const std::filesystem::path& folder, const std::string& name,
                                               uint8_t resolution, uint8_t platen, size_t size = 16) {
  std::vector<uint8_t> bytes = {'#', '#', 0, 0, 0, 0, 0, 8, 0x25, 0x80, resolution, platen, 0, 0, 0, 0};
  bytes.resize(size, 0);
  const std::filesystem::path path = folder / name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return path;
}

}  // namespace vok500::testing
