// The family's writing rules: the end padding of both builds and the Vok8 build's 4-byte alignment.
#include <gtest/gtest.h>

#include "FamilyEditorFixtures.h"
#include "JobEditor.h"

namespace vok8family::editor_test {
namespace {

TEST(FamilyWritingRules, TheEndPaddingReachesTheNextBlockOf2048AndOneMore) {
  const struct {
    size_t written, total;
  } cases[] = {{10000, 12288}, {8192, 10240}, {1, 4096}, {2047, 4096}, {2049, 6144}};
  for (const printfile::EditorRules* rules : {&Vok8EditorRules(), &Vok8eEditorRules()}) {
    for (const auto& c : cases) {
      auto file = std::make_unique<printfile::MemoryFile>(std::vector<uint8_t>(c.written, 1));
      printfile::MemoryFile* bytes = file.get();
      printfile::JobStreamFile output(std::move(file));
      ASSERT_EQ(rules->endPadding(output), 0);
      EXPECT_EQ(bytes->Bytes().size(), c.total) << c.written;
    }
  }
}

// A two-page job with zero runs of 3 and 5 bytes copied by ModifyDivide2 and ReversalData: the
// Vok8 build lengthens them to 4 and 8 bytes, the Vok8e build writes them as read.
TEST(FamilyWritingRules, OnlyTheVok8BuildAlignsWrittenCommands) {
  JobLayout layout;
  layout.pages = {Page{.start = {.color = 0, .white = 1}, .bands = {At(0)}},
                Page{.start = {.color = 1, .white = 0}, .bands = {At(0)}}};
  // The builder pads the command after the first run with one zero byte, so the second run has 5.
  layout.trailer = [](PrintFileBuilder& j) { j.Zeros(3).Record(0x70, {1, 2, 3, 4}).Zeros(4); };
  const std::vector<uint8_t> job = BuildJob(layout);
  const struct {
    const char* name;
    const printfile::EditorRules& rules;
    std::vector<size_t> runs;
  } cases[] = {{"Vok8", Vok8EditorRules(), {4, 8}}, {"Vok8e", Vok8eEditorRules(), {3, 5}}};
  for (const auto& c : cases) {
    Files files;
    files.Put(u"in", job);
    ASSERT_EQ(printfile::ModifyDivide2Impl(u"in", u"divided", 1, 2, files.fs, c.rules), 0) << c.name;
    ASSERT_EQ(printfile::ReversalDataImpl(u"in", u"reversed", 1, files.fs, c.rules), 0) << c.name;
    for (const std::u16string output : {u"divided", u"reversed"}) {
      std::vector<size_t> runs;
      const std::vector<Command> commands = Commands(files[output]);
      // The zero runs before the end command (the end padding follows it).
      for (const Command& command : commands) {
        if (command.code == Command::kEnd) break;
        if (command.code == Command::kZeros) runs.push_back(command.Size());
      }
      EXPECT_EQ(runs, c.runs) << c.name;
    }
  }
}

}  // namespace
}  // namespace vok8family::editor_test
