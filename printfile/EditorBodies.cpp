// The export bodies of the joining operations: the frame around their cores.
#include "JobEditor.h"

namespace printfile {
namespace {

std::vector<JobStreamSet::Entry> TwoInputsOneOutput(const std::u16string& input1, const std::u16string& input2,
                                                    const std::u16string& output) {
  return {{input1, false}, {input2, false}, {output, true}};
}

}  // namespace

int MergeDataImpl(const std::u16string& input1, const std::u16string& input2, const std::u16string& output,
                  FileSystem& files) {
  JobStreamSet3 set;
  return RunEditorBody(EditorExport::MergeData, set, TwoInputsOneOutput(input1, input2, output),
                       [](JobStreamSet& s) { return JobEditor::Merge(s[0], s[1], s[2]); }, files);
}

int StackDataImpl(const std::u16string& input1, const std::u16string& input2, int32_t value,
                  const std::u16string& output, FileSystem& files) {
  JobStreamSet3 set;
  return RunEditorBody(EditorExport::StackData, set, TwoInputsOneOutput(input1, input2, output),
                       [value](JobStreamSet& s) { return JobEditor::Stack(s[0], s[1], value, s[2]); }, files);
}

int StackDataMmbImpl(const std::u16string& input1, const std::u16string& input2, int32_t value, uint8_t level,
                     const std::u16string& output, FileSystem& files) {
  JobStreamSet3 set;
  return RunEditorBody(EditorExport::StackDataMmb, set, TwoInputsOneOutput(input1, input2, output),
                       [value, level](JobStreamSet& s) { return JobEditor::StackMmb(s[0], s[1], value, level, s[2]); },
                       files);
}

}  // namespace printfile
