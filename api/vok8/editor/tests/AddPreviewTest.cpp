// AddPreview: one preview command, built from the PNG file, right after the head move mode command.
#include <gtest/gtest.h>

#include "FamilyEditorFixtures.h"

namespace vok8family::editor_test {
namespace {

std::vector<uint8_t> Png(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(0x89 + i * 7);
  return bytes;
}

// The preview command AddPreview builds from these file bytes.
std::vector<uint8_t> PreviewCommand(const std::vector<uint8_t>& png) {
  std::vector<uint8_t> command{'#', '#', 0, 0x65};
  const auto size = static_cast<uint32_t>(png.size());
  for (int shift = 24; shift >= 0; shift -= 8) command.push_back(static_cast<uint8_t>(size >> shift));
  command.insert(command.end(), png.begin(), png.end());
  command.resize(8 + ((png.size() + 3) & ~size_t{3}), 0);
  return command;
}

// Parts of a job: up to the head move mode command, the rest up to the end command, the end.
struct Job {
  PrintFileBuilder head, body;
  bool headMoveMode = true, end = true;
  std::vector<uint8_t> Bytes(bool previews) const {
    PrintFileBuilder job;
    job.Append(head.bytes);
    if (previews) job.Record(kCodeThumbnail, {1, 2, 3, 4});
    if (headMoveMode) job.HeadMoveMode(0);
    if (previews) job.Record(kCodeThumbnail, {5, 6, 7, 8, 9});
    job.Append(body.bytes);
    if (end) job.End();
    return job.bytes;
  }
};

Job SimpleJob() {
  Job job;
  job.head.Start({.inkSet = 0x14}).Platen(9000, 12000);
  job.body.GraphicsStartRecord({.color = 1}).Lf(0).RasterRaw(kCodeRasterC, {1, 2, 3}).GraphicsEnd();
  job.body.Zeros(3);
  return job;
}

struct PreviewCase {
  const char* name;
  Job job;
  std::vector<uint8_t> png;  // empty: no PNG file
  int expected;
};

TEST(AddPreview, EachEdgeCaseGivesItsOutput) {
  Job noHeadMove = SimpleJob();
  noHeadMove.headMoveMode = false;
  Job noEnd = SimpleJob();
  noEnd.end = false;
  const std::vector<PreviewCase> cases = {
      {"previews become one after the head move mode command", SimpleJob(), Png(40), 0},
      {"a five-byte PNG", SimpleJob(), Png(5), 0},
      {"a PNG of the whole payload buffer", SimpleJob(), Png(65536), 0},
      {"no head move mode command", noHeadMove, Png(40), 0},
      {"no end command", noEnd, Png(40), 0},
      {"no PNG file", SimpleJob(), {}, -3503},
      {"a PNG too large for one command", SimpleJob(), Png(70000), -3503},
  };
  for (const PreviewCase& c : cases) {
    Files files;
    files.Put(u"in", c.job.Bytes(true));
    if (!c.png.empty()) files.Put(u"preview.png", c.png);
    EXPECT_EQ(AddPreviewImpl(u"in", u"preview.png", u"out", files.fs, Vok8EditorRules()), c.expected)
        << c.name;
    ASSERT_TRUE(files.Has(u"out")) << c.name;

    // The job without its previews, the new one after the head move mode command, the 3-byte
    // zero run lengthened to 4 and the end padding after the end command.
    PrintFileBuilder expected;
    expected.Append(c.job.head.bytes);
    if (c.job.headMoveMode) expected.HeadMoveMode(0);
    if (c.expected == 0) {
      if (c.job.headMoveMode) expected.Append(PreviewCommand(c.png));
      expected.Append(c.job.body.bytes).Zeros(1);
      if (c.job.end) expected.End().Zeros(4096 - expected.bytes.size() % 2048);
    }
    EXPECT_EQ(files[u"out"], expected.bytes) << c.name;
  }
}

// The input and output that cannot be opened, and a read error, which leaves what was written.
TEST(AddPreview, CodesOfFilesAndReadErrors) {
  Job broken = SimpleJob();
  broken.body.Append({0xFF});
  Files files;
  files.Put(u"in", SimpleJob().Bytes(false)).Put(u"broken", broken.Bytes(false)).Put(u"preview.png", Png(8));
  const auto& rules = Vok8EditorRules();
  EXPECT_EQ(AddPreviewImpl(u"missing", u"preview.png", u"out", files.fs, rules), -3501);
  EXPECT_FALSE(files.Has(u"out"));
  EXPECT_EQ(AddPreviewImpl(u"in", u"preview.png", u"in", files.fs, rules), -3502);
  EXPECT_EQ(AddPreviewImpl(u"broken", u"preview.png", u"out", files.fs, rules), -3500);
  ASSERT_TRUE(files.Has(u"out"));
  const std::vector<Command> written = Commands(files[u"out"]);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.back().code, Command::kZeros);
  EXPECT_EQ(CommandsWithCode(files[u"out"], kCodeThumbnail).size(), 1u);
}

}  // namespace
}  // namespace vok8family::editor_test
