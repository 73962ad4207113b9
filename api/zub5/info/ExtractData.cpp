/*
 * Turns a UTF-16 path into a filled record and an allocated preview bitmap. The path is converted
 * to UTF-8, a reader and the job source around it are built on the stack, and the shared flow
 * drives them, with a callback that fills the record from the reader's state.
 */
#include "ExtractData.h"

#include <string>

#include "JobInfoFill.h"
#include "JobInfoFlow.h"
#include "PreviewBitmap.h"
#include "Zk5JobSource.h"
#include "platform/TextConversion.h"

namespace zub5 {
namespace {

// Paths longer than this many UTF-8 bytes are refused.
constexpr size_t kMaxPathBytes = 259;

size_t Length(const char16_t* text) {
  size_t n = 0;
  while (text[n] != u'\0') ++n;
  return n;
}

}  // namespace

int ExtractData(const char16_t* path, Zub5JobInfo* info, DuviduBitmap** bitmap) {
  // Nothing to fill: refused before the file is opened.
  if (info == nullptr || bitmap == nullptr || path == nullptr) return ZUB5_E_EXTRACT_UNREADABLE;
  *bitmap = nullptr;
  const std::u16string wide(path, Length(path));
  const auto name = platform::Utf16ToUtf8(wide);
  if (!name || name->empty() || name->size() > kMaxPathBytes) return ZUB5_E_EXTRACT_UNREADABLE;

  CZk5File reader(*name);
  Zk5JobSource source(reader, wide);
  printfile::JobInfoBuild build;
  build.recordSize = sizeof(Zub5JobInfo);
  build.fillRecord = [&reader](void* out) { FillJobInfo(reader.State(), *static_cast<Zub5JobInfo*>(out)); };
  const int result = printfile::ExtractJobInfo(source, info, build, nullptr, 0, nullptr, 0);
  if (result != 0) return result;
  // The view points into the reader's plane buffer, so its pixels are copied out before the reader
  // goes out of scope.
  DuviduBitmap* made = MakePreviewBitmap(source.JobPreview());
  if (made == nullptr) return ZUB5_E_EXTRACT_NO_BITMAP;
  *bitmap = made;
  return 0;
}

}  // namespace zub5
