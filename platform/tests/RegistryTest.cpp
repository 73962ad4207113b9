/*
 * Checks a store of typed values under backslash-separated keys, kept in one text file. Each test
 * gets a temporary directory, and many write through one Registry and read through another, or
 * from another process, so the values must travel through the file. The rest place damaged lines,
 * folders or unsuitable files at the path and expect reads to find nothing and writes to report
 * false.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "HostilePaths.h"
#include "platform/InputFile.h"

namespace {

using platform::Registry;
using platform::RegistryType;
using platform::RegistryValue;

constexpr const char* kToolsKey = "SOFTWARE\\Quorvel\\Duvidu Tools";

class RegistryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/registry-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // SetUp does not create the conf folder, so a first write has to create it along with the file.
  std::filesystem::path File() const { return dir_ / "conf" / "registry.ini"; }

  std::filesystem::path dir_;
};

TEST_F(RegistryFile, TypedValuesRoundTripWithTheirSize) {
  // Data is compared as raw bytes, lowest first, so the Dword here is 1. Zero bytes inside a value
  // must survive, and the last case must come back as a value with no data, not as a missing one.
  const RegistryValue cases[] = {
      {RegistryType::Dword, {1, 0, 0, 0}},
      {RegistryType::Binary, {1, 2, 3, 4, 5, 6, 7, 8}},
      {RegistryType::Qword, {0xff, 0, 0, 0, 0, 0, 0, 0x80}},
      {RegistryType::String, {'a', 0, 0, 0}},
      {RegistryType::Binary, {}},
  };
  {
    // The writer is gone before the reader is made, so nothing can be passed on in memory.
    Registry writer(File());
    int index = 0;
    for (const RegistryValue& value : cases) {
      // The names run from Value=0 to Value=4. The equals sign also separates name from data in
      // the file, so the store must keep the two apart.
      ASSERT_TRUE(writer.SetValue(kToolsKey, "Value=" + std::to_string(index++), value));
    }
  }
  Registry reader(File());
  int index = 0;
  for (const RegistryValue& expected : cases) {
    auto read = reader.QueryValue(kToolsKey, "Value=" + std::to_string(index++));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->type, expected.type);
    EXPECT_EQ(read->data, expected.data);
  }
}

TEST_F(RegistryFile, KeysAndNamesIgnoreCaseAndValuesAreReplaced) {
  Registry registry(File());
  EXPECT_FALSE(registry.KeyExists(kToolsKey));
  EXPECT_FALSE(registry.QueryValue(kToolsKey, "SetupMode").has_value());
  ASSERT_TRUE(registry.SetDword(kToolsKey, "SetupMode", 1));
  // Key and name differ from the line before only in case, so this must overwrite the 1 and not
  // add a second entry.
  ASSERT_TRUE(registry.SetDword("software\\quorvel\\duvidu tools", "SETUPMODE", 2));
  EXPECT_TRUE(registry.KeyExists("SOFTWARE\\QUORVEL\\DUVIDU TOOLS"));
  auto value = registry.QueryValue(kToolsKey, "setupmode");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->data, (std::vector<uint8_t>{2, 0, 0, 0}));
  EXPECT_FALSE(registry.QueryValue("SOFTWARE\\Quorvel\\Vok-2 Tools", "SetupMode").has_value());

  // Deleting reports whether there was a value to remove, so the repeat returns false. The key
  // remains even after its last value is gone.
  EXPECT_TRUE(registry.DeleteValue(kToolsKey, "SetupMode"));
  EXPECT_FALSE(registry.DeleteValue(kToolsKey, "SetupMode"));
  EXPECT_FALSE(registry.QueryValue(kToolsKey, "SetupMode").has_value());
  EXPECT_TRUE(registry.KeyExists(kToolsKey));
}

TEST_F(RegistryFile, RefusesWhatCouldNotBeReadBack) {
  Registry registry(File());
  // A line break would split the entry in two, and a leading semicolon would turn it into a
  // comment when read back.
  EXPECT_FALSE(registry.SetDword(kToolsKey, "a\nb", 1));
  EXPECT_FALSE(registry.SetDword(kToolsKey, ";comment", 1));
  EXPECT_FALSE(registry.SetDword("", "SetupMode", 1));
  EXPECT_FALSE(registry.SetDword("a\rb", "SetupMode", 1));
}

TEST_F(RegistryFile, DamagedLinesCostOnlyThemselves) {
  std::filesystem::create_directories(File().parent_path());
  // A value line is name=type:hex digits, with type 4 for a Dword. Broken has a g among its
  // digits, Odd ends in half a byte and NoType lacks the number. The good line comes last, to show
  // that reading goes on after the bad ones: 0a000000 is 10.
  std::ofstream(File()) << "; edited by hand\r\n[" << kToolsKey << "]\r\n"
                        << "Broken=4:0g000000\r\nOdd=4:010\r\nNoType=:00\r\nSetupLangID=4:0a000000\r\n";
  Registry registry(File());
  EXPECT_FALSE(registry.QueryValue(kToolsKey, "Broken").has_value());
  EXPECT_FALSE(registry.QueryValue(kToolsKey, "Odd").has_value());
  EXPECT_FALSE(registry.QueryValue(kToolsKey, "NoType").has_value());
  auto language = registry.QueryValue(kToolsKey, "SetupLangID");
  ASSERT_TRUE(language.has_value());
  EXPECT_EQ(language->data, (std::vector<uint8_t>{10, 0, 0, 0}));
}

TEST_F(RegistryFile, FailedWritesReportFailureAndLeaveNoTemporaryFile) {
  // A folder in place of the file: the new content is written but cannot replace it.
  std::filesystem::create_directories(File());
  EXPECT_FALSE(Registry(File()).SetDword(kToolsKey, "SetupMode", 1));
  // Only the folder standing in for the file and the lock file may be left. Any other name would
  // be a remainder of the failed write.
  for (const auto& entry : std::filesystem::directory_iterator(File().parent_path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "registry.ini" || name == "registry.ini.lock") << name;
  }
  // A file in place of the folder: nothing can be created.
  std::ofstream(dir_ / "plain");
  EXPECT_FALSE(Registry(dir_ / "plain" / "registry.ini").SetDword(kToolsKey, "SetupMode", 1));
}

TEST_F(RegistryFile, WhatIsNoRegularFileOrOverTheCapHoldsNoKeysAndIsNeverReplaced) {
  // One byte over the cap is the smallest size that must be refused.
  for (const auto& input : test_support::MakeHostileInputs(dir_, platform::kSettingFileCap + 1)) {
    SCOPED_TRACE(input.kind);
    Registry registry(input.path);
    EXPECT_FALSE(registry.KeyExists(kToolsKey));
    EXPECT_FALSE(registry.QueryValue(kToolsKey, "SetupMode").has_value());
    // A write beside /dev/zero would put a lock file into /dev.
    if (input.kind == "dev-zero") continue;
    // The oversize file is left as it was: its size shows it (its content is too large to compare).
    const bool oversize = input.kind == "oversize";
    const std::string before = oversize ? "" : test_support::DescribePath(input.path);
    // A missing or empty file holds no keys either, but it is a proper start for a new store, so
    // only these two accept the write.
    const bool readable = input.kind == "missing" || input.kind == "empty";
    EXPECT_EQ(registry.SetDword(kToolsKey, "SetupMode", 1), readable);
    if (oversize) {
      EXPECT_EQ(std::filesystem::file_size(input.path), platform::kSettingFileCap + 1);
    } else if (!readable) {
      EXPECT_EQ(test_support::DescribePath(input.path), before);
    }
  }
}

TEST_F(RegistryFile, DefaultFileLiesInTheConfigurationDirectory) {
  ::setenv("DUVIDU_CONFIG_DIR", dir_.c_str(), 1);
  // Without an argument the path comes from the environment variable set just above, and the file
  // lies directly in that directory.
  EXPECT_EQ(Registry().File(), dir_ / "registry.ini");
  ::unsetenv("DUVIDU_CONFIG_DIR");
}

// A child process writes; the parent, which opened its Registry before, sees the values.
TEST_F(RegistryFile, SecondProcessSeesWrites) {
  // Made before the fork, when the file does not exist yet. Finding the 7 later shows that a query
  // looks at the file's present content, not at what was there on construction.
  Registry parent(File());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it never reaches TearDown, which would delete the directory
  // while the parent still needs it. Its exit status carries the result.
  if (child == 0) {
    Registry writer(File());
    ::_exit(writer.SetDword(kToolsKey, "SetupMode", 7) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto value = parent.QueryValue(kToolsKey, "SetupMode");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->data, (std::vector<uint8_t>{7, 0, 0, 0}));
}

// Two processes writing different values at once: the lock keeps every value.
TEST_F(RegistryFile, ConcurrentWritersLoseNothing) {
  // A write replaces the whole file. Without the lock, two writers could start from the same
  // content and the later one would drop the other's value. The names w0_0 to w1_39 are all
  // different, so 80 values must remain.
  constexpr int kValuesPerWriter = 40;
  pid_t children[2];
  for (int writer = 0; writer < 2; ++writer) {
    children[writer] = ::fork();
    ASSERT_GE(children[writer], 0);
    if (children[writer] == 0) {
      Registry registry(File());
      for (int i = 0; i < kValuesPerWriter; ++i) {
        const std::string name = "w" + std::to_string(writer) + "_" + std::to_string(i);
        if (!registry.SetDword(kToolsKey, name, static_cast<uint32_t>(i))) ::_exit(1);
      }
      ::_exit(0);
    }
  }
  // Both children must have finished before the file is read, or values still to come would look
  // lost.
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  Registry registry(File());
  for (int writer = 0; writer < 2; ++writer) {
    for (int i = 0; i < kValuesPerWriter; ++i) {
      EXPECT_TRUE(registry.QueryValue(kToolsKey, "w" + std::to_string(writer) + "_" + std::to_string(i)))
          << writer << " " << i;
    }
  }
}

}  // namespace
