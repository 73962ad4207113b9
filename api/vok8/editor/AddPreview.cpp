// AddPreview: a job's preview commands replaced by one built from a PNG file.
#include <cstring>

#include "vok8family/FamilyEditor.h"

namespace vok8family::editor {
namespace {

using printfile::ByteBuffer;
using printfile::JobStreamFile;

// The preview command of the PNG file's bytes, padded to a multiple of 4, written to the output.
int WritePreview(JobStreamFile& output, const std::u16string& png, printfile::FileSystem& files) {
  std::unique_ptr<printfile::File> file = files.Open(png, "rb");
  if (file == nullptr) return -103;
  const uint64_t size = file->Size();
  // The whole file must fit one command's payload, as the reader of the job takes it.
  if (size > ByteBuffer::kCapacity) return -103;
  output.payload.SetSize((size + 3) & ~uint64_t{3});
  std::memset(output.payload.Data(), 0, output.payload.Size());
  if (!file->Seek(0) || file->Read(output.payload.Data(), static_cast<size_t>(size)) != size) return -103;
  file->Close();
  output.header.SetSize(8);
  std::memcpy(output.header.Data(), "##", 2);
  output.header.SetBE16(2, printfile::kEditorThumbnail);
  output.header.SetBE32(4, static_cast<uint32_t>(size));
  return output.WriteCommand();
}

}  // namespace

int AddPreview(JobStreamFile& input, JobStreamFile& output, const std::u16string& png,
               printfile::FileSystem& files, const printfile::EditorRules& rules) {
  for (;;) {
    int result = input.ReadCommand();
    if (result <= 0) return result;
    if (input.IsSharp(printfile::kEditorThumbnail)) continue;
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsSharp(printfile::kEditorHeadMoveMode) && (result = WritePreview(output, png, files)) < 0) {
      return result;
    }
    if (input.IsEnd()) return rules.endPadding(output);
  }
}

}  // namespace vok8family::editor

namespace vok8family {

int AddPreviewImpl(const std::u16string& input, const std::u16string& png, const std::u16string& output,
                   printfile::FileSystem& files, const printfile::EditorRules& rules) {
  printfile::JobStreamSet2 set;
  return printfile::RunEditorBody(
      printfile::EditorExport::AddPreview, set, {{input, false}, {output, true}},
      [&](printfile::JobStreamSet& s, const printfile::EditorRules& r) {
        return editor::AddPreview(s[0], s[1], png, files, r);
      },
      rules, files);
}

}  // namespace vok8family
