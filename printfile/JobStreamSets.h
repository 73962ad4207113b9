// Sets of one, two or three print files opened together for one editing call, the files those
// calls open and remove, and the frame every editing export body runs in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EditorRules.h"
#include "File.h"
#include "JobStreamFile.h"

namespace printfile {

// Where the editor opens and removes files. The stdio one is the real file system; tests give an
// in-memory one.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::unique_ptr<File> Open(std::u16string_view path, const char* mode) = 0;
  virtual bool Remove(std::u16string_view path) = 0;
  // True when both names reach the same existing file (same device and inode).
  virtual bool SameFile(std::u16string_view first, std::u16string_view second) = 0;
};

FileSystem& StdioFileSystem();

// A set owns its streams; each file is an input ("rb") or an output ("wb").
class JobStreamSet {
 public:
  struct Entry {
    std::u16string path;
    bool output = false;
  };

  explicit JobStreamSet(size_t count) : streams_(count) {}
  virtual ~JobStreamSet() { CloseAll(); }
  JobStreamSet(const JobStreamSet&) = delete;
  JobStreamSet& operator=(const JobStreamSet&) = delete;

  // Opens the files in order; the first that fails gives -101, -102 or -103 and the later ones
  // are neither opened nor created. An output naming the same file as an input is refused with
  // its own code before it is created.
  int Open(const std::vector<Entry>& entries, FileSystem& files = StdioFileSystem());
  // Closes every file and empties every buffer; false when an output's close failed.
  bool CloseAll();
  // Gives up every output: what was written never takes the output's name.
  void DiscardOutputs();
  // Removes the outputs that this set opened.
  void RemoveOpenedOutputs();

  JobStreamFile& operator[](size_t index) { return streams_[index]; }
  size_t Count() const { return streams_.size(); }

 private:
  std::vector<JobStreamFile> streams_;
  std::vector<Entry> entries_;
  std::vector<bool> opened_;
  FileSystem* files_ = nullptr;
};

class JobStreamSet1 : public JobStreamSet {
 public:
  JobStreamSet1() : JobStreamSet(1) {}
};
class JobStreamSet2 : public JobStreamSet {
 public:
  JobStreamSet2() : JobStreamSet(2) {}
  uint8_t pageCount = 0;
};
class JobStreamSet3 : public JobStreamSet {
 public:
  JobStreamSet3() : JobStreamSet(3) {}
};

// The editing exports, for mapping their results.
enum class EditorExport {
  MergeData, StackData, StackDataMmb, SeparateData, ModifyDivide2, PolyEData, ReversalData, PrintTime,
  AddPreview, GatherData,
  // StackData of the builds that check the mode bytes' flag bits: -403 is its own code.
  StackDataFlagChecked,
};

// The export code of a core result (0 for a result of 0 or more).
int MapEditorResult(EditorExport which, int result);

// The frame of every export body: open the set, run the core, give up the outputs when the core
// failed, close, remove the outputs this call opened when the result is negative (every body but
// PrintTime and AddPreview, which leave what they wrote), map the result. Each stream writes its
// commands with the rules' alignment.
int RunEditorBody(EditorExport which, JobStreamSet& set, const std::vector<JobStreamSet::Entry>& entries,
                  const std::function<int(JobStreamSet&)>& core, FileSystem& files = StdioFileSystem());
// The same frame for a core that follows a model build's editor rules, which it is handed.
using RuledEditorCore = std::function<int(JobStreamSet&, const EditorRules&)>;
int RunEditorBody(EditorExport which, JobStreamSet& set, const std::vector<JobStreamSet::Entry>& entries,
                  const RuledEditorCore& core, const EditorRules& rules, FileSystem& files = StdioFileSystem());

}  // namespace printfile
