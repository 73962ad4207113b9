// File versions read from the note the build gives every deliverable.
#include "platform/FileVersion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempDirectory.h"

namespace {

// Gives a missing version a text of its own, "none", which no dotted version can equal, so one
// string comparison covers both outcomes and a failure prints readably.
std::string Text(const std::optional<platform::FileVersion>& v) {
  if (!v) return "none";
  return std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->build) + "." +
         std::to_string(v->revision);
}

// A file that cannot be opened yields an empty vector, not an error; callers have to check the
// size.
std::vector<char> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FileVersion, ReadsTheNoteOfEveryDeliverable) {
  // The probe has a version of its own, different in all four parts, so swapped parts would show.
  // Its 300 does not fit in a byte, so a part cut to eight bits would show as well.
  EXPECT_EQ(Text(platform::ReadFileVersion(DUVIDUAPI_NOTE_PROBE)), "1.2.300.4");
  // The variable must be set, as a std::string cannot be built from a null pointer.
  const std::string driverDirectory = std::getenv("DUVIDU_DRIVER_DIR");
  for (const std::string& file : {std::string(DUVIDUAPI_SHARED_LIBRARY), driverDirectory + "/liblumimgproc.so",
                                  std::string(DUVIDUAPI_ZUBBIDI_LIBRARY)}) {
    EXPECT_EQ(Text(platform::ReadFileVersion(file)), DUVIDU_PROJECT_VERSION) << file;
  }
}

TEST(FileVersion, FilesWithoutTheNoteHaveNone) {
  duviduapi_test::TempDirectory folder;
  // The stream is a temporary that is closed at the end of its statement, so the bytes are on disk
  // before the path is returned.
  const auto write = [&](const std::string& name, const std::vector<char>& bytes) {
    std::ofstream(folder.Path() / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return (folder.Path() / name).string();
  };
  const auto probe = Bytes(DUVIDUAPI_NOTE_PROBE);
  // Makes sure the probe was really read. With an empty vector the cut file would be empty too,
  // and its "none" would prove nothing about lost section headers.
  ASSERT_GT(probe.size(), 1024u);
  // Cut where the section headers (at the end of the file) are lost.
  const std::vector<char> cut(probe.begin(), probe.begin() + static_cast<long>(probe.size() / 2));
  const std::string text = "not an ELF file\n";

  EXPECT_EQ(Text(platform::ReadFileVersion(DUVIDUAPI_FAKE_V4)), "none");  // built without the note
  EXPECT_EQ(Text(platform::ReadFileVersion(write("cut.so", cut))), "none");
  EXPECT_EQ(Text(platform::ReadFileVersion(write("text.txt", {text.begin(), text.end()}))), "none");
  // Paths that cannot be read as a file must also give "none" instead of throwing.
  EXPECT_EQ(Text(platform::ReadFileVersion(folder.Path() / "missing.so")), "none");
  EXPECT_EQ(Text(platform::ReadFileVersion(folder.Path())), "none");  // a folder
}

}  // namespace
