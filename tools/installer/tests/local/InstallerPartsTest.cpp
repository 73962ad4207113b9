// The installer's pieces on their own: the language of the command line, the version comparison,
// the marker of its PPD copies, and writing files without following links.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "AtomicFile.h"
#include "FileVersionInfo.h"
#include "HostilePaths.h"
#include "InstallerBoxes.h"
#include "InstallerFixture.h"

namespace lumsetup_test {
namespace {

TEST(InstallerLanguage, FromArgument) {
  struct Case {
    const char* argument;
    uint16_t language;
  };
  // No argument, text without a number and "0" all give the default 1033; a number such as "1041"
  // is taken as it stands.
  for (const Case& c : {Case{nullptr, 1033}, Case{"", 1033}, Case{"abc", 1033}, Case{"0", 1033},
                        Case{"1041", 1041}, Case{"1034", 1034}, Case{"2052", 2052}}) {
    EXPECT_EQ(lumsetup::LanguageFromArgument(c.argument), c.language) << (c.argument ? c.argument : "(none)");
  }
}

// Text 513 is the same English wording in these eleven tables, so this checks that each table
// exists. 3082 and 1034 are both Spanish (the low ten bits of each are 10), yet 3082 gets an empty
// text and not the one of 1034.
TEST(InstallerLanguage, LooksUpExactlyTheChosenLanguage) {
  for (uint16_t language : {1031, 1033, 1034, 1036, 1040, 1041, 1042, 1046, 1049, 1055, 2052}) {
    EXPECT_EQ(Utf8(lumsetup::LoadLocalizedString(513, language)), "Copying Files...") << language;
  }
  EXPECT_EQ(lumsetup::LoadLocalizedString(513, 3082), u"");
  EXPECT_EQ(lumsetup::LoadLocalizedString(999, 1033), u"");
}

// A code without a text of its own falls back to its number, as 31 does.
TEST(InstallerErrorText, KnownCodesAndOthers) {
  EXPECT_EQ(Utf8(lumsetup::SystemErrorText(5)), "Access is denied.");
  EXPECT_EQ(Utf8(lumsetup::SystemErrorText(1802)), "The printer already exists.");
  EXPECT_EQ(Utf8(lumsetup::SystemErrorText(1797)), "The printer driver is unknown.");
  EXPECT_EQ(Utf8(lumsetup::SystemErrorText(1801)), "The printer name is invalid.");
  EXPECT_EQ(Utf8(lumsetup::SystemErrorText(31)), "Error 31");
}

TEST(InstallerVersion, ReadsTheNote) {
  lumsetup::CFVerInfo old(LUMSETUP_TEST_BACKEND_OLD);
  EXPECT_EQ(old.FileVersionText(), "1.0.0.1");
  EXPECT_EQ(old.ProductVersionText(), "1.0.0.1");
  // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(old.FileVersion(), (std::array<uint16_t, 4>{1, 0, 0, 1}));
  lumsetup::CFVerInfo none(LUMSETUP_TEST_PPD);
  // A file without version data, here a PPD, is no error: HasVersion is false and the text empty.
  EXPECT_FALSE(none.HasVersion());
  EXPECT_EQ(none.FileVersionText(), "");
}

// The answer compares versions when both files have one, and equal versions are not newer, which
// lets a repeated install keep its back end. A target that is missing, or a source that is missing
// or has no version, gives true.
TEST(InstallerVersion, IsSourceNewer) {
  const fs::path older = LUMSETUP_TEST_BACKEND_OLD, newer = LUMSETUP_TEST_BACKEND_NEW;
  const fs::path unversioned = LUMSETUP_TEST_PPD, missing = "/nonexistent/duvidufport";
  EXPECT_TRUE(lumsetup::IsSourceNewer(newer, older));
  EXPECT_FALSE(lumsetup::IsSourceNewer(older, newer));
  EXPECT_FALSE(lumsetup::IsSourceNewer(newer, newer));
  EXPECT_TRUE(lumsetup::IsSourceNewer(newer, missing));
  EXPECT_TRUE(lumsetup::IsSourceNewer(unversioned, newer));
  EXPECT_TRUE(lumsetup::IsSourceNewer(missing, newer));
}

TEST(InstallerPpdMarker, InsertedAfterTheFirstLineAndRecognised) {
  EXPECT_EQ(lumsetup::MarkedPpd("*PPD-Adobe: \"4.3\"\n*NickName: \"X\"\n"),
            "*PPD-Adobe: \"4.3\"\n*% Duvidu.ppd\n*NickName: \"X\"\n");
  // The marker line takes over the line ending of the first line, \r\n here. In the next case the
  // first line has no ending, so one is added before the marker.
  EXPECT_EQ(lumsetup::MarkedPpd("*PPD-Adobe: \"4.3\"\r\n*X: 1\r\n"), "*PPD-Adobe: \"4.3\"\r\n*% Duvidu.ppd\r\n*X: 1\r\n");
  EXPECT_EQ(lumsetup::MarkedPpd("*PPD-Adobe: \"4.3\""), "*PPD-Adobe: \"4.3\"\n*% Duvidu.ppd\n");

  struct Case {
    const char* text;
    bool marked;
  };
  // Just the second line counts: it must be a *% comment and hold Duvidu.ppd in exactly this case,
  // with other words allowed around it. A marker on the third line comes too late, and the name in
  // a *NickName line is no marker.
  for (const Case& c : {Case{"*PPD-Adobe: \"4.3\"\n*% Duvidu.ppd\n", true},
                        Case{"*PPD-Adobe: \"4.3\"\n*%   copy of Duvidu.ppd here\n", true},
                        Case{"*PPD-Adobe: \"4.3\"\n*% duvidu.ppd\n", false},
                        Case{"*PPD-Adobe: \"4.3\"\n*% Other\n*% Duvidu.ppd\n", false},
                        Case{"*PPD-Adobe: \"4.3\"\n*NickName: \"Duvidu.ppd\"\n", false},
                        Case{"", false}}) {
    EXPECT_EQ(lumsetup::IsMarkedPpd(c.text), c.marked) << c.text;
  }
}

TEST(InstallerAtomicFile, InstallsWithItsModeAndOwner) {
  InstallerWorld world;
  // The old file gets its mode from the umask, so 0700 afterwards shows that the mode comes from
  // the call and is not kept from the replaced file.
  std::ofstream(world.backends / "duvidufport") << "old";
  ASSERT_TRUE(lumsetup::InstallFileAtomically(world.backends, "duvidufport", "new", 0700));
  EXPECT_EQ(ReadText(world.backends / "duvidufport"), "new");
  EXPECT_EQ(ModeOf(world.backends / "duvidufport"), 0700u);
  struct stat info {};
  ASSERT_EQ(::stat((world.backends / "duvidufport").c_str(), &info), 0);
  // Ownership by root can be expected just when the test itself runs as root.
  if (::geteuid() == 0) {
    EXPECT_EQ(info.st_uid, 0u);
  }
  // One entry means that no temporary file was left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(world.backends), fs::directory_iterator()), 1);
}

TEST(InstallerAtomicFile, FailureLeavesNothingBehind) {
  InstallerWorld world;
  // The folder must exist beforehand; a missing one gives false and no exception.
  EXPECT_FALSE(lumsetup::InstallFileAtomically(world.root / "missing", "x", "y", 0644));
  // A device, FIFO, socket, folder or symbolic link in the target's place is neither replaced nor
  // followed, and no new file stays beside it.
  for (const test_support::HostilePath& target : test_support::MakeNonRegularOutputs(world.filters)) {
    SCOPED_TRACE(target.kind);
    // Taken anew for each target, so a change is put down to the attempt that made it.
    const std::string before = test_support::DescribeFolder(world.filters);
    EXPECT_FALSE(lumsetup::InstallFileAtomically(world.filters, target.path.filename().string(), "y", 0755));
    EXPECT_EQ(test_support::DescribeFolder(world.filters), before);
  }
}

}  // namespace
}  // namespace lumsetup_test
