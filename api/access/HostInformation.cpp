/*
 * Collects facts about the machine and process: kernel release, CPU brand, memory sizes and file
 * versions, each packed into small fixed-size fields. The free functions read the system directly,
 * and a HostFacts object wraps them so that callers reach them through CurrentHostFacts.
 * ScopedHostFacts swaps in another set of facts for its lifetime and then restores the previous
 * one. A fact that cannot be read mostly becomes zero instead of an error.
 */
#include "access/HostInformation.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "access/ModelMask.h"
#include "platform/FileVersion.h"
#include "toolsregistry/ToolsRegistry.h"

namespace printeraccess {
namespace {

// The user part of the address space when the process has no limit of its own.
constexpr uint64_t UserAddressSpaceBytes() {
#if defined(__x86_64__)
  return uint64_t{1} << 47;
#elif defined(__aarch64__)
  return uint64_t{1} << 48;
#else
  return sizeof(void*) == 8 ? uint64_t{1} << 47 : uint64_t{1} << 32;
#endif
}

// A number at the start of `text`, or nothing.
std::optional<uint64_t> LeadingNumber(std::string_view text) {
  uint64_t value = 0;
  // from_chars skips no spaces and stops at the first non-digit, so "6.8.0" gives 6. A number too
  // large for 64 bits is an error and gives nothing.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

// A "Name:   N kB" line of /proc/meminfo in bytes; 0 when it is missing.
uint64_t MemInfoBytes(std::string_view name) {
  std::ifstream file("/proc/meminfo");
  for (std::string line; std::getline(file, line);) {
    const std::string_view view(line);
    // The colon check makes the whole name match, so a longer name with the same beginning is
    // passed over.
    if (!view.starts_with(name) || view.size() <= name.size() || view[name.size()] != ':') continue;
    std::string_view rest = view.substr(name.size() + 1);
    // find_first_not_of returns npos when only spaces are left; the min turns that into removing
    // the whole rest, where remove_prefix(npos) would be undefined.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    const auto kib = LeadingNumber(rest);
    return kib ? *kib * 1024 : 0;
  }
  return 0;
}

// The size of this process's address space in bytes (the first field of /proc/self/statm).
uint64_t CurrentAddressSpaceBytes() {
  std::ifstream file("/proc/self/statm");
  uint64_t pages = 0;
  if (!(file >> pages)) return 0;
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  return pages * static_cast<uint64_t>(pageSize > 0 ? pageSize : 4096);
}

uint64_t AvailableVirtualBytes() {
  uint64_t limit = UserAddressSpaceBytes();
  rlimit addressSpace{};
  // A soft limit on the address space replaces the architecture's default.
  if (::getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY) {
    limit = addressSpace.rlim_cur;
  }
  const uint64_t used = CurrentAddressSpaceBytes();
  // Usage can reach the limit or exceed one that was lowered later; the check keeps the unsigned
  // subtraction from wrapping to a huge value.
  return used < limit ? limit - used : 0;
}

// The file this code was linked into: the shared library that carries it, or the program.
std::filesystem::path OwnModulePath() {
  Dl_info info{};
  // dladdr finds the module that contains this function's own address. If it fails, the empty path
  // makes GetFileVersionBytes return 0.
  if (::dladdr(reinterpret_cast<const void*>(&OwnModulePath), &info) != 0 && info.dli_fname != nullptr) {
    return info.dli_fname;
  }
  return {};
}

class MachineHostFacts final : public HostFacts {
 public:
  std::array<uint8_t, 4> OsVersionBytes() const override { return GetOsVersionBytes(); }
  std::array<char, 48> CpuBrand() const override { return GetCpuBrand(); }
  std::array<uint16_t, 3> MemoryMiB() const override { return GetMemoryMiB(); }
  uint32_t HostProgramVersion() const override { return GetFileVersionBytes("/proc/self/exe"); }
  uint32_t OwnLibraryVersion() const override { return GetFileVersionBytes(OwnModulePath()); }
  uint32_t UiPluginVersion() const override { return DriverUiPluginVersion(toolsregistry::kVokProModelBit); }
};

const MachineHostFacts machineFacts;
const HostFacts* currentFacts = &machineFacts;

}  // namespace

uint32_t GetFileVersionBytes(const std::filesystem::path& file) {
  if (file.empty()) return 0;
  const auto version = platform::ReadFileVersion(file);
  if (!version) return 0;
  return (static_cast<uint32_t>(version->major & 0xFF) << 24) | (static_cast<uint32_t>(version->minor & 0xFF) << 16) |
         (static_cast<uint32_t>(version->build & 0xFF) << 8) | static_cast<uint32_t>(version->revision & 0xFF);
}

// Major and minor go into bytes 1 and 2, while bytes 0 and 3 stay zero: "6.8.0-45" gives {0, 6, 8,
// 0}. Without a leading number all four are zero.
std::array<uint8_t, 4> OsVersionBytesOfRelease(std::string_view release) {
  std::array<uint8_t, 4> bytes{};
  const auto major = LeadingNumber(release);
  if (!major) return bytes;
  bytes[1] = static_cast<uint8_t>(*major & 0xFF);
  const size_t dot = release.find('.');
  if (dot == std::string_view::npos) return bytes;
  if (const auto minor = LeadingNumber(release.substr(dot + 1))) bytes[2] = static_cast<uint8_t>(*minor & 0xFF);
  return bytes;
}

std::array<uint8_t, 4> GetOsVersionBytes() {
  utsname names{};
  if (::uname(&names) != 0) return {};
  return OsVersionBytesOfRelease(names.release);
}

std::array<char, 48> GetCpuBrand() {
  std::array<char, 48> brand{};
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  // The brand text needs extended leaves 0x80000002 to 0x80000004, 16 bytes each; a CPU without
  // them gives its 12-byte vendor name instead.
  if (__get_cpuid_max(0x80000000, nullptr) >= 0x80000004) {
    for (unsigned i = 0; i < 3; ++i) {
      __cpuid(0x80000002 + i, eax, ebx, ecx, edx);
      const unsigned registers[4] = {eax, ebx, ecx, edx};
      std::memcpy(brand.data() + 16 * i, registers, sizeof registers);
    }
  } else {
    __cpuid(0, eax, ebx, ecx, edx);
    // The vendor name is spread over EBX, EDX and ECX in that order, not in register order.
    const unsigned vendor[3] = {ebx, edx, ecx};
    std::memcpy(brand.data(), vendor, sizeof vendor);
  }
#endif
  return brand;
}

// Whole MiB, cut to the low 16 bits: 65535 MiB is the largest size kept as it is, and 65 GiB
// (66560 MiB) is stored as 1024.
uint16_t MemoryMiBField(uint64_t bytes) { return static_cast<uint16_t>((bytes >> 20) & 0xFFFF); }

std::array<uint16_t, 3> GetMemoryMiB() {
  return {MemoryMiBField(MemInfoBytes("MemTotal")), MemoryMiBField(MemInfoBytes("MemAvailable")),
          MemoryMiBField(AvailableVirtualBytes())};
}

uint32_t DriverUiPluginVersion(uint32_t modelBit) {
  const std::string path = DriverUiPathOf(modelBit);
  return path.empty() ? 0 : GetFileVersionBytes(path);
}

uint32_t HostFacts::UiPluginVersion(uint32_t modelBit) const {
  // The one model bit goes through the virtual method, so substituted facts can answer for it;
  // other bits read the plugin file's version.
  return modelBit == toolsregistry::kVokProModelBit ? UiPluginVersion() : DriverUiPluginVersion(modelBit);
}

const HostFacts& CurrentHostFacts() { return *currentFacts; }

// Keeps a pointer, not a copy, so the facts must outlive this object. Nested scopes must end in
// reverse order to restore the right one.
ScopedHostFacts::ScopedHostFacts(const HostFacts& facts) : previous_(currentFacts) { currentFacts = &facts; }

ScopedHostFacts::~ScopedHostFacts() { currentFacts = previous_; }

}  // namespace printeraccess
