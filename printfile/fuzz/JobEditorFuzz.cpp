// Splits its input into two in-memory print files and runs the record reader, the three joining
// cores over both and the single-input cores (separate, reverse, divide, polyester, print time)
// over the first, in the DuviduApi build and in the Vok2 build: no fault, and every run ends.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzJobPair.h"
#include "JobEditor.h"
#include "MemoryFileSystem.h"
#include "Vok2EditorRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto pair = printfile::test::SplitFuzzInput(data, size);
  if (!pair) return 0;
  const std::vector<uint8_t>& first = pair->first;
  const std::vector<uint8_t>& second = pair->second;
  const int32_t value = pair->value;
  const uint8_t level = pair->level;

  printfile::JobStreamFile reader(std::make_unique<printfile::MemoryFile>(first));
  while (reader.ReadCommand() > 0) {
  }

  for (const printfile::EditorRules* rules : {&printfile::DuviduEditorRules(), &printfile::Vok2EditorRules()}) {
    const printfile::EditorRules& r = *rules;
    const bool duvidu = rules == &printfile::DuviduEditorRules();
    // Reversal values past the DuviduApi table (refused there) reach the Vok2 table's "no pause".
    const uint8_t reversal = static_cast<uint8_t>(level % (duvidu ? 9 : 11));
    for (int core = 0; core < 8; ++core) {
      printfile::test::MemoryFileSystem files;
      files.Put(u"in1", first);
      files.Put(u"in2", second);
      switch (core) {
        case 0: printfile::MergeDataImpl(u"in1", u"in2", u"out", files, r); break;
        case 1: printfile::StackDataImpl(u"in1", u"in2", value, u"out", files, r); break;
        case 2: printfile::StackDataMmbImpl(u"in1", u"in2", value, level, u"out", files, r); break;
        case 3: printfile::SeparateDataImpl(u"in1", u"out", u"out2", files, r); break;
        case 4: printfile::ReversalDataImpl(u"in1", u"out", reversal, files, r); break;
        case 5: printfile::ModifyDivide2Impl(u"in1", u"out", static_cast<uint8_t>(value), level, files, r); break;
        case 6: printfile::PolyEDataImpl(u"in1", u"out", level % 6, files, r); break;
        default:
          // The Vok2 build has no print-time estimate.
          if (duvidu) printfile::PrintTimeImpl(u"in1", u"out", files);
          break;
      }
    }
  }
  return 0;
}
