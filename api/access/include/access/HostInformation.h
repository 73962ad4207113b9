// What a job tells the printer about the computer that sends it: the operating-system version,
// the processor's brand text, the memory sizes and the file versions of the sending programs.
// Both the host frame of a sent print file and the host block of the image-processing parameters
// read these facts through one HostFacts object, which tests replace with fixed values.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace printeraccess {

// The four version numbers of a file of this system (its version note), each cut to its low 8
// bits, major in the highest byte; 0 for a file without the note.
uint32_t GetFileVersionBytes(const std::filesystem::path& file);

// Byte 0: 0 (a Linux host counts as a workstation); bytes 1 and 2: the low bytes of the kernel's
// major and minor release numbers; byte 3: 0.
std::array<uint8_t, 4> GetOsVersionBytes();
// The same from a kernel release text such as "6.1.0-13-amd64"; zeros where a number is missing.
std::array<uint8_t, 4> OsVersionBytesOfRelease(std::string_view release);

// The processor's 48-byte brand text, or its 12-character vendor text when it has no brand; all
// zero on processors that cannot be asked.
std::array<char, 48> GetCpuBrand();

// Total physical, available physical and available virtual memory, each in MiB cut to 16 bits.
std::array<uint16_t, 3> GetMemoryMiB();
// A size in bytes as such a field: shifted right by 20 bits, larger values keep their low 16 bits.
uint16_t MemoryMiBField(uint64_t bytes);

// The host facts as one interface.
class HostFacts {
 public:
  virtual ~HostFacts() = default;
  virtual std::array<uint8_t, 4> OsVersionBytes() const = 0;
  virtual std::array<char, 48> CpuBrand() const = 0;
  virtual std::array<uint16_t, 3> MemoryMiB() const = 0;
  // File versions in the form of GetFileVersionBytes: the program of this process, the library
  // (or program) this code is linked into, and the Vok pro driver's user-interface plug-in.
  virtual uint32_t HostProgramVersion() const = 0;
  virtual uint32_t OwnLibraryVersion() const = 0;
  virtual uint32_t UiPluginVersion() const = 0;
  // The user-interface plug-in of the driver of one model bit (0 when the file is absent or has
  // no version note). The Vok pro bit gives UiPluginVersion(); facts that fix other models'
  // plug-ins replace this.
  virtual uint32_t UiPluginVersion(uint32_t modelBit) const;
};

// The version of the user-interface plug-in of the driver of `modelBit` as the machine has it.
uint32_t DriverUiPluginVersion(uint32_t modelBit);

// The facts of this machine and process, or the ones a test has put in place.
const HostFacts& CurrentHostFacts();

// Puts `facts` in place of the machine's for the life of the object (tests only; not for use
// while another thread reads the facts).
class ScopedHostFacts {
 public:
  explicit ScopedHostFacts(const HostFacts& facts);
  ~ScopedHostFacts();
  ScopedHostFacts(const ScopedHostFacts&) = delete;
  ScopedHostFacts& operator=(const ScopedHostFacts&) = delete;

 private:
  const HostFacts* previous_;
};

}  // namespace printeraccess
