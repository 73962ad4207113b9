/*
 * Runs one editing call over a group of print files and turns its outcome into the export's own
 * result code. RunEditorBody opens the set, hands it to the core, then settles the outputs in a
 * fixed order: discard, close, remove. The set remembers its entries, an opened flag for each and
 * the file system given to Open, so the later steps know which names this call may touch. Core
 * results are negative codes in ranges, which MapEditorResult shifts to a base chosen by export.
 */
#include "JobStreamSets.h"

#include <sys/stat.h>

#include <cstdio>
#include <string_view>

#include "platform/OutputFile.h"
#include "platform/TextConversion.h"

namespace printfile {
namespace {

class StdioFiles : public FileSystem {
 public:
  // Outputs are written beside their names and renamed into place when closed whole.
  std::unique_ptr<File> Open(std::u16string_view path, const char* mode) override {
    return std::string_view(mode) == "wb" ? OpenStdioOutput(path) : OpenStdioFile(path, mode);
  }
  // Only a regular file is removed, never what stands at the name in its place.
  bool Remove(std::u16string_view path) override {
    const auto name = platform::Utf16ToUtf8(path);
    return name && platform::IsReplaceableOutput(*name) && std::remove(name->c_str()) == 0;
  }
  // Comparing device and inode catches links and different spellings of one path. A name that does
  // not exist yet fails stat and counts as different, so a new output passes.
  bool SameFile(std::u16string_view first, std::u16string_view second) override {
    const auto a = platform::Utf16ToUtf8(first), b = platform::Utf16ToUtf8(second);
    struct stat sa {}, sb {};
    if (!a || !b || ::stat(a->c_str(), &sa) != 0 || ::stat(b->c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  }
};

}  // namespace

FileSystem& StdioFileSystem() {
  static StdioFiles files;
  return files;
}

int JobStreamSet::Open(const std::vector<Entry>& entries, FileSystem& files) {
  files_ = &files;
  entries_ = entries;
  opened_.assign(entries.size(), false);
  for (size_t i = 0; i < entries.size() && i < streams_.size(); ++i) {
    // Stream 0 gives -101 and stream 2 gives -103, the range that the result mapping recognises as
    // open failures.
    const int failure = -101 - static_cast<int>(i);
    if (entries[i].output) {
      // Opening an input for writing would empty it.
      for (size_t k = 0; k < entries.size(); ++k) {
        // Every input is compared, including those later in the list that are not open yet.
        if (!entries[k].output && files.SameFile(entries[i].path, entries[k].path)) return failure;
      }
    }
    std::unique_ptr<File> file = files.Open(entries[i].path, entries[i].output ? "wb" : "rb");
    if (file == nullptr) return failure;
    streams_[i].Attach(std::move(file));
    // Set only after a successful open, so RemoveOpenedOutputs leaves alone an output that was
    // refused or never reached.
    opened_[i] = true;
  }
  return 0;
}

bool JobStreamSet::CloseAll() {
  bool closed = true;
  for (size_t i = 0; i < streams_.size(); ++i) {
    // The loop goes on after a failed close so that no stream stays open; a failed close of an
    // input does not affect the result.
    const bool ok = streams_[i].Close();
    if (i < entries_.size() && entries_[i].output) closed = closed && ok;
    streams_[i].header.SetSize(0);
    streams_[i].payload.SetSize(0);
  }
  return closed;
}

void JobStreamSet::DiscardOutputs() {
  for (size_t i = 0; i < streams_.size() && i < entries_.size(); ++i) {
    if (entries_[i].output) streams_[i].Discard();
  }
}

void JobStreamSet::RemoveOpenedOutputs() {
  if (files_ == nullptr) return;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].output && opened_[i]) files_->Remove(entries_[i].path);
  }
}

namespace {

int MapAddPreviewResult(int result) {
  // For example, -102 becomes -3500 + (-2) = -3502.
  if (result <= -101 && result >= -103) return -3500 + (result + 100);
  return -3500;
}

int MapGatherDataResult(int result) {
  if (result <= -101 && result >= -103) return -3300 + (result + 100);
  if (result <= -201 && result >= -300) return -3304;
  if (result <= -301 && result >= -400) return -3305;
  if (result == -451) return -3306;
  // -402 ... -410: the checks of input 2's header, page and bands in turn.
  if (result <= -402 && result >= -410) return -3307 - (-402 - result);
  return -3300;
}

}  // namespace

int MapEditorResult(EditorExport which, int result) {
  if (result >= 0) return 0;
  // Print time results pass through unmapped when negative.
  if (which == EditorExport::PrintTime) return result;
  if (which == EditorExport::AddPreview) return MapAddPreviewResult(result);
  if (which == EditorExport::GatherData) return MapGatherDataResult(result);
  // This base stays for the merge and stack exports, which the switch does not list.
  int base = -2800;
  switch (which) {
    case EditorExport::SeparateData: base = -2900; break;
    case EditorExport::ModifyDivide2: base = -3000; break;
    case EditorExport::PolyEData: base = -3100; break;
    case EditorExport::ReversalData: base = -3400; break;
    default: break;
  }
  // With base -2900, a result of -102 gives -2900 - 2 = -2902.
  if (result <= -101 && result >= -103) return base - (-100 - result);
  const bool joining = which == EditorExport::MergeData || which == EditorExport::StackData ||
                       which == EditorExport::StackDataMmb || which == EditorExport::StackDataFlagChecked;
  if (joining) {
    // These single codes depend on the export: -402 is -2809 for all four joining exports, but
    // -401 is -2808 only for the stacking ones, and plain StackData lets -403 fall through to the
    // base.
    if (which == EditorExport::MergeData && result == -402) return -2809;
    if (which == EditorExport::MergeData && result == -403) return -2810;
    if (which == EditorExport::StackDataFlagChecked && result == -403) return -2810;
    if (which != EditorExport::MergeData && result == -401) return -2808;
    if (which != EditorExport::MergeData && result == -402) return -2809;
    // Joining exports split the -200s and -300s into blocks of 50, so -260 gives -2805; for the
    // others below, the whole hundred shares one code and -260 gives base - 4.
    if (result <= -201 && result >= -250) return base - 4;
    if (result <= -251 && result >= -300) return base - 5;
    if (result <= -301 && result >= -350) return base - 6;
    if (result <= -351 && result >= -400) return base - 7;
    return base;
  }
  if (result <= -201 && result >= -300) return base - 4;
  if (result <= -301 && result >= -400) return base - 5;
  return base;
}

int RunEditorBody(EditorExport which, JobStreamSet& set, const std::vector<JobStreamSet::Entry>& entries,
                  const std::function<int(JobStreamSet&)>& core, FileSystem& files) {
  return RunEditorBody(
      which, set, entries, [&core](JobStreamSet& s, const EditorRules&) { return core(s); }, DuviduEditorRules(),
      files);
}

int RunEditorBody(EditorExport which, JobStreamSet& set, const std::vector<JobStreamSet::Entry>& entries,
                  const RuledEditorCore& core, const EditorRules& rules, FileSystem& files) {
  int result = set.Open(entries, files);
  for (size_t i = 0; i < set.Count(); ++i) set[i].SetCommandAlignment(rules.commandAlignment);
  if (result >= 0) result = core(set, rules);
  // A failed call's outputs never take their names, but for the calls that leave what they wrote.
  const bool leavesOutput = which == EditorExport::PrintTime || which == EditorExport::AddPreview;
  // This must precede CloseAll, because closing a whole output is what renames it into place.
  if (result < 0 && !leavesOutput) set.DiscardOutputs();
  // CloseAll stands first in the condition so that it runs after a failure too; the core's own
  // code is kept over a write failure.
  if (!set.CloseAll() && result >= 0) result = kEditorWriteFailed;
  // Needed after closing as well: when one output fails to close, another may already have taken
  // its name.
  if (result < 0 && !leavesOutput) set.RemoveOpenedOutputs();
  return MapEditorResult(which, result);
}

}  // namespace printfile
