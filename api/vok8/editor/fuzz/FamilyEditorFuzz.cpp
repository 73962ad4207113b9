// Splits its input into two in-memory print files and runs the family's editor over them: AddPreview
// (with the rest as the PNG file), GatherData and the shared operations, under both family rule
// sets. No fault, and every run ends.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzJobPair.h"
#include "JobEditor.h"
#include "MemoryFileSystem.h"
#include "vok8family/FamilyEditor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto pair = printfile::test::SplitFuzzInput(data, size);
  if (!pair) return 0;
  const std::vector<uint8_t>& first = pair->first;
  const std::vector<uint8_t>& second = pair->second;
  const int32_t value = pair->value;
  const uint8_t level = pair->level;

  for (const printfile::EditorRules* rules :
       {&vok8family::Vok8EditorRules(), &vok8family::Vok8eEditorRules()}) {
    const printfile::EditorRules& r = *rules;
    for (int core = 0; core < 9; ++core) {
      printfile::test::MemoryFileSystem files;
      files.Put(u"in1", first);
      files.Put(u"in2", second);
      switch (core) {
        case 0:
          vok8family::AddPreviewImpl(u"in1", u"in2", u"out", files, r);
          break;
        case 1:
          vok8family::GatherDataImpl(u"in1", u"in2", u"out", files, r);
          break;
        case 2:
          printfile::MergeDataImpl(u"in1", u"in2", u"out", files, r);
          break;
        case 3:
          printfile::StackDataImpl(u"in1", u"in2", value, u"out", files, r);
          break;
        case 4:
          printfile::StackDataMmbImpl(u"in1", u"in2", value, level, u"out", files, r);
          break;
        case 5:
          printfile::SeparateDataImpl(u"in1", u"out", u"out2", files, r);
          break;
        case 6:
          printfile::ReversalDataImpl(u"in1", u"out", level % 9, files, r);
          break;
        case 7:
          printfile::ModifyDivide2Impl(u"in1", u"out", static_cast<uint8_t>(value), level, files, r);
          break;
        default:
          printfile::PolyEDataImpl(u"in1", u"out", level % 6, files, r);
          break;
      }
    }
  }
  return 0;
}
