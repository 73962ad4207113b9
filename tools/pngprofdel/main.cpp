// pngprofdel input output: copies a PNG without its "cHRM" and "iCCP" chunks. Messages go to
// standard output; the exit status is 0, or 255 on any failure.
#include <sys/stat.h>

#include <cstdio>

#include "ProfileRemover.h"

namespace {

constexpr int kFailed = 255;

int Fail(const char* message, FILE* in = nullptr, FILE* out = nullptr) {
  std::fputs(message, stdout);
  if (in != nullptr) std::fclose(in);
  if (out != nullptr) std::fclose(out);
  return kFailed;
}

// The output names the input itself (or another link to it): opening it for writing would empty
// the input before a byte was read.
bool IsSameFile(FILE* in, const char* outputPath) {
  struct stat input{}, output{};
  if (::fstat(::fileno(in), &input) != 0 || ::stat(outputPath, &output) != 0) return false;
  return input.st_dev == output.st_dev && input.st_ino == output.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: pngprofdel input output\n");
  FILE* in = std::fopen(argv[1], "rb");
  if (in == nullptr) return Fail("file read open error\n");
  if (IsSameFile(in, argv[2])) return Fail("file write open error\n", in);
  FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) return Fail("file write open error\n", in);

  const auto result = pngprofdel::CopyWithoutProfiles(
      [in](std::span<uint8_t> buffer) -> ptrdiff_t {
        const size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
        return got == 0 && std::ferror(in) ? -1 : static_cast<ptrdiff_t>(got);
      },
      [out](std::span<const uint8_t> bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size(); });
  switch (result) {
    case pngprofdel::CopyResult::NotPng: return Fail("not PNG file\n\n", in, out);
    case pngprofdel::CopyResult::ReadError: return Fail("file read error\n", in, out);
    case pngprofdel::CopyResult::WriteError: return Fail("file write error\n", in, out);
    case pngprofdel::CopyResult::Copied: break;
  }
  std::fclose(in);
  // Data still buffered is written here: a failure now is a failed copy too.
  if (std::fclose(out) != 0) return Fail("file write error\n");
  return 0;
}
