// pngprofdel input output: copies a PNG without its "cHRM" and "iCCP" chunks. Messages go to
// standard output; the exit status is 0, or 255 on any failure. The copy is written beside the
// output and renamed over it only when whole, so a failure leaves no output file (and an output
// that was there before stays as it was).
#include <sys/stat.h>

#include <cstdio>

#include "ProfileRemover.h"
#include "platform/InputFile.h"
#include "platform/OutputFile.h"

namespace {

constexpr int kFailed = 255;

int Fail(const char* message) {
  std::fputs(message, stdout);
  return kFailed;
}

// The output names the input itself (or another link to it): the input is never replaced by its
// own copy.
bool IsSameFile(const platform::InputFile& in, const char* outputPath) {
  struct stat input{}, output{};
  if (::fstat(in.Descriptor(), &input) != 0 || ::stat(outputPath, &output) != 0) return false;
  return input.st_dev == output.st_dev && input.st_ino == output.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: pngprofdel input output\n");
  // Only a regular file is read: a FIFO, device or folder is refused at once.
  platform::InputFile in(argv[1]);
  if (!in.IsOpen()) return Fail("file read open error\n");
  if (IsSameFile(in, argv[2])) return Fail("file write open error\n");
  platform::OutputFile out(argv[2]);
  if (!out.IsOpen()) return Fail("file write open error\n");

  const auto result = pngprofdel::CopyWithoutProfiles(
      [&in](std::span<uint8_t> buffer) -> ptrdiff_t { return static_cast<ptrdiff_t>(in.Read(buffer.data(), buffer.size())); },
      [&out](std::span<const uint8_t> bytes) { return out.Write(bytes); });
  switch (result) {
    case pngprofdel::CopyResult::NotPng: return Fail("not PNG file\n\n");
    case pngprofdel::CopyResult::Cut:
    case pngprofdel::CopyResult::ReadError: return Fail("file read error\n");
    case pngprofdel::CopyResult::WriteError: return Fail("file write error\n");
    case pngprofdel::CopyResult::Copied: break;
  }
  // Flushing to disk and renaming into place: a failure now is a failed copy too.
  if (!out.Commit()) return Fail("file write error\n");
  return 0;
}
