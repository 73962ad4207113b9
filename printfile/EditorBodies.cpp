// The export bodies of the joining operations: the frame around their cores.
#include "JobEditor.h"

namespace printfile {
namespace {

// The order is a contract with the cores below, which take s[0] and s[1] as inputs and s[2] as the
// output. The flag is true for the output.
std::vector<JobStreamSet::Entry> TwoInputsOneOutput(const std::u16string& input1, const std::u16string& input2,
                                                    const std::u16string& output) {
  return {{input1, false}, {input2, false}, {output, true}};
}

}  // namespace

// Pattern of all the bodies here: a local stream set, the list of file names, and a lambda that
// hands the set's streams to the core. RunEditorBody receives these with the export's identity,
// and its result is returned unchanged.
int MergeDataImpl(const std::u16string& input1, const std::u16string& input2, const std::u16string& output,
                  FileSystem& files, const EditorRules& rules) {
  JobStreamSet3 set;
  return RunEditorBody(
      EditorExport::MergeData, set, TwoInputsOneOutput(input1, input2, output),
      [](JobStreamSet& s, const EditorRules& r) { return JobEditor::Merge(s[0], s[1], s[2], r); }, rules, files);
}

// The rules only choose which export identity the frame is given; both choices run the same Stack
// core with the same arguments.
int StackDataImpl(const std::u16string& input1, const std::u16string& input2, int32_t value,
                  const std::u16string& output, FileSystem& files, const EditorRules& rules) {
  JobStreamSet3 set;
  return RunEditorBody(
      rules.stackFlagBitsAgree ? EditorExport::StackDataFlagChecked : EditorExport::StackData, set,
      TwoInputsOneOutput(input1, input2, output),
      [value](JobStreamSet& s, const EditorRules& r) { return JobEditor::Stack(s[0], s[1], value, s[2], r); }, rules,
      files);
}

int StackDataMmbImpl(const std::u16string& input1, const std::u16string& input2, int32_t value, uint8_t level,
                     const std::u16string& output, FileSystem& files, const EditorRules& rules) {
  JobStreamSet3 set;
  return RunEditorBody(
      EditorExport::StackDataMmb, set, TwoInputsOneOutput(input1, input2, output),
      [value, level](JobStreamSet& s, const EditorRules& r) {
        // The value and level are captured by copy, since the core's signature has no other way to
        // receive them through the two-argument lambda.
        return JobEditor::StackMmb(s[0], s[1], value, level, s[2], r);
      },
      rules, files);
}

}  // namespace printfile

namespace printfile {

// One input feeds two outputs. White must stay second and colour third, because the core receives
// them by position.
int SeparateDataImpl(const std::u16string& input, const std::u16string& whiteOutput,
                     const std::u16string& colourOutput, FileSystem& files, const EditorRules& rules) {
  JobStreamSet3 set;
  return RunEditorBody(
      EditorExport::SeparateData, set, {{input, false}, {whiteOutput, true}, {colourOutput, true}},
      [](JobStreamSet& s, const EditorRules& r) { return JobEditor::Separate(s[0], s[1], s[2], r); }, rules, files);
}

int ReversalDataImpl(const std::u16string& input, const std::u16string& output, int32_t value, FileSystem& files,
                     const EditorRules& rules) {
  // Only the low 8 bits count: 257 acts as 1 and -1 as 255. The span check and the core both use
  // this byte, so they cannot disagree about the value.
  const auto byte = static_cast<uint8_t>(value);
  // A value without a pause span is refused before any file is opened.
  if (rules.reversalSpan(byte) < 0) return -3400;
  JobStreamSet2 set;
  return RunEditorBody(
      EditorExport::ReversalData, set, {{input, false}, {output, true}},
      [byte](JobStreamSet& s, const EditorRules& r) { return JobEditor::Reverse(s[0], s[1], byte, r); }, rules, files);
}

// Unlike the reversal and PolyE bodies, this one tests no argument itself; both bytes go to the
// core as given.
int ModifyDivide2Impl(const std::u16string& input, const std::u16string& output, uint8_t first, uint8_t second,
                      FileSystem& files, const EditorRules& rules) {
  JobStreamSet2 set;
  return RunEditorBody(
      EditorExport::ModifyDivide2, set, {{input, false}, {output, true}},
      [first, second](JobStreamSet& s, const EditorRules& r) {
        return JobEditor::ModifyDivide2(s[0], s[1], first, second, r);
      },
      rules, files);
}

int PolyEDataImpl(const std::u16string& input, const std::u16string& output, int32_t level, FileSystem& files,
                  const EditorRules& rules) {
  // A level outside the tables is refused before any file is opened.
  if (level < 0 || level > 4) return -3100;
  JobStreamSet2 set;
  return RunEditorBody(
      EditorExport::PolyEData, set, {{input, false}, {output, true}},
      [level](JobStreamSet& s, const EditorRules& r) {
        // The range check ran on the 32-bit level, so narrowing loses nothing here. Had it come
        // after the cast, 256 would have passed as level 0 instead of returning -3100.
        return JobEditor::PolyE(s[0], s[1], static_cast<uint8_t>(level), r);
      },
      rules, files);
}

}  // namespace printfile
