// The shared operations under the family's rules: the mode bytes they accept, where the extra-ink
// and ink-15 dot count commands go, and what merging and separating do with the family's fields.
#include <gtest/gtest.h>

#include <sstream>

#include "FamilyEditorFixtures.h"
#include "JobEditor.h"

namespace vok8family::editor_test {
namespace {

using printfile::EditorRules;

DotCountGroup Group(uint8_t ink, uint32_t a, uint32_t b = 0, uint32_t c = 0) { return {ink, {a, b, c}}; }

JobLayout OnePage(uint8_t mode, uint8_t colour, uint8_t white, uint16_t band) {
  JobLayout layout;
  layout.mode = mode;
  layout.pages = {Page{.start = {.color = colour, .white = white}, .bands = {At(band)}}};
  return layout;
}

// A white page, then a colour page.
JobLayout TwoPages(uint8_t mode) {
  JobLayout layout;
  layout.mode = mode;
  layout.pages = {Page{.start = {.color = 0, .white = 1}, .bands = {At(0)}},
                Page{.start = {.color = 1, .white = 0}, .bands = {At(0)}}};
  return layout;
}

enum class Op { Preview, Gather, Merge, Stack, StackMmb, Separate, Divide, PolyE, Reverse };

// Runs one operation over in1 (and in2) into out (and out2).
int RunOp(Op op, const EditorRules& rules, Files& files) {
  printfile::FileSystem& fs = files.fs;
  switch (op) {
    case Op::Preview:
      files.Put(u"png", {1, 2, 3});
      return AddPreviewImpl(u"in1", u"png", u"out", fs, rules);
    case Op::Gather:
      return GatherDataImpl(u"in1", u"in2", u"out", fs, rules);
    case Op::Merge:
      return printfile::MergeDataImpl(u"in1", u"in2", u"out", fs, rules);
    case Op::Stack:
      return printfile::StackDataImpl(u"in1", u"in2", 5, u"out", fs, rules);
    case Op::StackMmb:
      return printfile::StackDataMmbImpl(u"in1", u"in2", 5, 3, u"out", fs, rules);
    case Op::Separate:
      return printfile::SeparateDataImpl(u"in1", u"out", u"out2", fs, rules);
    case Op::Divide:
      return printfile::ModifyDivide2Impl(u"in1", u"out", 1, 2, fs, rules);
    case Op::PolyE:
      return printfile::PolyEDataImpl(u"in1", u"out", 2, fs, rules);
    case Op::Reverse:
      return printfile::ReversalDataImpl(u"in1", u"out", 1, fs, rules);
  }
  return 1;
}

// The inputs an operation takes, with the given mode bytes.
void PutInputs(Op op, uint8_t mode1, uint8_t mode2, Files& files,
               const std::function<void(JobLayout&, int)>& edit) {
  JobLayout first, second;
  switch (op) {
    case Op::Gather:
      first = OnePage(mode1, 1, 1, 1);
      second = OnePage(mode2, 1, 1, 2);
      break;
    case Op::Merge:
      first = OnePage(mode1, 1, 0, 1);
      second = OnePage(mode2, 0, 1, 2);
      break;
    case Op::Stack:
      first = OnePage(mode1, 1, 1, 1);
      second = OnePage(mode2, 1, 1, 2);
      break;
    case Op::StackMmb:
      first = OnePage(mode1, 1, 0, 1);
      second = OnePage(mode2, 1, 1, 2);
      break;
    case Op::Separate:
      first = OnePage(mode1, 1, 1, 1);
      break;
    default:
      first = TwoPages(mode1);
      break;
  }
  if (edit) {
    edit(first, 1);
    edit(second, 2);
  }
  files.Put(u"in1", BuildJob(first)).Put(u"in2", BuildJob(second));
}

uint8_t StartMode(const std::vector<uint8_t>& job) {
  return CommandsWithCode(job, Command::kStart).at(0).At(7);
}

TEST(FamilyOperations, TheModeBytesEachOperationAccepts) {
  const EditorRules& vok8 = Vok8EditorRules();
  const EditorRules& vok8e = Vok8eEditorRules();
  const struct {
    Op op;
    const EditorRules& rules;
    uint8_t mode1, mode2;
    int expected;
  } cases[] = {
      {Op::Merge, vok8, 4, 0x10, 0},         {Op::Merge, vok8, 4, 0x50, 0},
      {Op::Merge, vok8, 2, 0x70, 0},         {Op::Merge, vok8, 4, 0x30, -2807},
      {Op::Merge, vok8, 4, 0x14, -2807},     {Op::Merge, vok8e, 4, 0x70, 0},
      {Op::Separate, vok8, 0x12, 0, 0},      {Op::Separate, vok8, 0x14, 0, 0},
      {Op::Separate, vok8, 0x54, 0, 0},      {Op::Separate, vok8, 0x74, 0, 0},
      {Op::Separate, vok8, 0x34, 0, -2905},  {Op::Separate, vok8, 0x52, 0, -2905},
      {Op::Separate, vok8e, 0x34, 0, 0},     {Op::Separate, vok8e, 0x1F, 0, 0},
      {Op::Separate, vok8e, 0x04, 0, -2905}, {Op::Separate, vok8e, 0x10, 0, -2905},
      {Op::StackMmb, vok8, 4, 0x12, 0},      {Op::StackMmb, vok8, 4, 0x52, 0},
      {Op::StackMmb, vok8, 4, 0x54, 0},      {Op::StackMmb, vok8, 4, 0x74, -2800},
      {Op::StackMmb, vok8e, 4, 0x10, -2800}, {Op::Stack, vok8, 0x14, 0x54, 0},
      {Op::Stack, vok8, 0x54, 0x14, 0},      {Op::Stack, vok8, 0x54, 0x54, 0},
      {Op::Stack, vok8, 0x54, 0x74, -2810},  {Op::Stack, vok8e, 0x20, 0x40, -2810},
      {Op::PolyE, vok8, 0x14, 0, 0},         {Op::PolyE, vok8, 0x54, 0, 0},
      {Op::PolyE, vok8, 0x20, 0, -3100},     {Op::Gather, vok8, 0x14, 0x54, 0},
      {Op::Gather, vok8, 0x14, 0x04, -3308},
  };
  for (const auto& c : cases) {
    Files files;
    PutInputs(c.op, c.mode1, c.mode2, files, nullptr);
    EXPECT_EQ(RunOp(c.op, c.rules, files), c.expected)
        << int(c.op) << " " << int(c.mode1) << " " << int(c.mode2);
  }
  // One page without the high bits, two with any of them.
  for (const auto& [mode, pages, expected] :
       {std::tuple{0x04, 1, 0}, {0x02, 1, 0}, {0x14, 1, -3100}, {0x04, 2, -3100}}) {
    JobLayout layout = TwoPages(static_cast<uint8_t>(mode));
    layout.pages.resize(static_cast<size_t>(pages));
    Files files;
    files.Put(u"in1", BuildJob(layout));
    EXPECT_EQ(RunOp(Op::PolyE, vok8, files), expected) << mode << " " << pages;
  }
}

// The dot count, extra-ink (A6) and ink-15 (A7) commands of an output's trailer and the inks their
// groups carry, in order, up to the end command ("$").
std::string Trailer(const std::vector<uint8_t>& job) {
  std::ostringstream out;
  for (const Command& c : Commands(job)) {
    if (c.code == kCodeDotCount) out << "53 ";
    if (c.code == Command::kEnd) out << "$";
    if (c.code != kCodeExtraDotCount && c.code != kCodeInk15DotCount) continue;
    out << (c.code == kCodeExtraDotCount ? "A6[" : "A7[");
    const char* separator = "";
    for (size_t at = 0; at + 16 <= (c.code == kCodeExtraDotCount ? 32u : 64u); at += 16) {
      if (c.At(at) == 0 && c.Be32(at + 4) == 0) continue;
      out << separator << int(c.At(at));
      separator = ",";
    }
    out << "] ";
  }
  return out.str();
}

// Input 1 carries an extra-ink command of ink 9, input 2 one of ink 10; in the Vok8e build both
// carry an ink-15 command too.
TEST(FamilyOperations, WhereTheExtraInkAndInk15CommandsGo) {
  const struct {
    Op op;
    bool vok8e;
    std::string output, output2;
  } cases[] = {
      {Op::Preview, false, "53 A6[9] $", ""},
      {Op::Divide, false, "53 A6[9] $", ""},
      {Op::PolyE, false, "53 A6[9] $", ""},
      {Op::Reverse, false, "53 A6[9] $", ""},
      {Op::Merge, false, "53 A6[10] A6[9] $", ""},
      {Op::Stack, false, "53 A6[9,10] $", ""},
      {Op::StackMmb, false, "53 A6[10] $", ""},
      {Op::Gather, false, "53 A6[9,10] $", ""},
      {Op::Separate, false, "53 $", "53 A6[9] $"},
      {Op::Divide, true, "53 A6[9] A7[15] $", ""},
      {Op::PolyE, true, "53 A6[9] A7[15] $", ""},
      {Op::Reverse, true, "53 A6[9] A7[15] $", ""},
      {Op::Merge, true, "53 A6[10] A6[9] A7[15] $", ""},
      {Op::Stack, true, "53 A6[9,10] A7[15] $", ""},
      {Op::StackMmb, true, "53 A6[10] A7[15] $", ""},
      {Op::Separate, true, "53 $", "53 A6[9] $"},
  };
  for (const auto& c : cases) {
    Files files;
    const uint8_t mode1 = c.op == Op::Merge ? 4 : c.op == Op::StackMmb ? 4 : 0x14;
    PutInputs(c.op, mode1, c.op == Op::Merge ? 0x10 : 0x14, files, [&](JobLayout& job, int input) {
      const auto ink = static_cast<uint8_t>(input == 1 ? 9 : 10);
      const bool ink15 = c.vok8e;
      job.trailer = [ink, ink15](PrintFileBuilder& j) {
        j.ExtraDotCount({Group(ink, 1)}, 1, 1);
        if (ink15) j.Ink15DotCount({Group(15, 2)}, 2);
      };
    });
    const EditorRules& rules = c.vok8e ? Vok8eEditorRules() : Vok8EditorRules();
    ASSERT_EQ(RunOp(c.op, rules, files), 0) << int(c.op) << " " << c.vok8e;
    EXPECT_EQ(Trailer(files[u"out"]), c.output) << int(c.op) << " " << c.vok8e;
    if (!c.output2.empty()) {
      EXPECT_EQ(Trailer(files[u"out2"]), c.output2) << int(c.op) << " " << c.vok8e;
    }
  }
}

// StackData joins the counts: the extra inks' (two lowest of three) and ink 15's, both before the
// end command and counted in its trailer length; without counts neither is written.
TEST(FamilyOperations, StackDataJoinsTheExtraAndInk15Counts) {
  Files files;
  PutInputs(Op::Stack, 0x14, 0x14, files, [](JobLayout& job, int input) {
    job.trailer = [input](PrintFileBuilder& j) {
      if (input == 1)
        j.ExtraDotCount({Group(9, 1, 2, 3), Group(12, 5)}, 10, 20).Ink15DotCount({Group(15, 1, 2, 3)}, 10);
      else
        j.ExtraDotCount({Group(11, 7)}, 1, 2).Ink15DotCount({Group(15, 4, 5, 6)}, 20);
    };
  });
  ASSERT_EQ(RunOp(Op::Stack, Vok8eEditorRules(), files), 0);
  const std::vector<Command> commands = Commands(files[u"out"]);
  size_t end = 0;
  while (commands[end].code != Command::kEnd) ++end;
  const Command& extra = commands[end - 2];
  const Command& ink15 = commands[end - 1];
  EXPECT_EQ(PrintFileBuilder().Record(kCodeExtraDotCount, extra.payload).bytes,
            PrintFileBuilder().ExtraDotCount({Group(9, 1, 2, 3), Group(11, 7)}, 11, 22).bytes);
  EXPECT_EQ(PrintFileBuilder().Record(kCodeInk15DotCount, ink15.payload).bytes,
            PrintFileBuilder().Ink15DotCount({Group(15, 5, 7, 9)}, 30).bytes);
  // The trailer: the joined page table, the dot counts and both commands.
  size_t trailer = 0;
  for (size_t i = end; commands[i - 1].code != kCodeGraphicsEnd; --i) trailer += commands[i - 1].Size();
  EXPECT_EQ(commands[end].Be32(7), trailer);

  Files none;
  PutInputs(Op::Stack, 0x14, 0x14, none, [](JobLayout& job, int) {
    job.trailer = [](PrintFileBuilder& j) { j.ExtraDotCount({}, 3, 3).Ink15DotCount({}, 3); };
  });
  ASSERT_EQ(RunOp(Op::Stack, Vok8eEditorRules(), none), 0);
  EXPECT_EQ(Trailer(none[u"out"]), "53 $");
}

// Input 2's white mode byte joins input 1's; its graphics start byte 15 replaces input 1's in the
// page and its page table entry; its white rasters 0xAB-0xAE join the page, input 1's do not.
TEST(FamilyOperations, MergeDataCarriesInput2sWhiteFields) {
  Files files;
  PutInputs(Op::Merge, 4, 0x50, files, [](JobLayout& job, int input) {
    job.pages[0].start.byte15 = input == 1 ? 0x02 : 0x40;
    job.pages[0].bands = {At(static_cast<uint16_t>(input), input == 1 ? 0xAC : 0xAB)};
  });
  ASSERT_EQ(RunOp(Op::Merge, Vok8EditorRules(), files), 0);
  const std::vector<uint8_t>& out = files[u"out"];
  EXPECT_EQ(StartMode(out), 0x54);
  EXPECT_EQ(CommandsWithCode(out, kCodeGraphicsStart).at(0).At(15), 0x40);
  EXPECT_EQ(CommandsWithCode(out, kCodePageTable).at(0).At(15), 0x40);
  EXPECT_EQ(CommandsWithCode(out, 0xAB).size(), 1u);
  EXPECT_TRUE(CommandsWithCode(out, 0xAC).empty());
}

// Output 1 takes the colour part and the colour rasters 0x5B-0x64, its byte 15 cleared; output 2
// the white part with 0x57-0x5A and 0xAB-0xAE. The Vok8e build marks both outputs' settings2.
TEST(FamilyOperations, SeparateDataSplitsTheFamilysFields) {
  const struct {
    const EditorRules& rules;
    uint8_t mode, mode1, mode2;
    int settings2Byte18;
  } cases[] = {{Vok8EditorRules(), 0x74, 0x04, 0x70, 0}, {Vok8eEditorRules(), 0x34, 0x04, 0x30, 0xFE}};
  for (const auto& c : cases) {
    Files files;
    PutInputs(Op::Separate, c.mode, 0, files, [](JobLayout& job, int) {
      job.settings2 = true;
      job.pages[0].start.byte15 = 0x30;
      job.pages[0].bands = {At(1, 0x5B), At(2, 0x57), At(3, 0xAB)};
    });
    ASSERT_EQ(RunOp(Op::Separate, c.rules, files), 0) << int(c.mode);
    const std::vector<uint8_t>& out1 = files[u"out"];
    const std::vector<uint8_t>& out2 = files[u"out2"];
    EXPECT_EQ(StartMode(out1), c.mode1);
    EXPECT_EQ(StartMode(out2), c.mode2);
    EXPECT_EQ(CommandsWithCode(out1, kCodeGraphicsStart).at(0).At(15), 0);
    EXPECT_EQ(CommandsWithCode(out1, kCodePageTable).at(0).At(15), 0);
    EXPECT_EQ(CommandsWithCode(out2, kCodeGraphicsStart).at(0).At(15), 0x30);
    EXPECT_EQ(CommandsWithCode(out1, 0x5B).size(), 1u);
    EXPECT_TRUE(CommandsWithCode(out1, 0x57).empty() || !CommandsWithCode(out1, 0xAB).empty());
    EXPECT_TRUE(CommandsWithCode(out1, 0xAB).empty());
    EXPECT_EQ(CommandsWithCode(out2, 0x57).size(), 1u);
    EXPECT_EQ(CommandsWithCode(out2, 0xAB).size(), 1u);
    EXPECT_TRUE(CommandsWithCode(out2, 0x5B).empty());
    for (const auto* out : {&out1, &out2}) {
      EXPECT_EQ(CommandsWithCode(*out, kCodeDriverSettings2).at(0).At(18), c.settings2Byte18) << int(c.mode);
    }
  }
}

}  // namespace
}  // namespace vok8family::editor_test
