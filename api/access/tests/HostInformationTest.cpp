// The host queries: file versions from the version note, the operating-system bytes, the memory
// fields and the processor brand of this machine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "access/HostInformation.h"

namespace {

using printeraccess::GetFileVersionBytes;

uint32_t ProjectVersionBytes() {
  unsigned major = 0, minor = 0, build = 0, revision = 0;
  std::sscanf(DUVIDU_PROJECT_VERSION, "%u.%u.%u.%u", &major, &minor, &build, &revision);
  return ((major & 0xFF) << 24) | ((minor & 0xFF) << 16) | ((build & 0xFF) << 8) | (revision & 0xFF);
}

TEST(FileVersionBytes, FromTheVersionNote) {
  EXPECT_EQ(GetFileVersionBytes(DUVIDUAPI_NOTE_PROBE), 0x01022C04u);  // 1.2.300.4
  EXPECT_EQ(GetFileVersionBytes(DUVIDUAPI_SHARED_LIBRARY), ProjectVersionBytes());
  // Files without the note: this test program, a text file, a missing file, no file at all.
  EXPECT_EQ(GetFileVersionBytes("/proc/self/exe"), 0u);
  const auto text = std::filesystem::temp_directory_path() / ("hostinfo-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(text) << "no version here\n";
  EXPECT_EQ(GetFileVersionBytes(text), 0u);
  std::filesystem::remove(text);
  EXPECT_EQ(GetFileVersionBytes(text), 0u);
  EXPECT_EQ(GetFileVersionBytes(""), 0u);
}

TEST(OsVersionBytes, FromTheKernelRelease) {
  struct Case {
    const char* release;
    std::array<uint8_t, 4> bytes;
  };
  const Case cases[] = {
      {"6.1.0-13-amd64", {0, 6, 1, 0}},
      {"5.15.153.1-microsoft-standard-WSL2", {0, 5, 15, 0}},
      {"300.258", {0, 44, 2, 0}},  // each number cut to its low byte
      {"7", {0, 7, 0, 0}},
      {"", {0, 0, 0, 0}},
      {"x.y", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(printeraccess::OsVersionBytesOfRelease(c.release), c.bytes) << c.release;
  const auto own = printeraccess::GetOsVersionBytes();
  EXPECT_EQ(own[0], 0);
  EXPECT_GT(own[1], 0);
  EXPECT_EQ(own[3], 0);
}

TEST(MemoryMiB, FieldsAreMebibytesCutTo16Bits) {
  EXPECT_EQ(printeraccess::MemoryMiBField(96ull << 30), 32768);  // 98304 MiB
  EXPECT_EQ(printeraccess::MemoryMiBField(64ull << 30), 0);       // 65536 MiB
  EXPECT_EQ(printeraccess::MemoryMiBField((1ull << 20) - 1), 0);
  EXPECT_EQ(printeraccess::MemoryMiBField(1ull << 20), 1);
  const auto own = printeraccess::GetMemoryMiB();
  // The machine's own sizes are read (a field is 0 only for a whole multiple of 64 GiB).
  EXPECT_TRUE(own[0] != 0 || own[1] != 0);
}

TEST(CpuBrand, RealBrandIsNotEmpty) {
#if defined(__x86_64__)
  const auto brand = printeraccess::GetCpuBrand();
  EXPECT_NE(brand[0], '\0');
#else
  GTEST_SKIP() << "the brand is asked of x86-64 processors only";
#endif
}

TEST(HostFacts, MachineFactsAreTheQueries) {
  const printeraccess::HostFacts& facts = printeraccess::CurrentHostFacts();
  EXPECT_EQ(facts.OsVersionBytes(), printeraccess::GetOsVersionBytes());
  EXPECT_EQ(facts.CpuBrand(), printeraccess::GetCpuBrand());
  EXPECT_EQ(facts.HostProgramVersion(), 0u);  // this test program carries no note
}

}  // namespace
