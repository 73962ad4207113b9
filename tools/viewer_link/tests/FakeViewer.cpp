// A stand-in for the viewer library's export in tests. It shows nothing: it appends one line to
// the file named by FAKE_LUMVIEW_RECORD ("mode=M word=W path=P arg=A", P the block's path in
// UTF-8, A the first argument of the calling process from /proc/self/cmdline), deletes the
// block's file when FAKE_LUMVIEW_DELETE is 1 (a file the caller then cannot delete), and returns
// FAKE_LUMVIEW_RESULT (default 1: the user pressed Save on an ordinary print file).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/ViewerLibrary.h"

namespace {

std::string ToUtf8(const char16_t* text, size_t capacity) {
  std::string out;
  for (size_t i = 0; i < capacity && text[i] != 0; ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < capacity && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string FirstArgument() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t end = all.find('\0');
  if (end == std::string::npos || end + 1 >= all.size()) return {};
  return all.substr(end + 1, all.find('\0', end + 1) - end - 1);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t lumview(tools::LumviewRequest* request) {
  const std::string path = ToUtf8(request->path, tools::kViewerPathUnits);
  if (const char* record = std::getenv("FAKE_LUMVIEW_RECORD")) {
    std::ofstream(record, std::ios::app) << "mode=" << request->mode << " word=" << request->word << " path=" << path
                                         << " arg=" << FirstArgument() << "\n";
  }
  if (const char* remove = std::getenv("FAKE_LUMVIEW_DELETE"); remove != nullptr && std::string(remove) == "1") {
    std::remove(path.c_str());
  }
  const char* result = std::getenv("FAKE_LUMVIEW_RESULT");
  return result != nullptr ? static_cast<int32_t>(std::strtol(result, nullptr, 0)) : 1;
}
