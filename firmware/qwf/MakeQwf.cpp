// make-qwf: writes a firmware file for trying the updater, valid or broken in one chosen way.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "qwf/QwfFixture.h"

namespace {

// The caller picks the stream: standard output when help was asked for, standard error when the
// command line was wrong.
void Usage(std::FILE* out) {
  std::fprintf(out,
               "usage: make-qwf [options] OUTPUT\n"
               "  --roll               the roll-equipment header\n"
               "  --eight-parts        the eight-part layout in place of the seven-part one\n"
               "  --version X.YY.ZZZZ  the main part's version (hexadecimal; default 1.02.0003)\n"
               "  --part-size N        bytes of every part (default %u)\n"
               "  --seed N             decides the parts' bytes (default 1)\n"
               "  --defect NAME        a broken file:",
               qwf::kDefaultPartSize);
  // The names come from kAllDefects, so a defect added there is listed without a change here. The
  // copy into a std::string supplies the terminating zero that %s needs.
  for (const qwf::Defect defect : qwf::kAllDefects) std::fprintf(out, " %s", std::string(qwf::DefectName(defect)).c_str());
  std::fprintf(out, "\n");
}

// The trailing %c catches leftover text: "1.02.0003" fills three fields and gives 0x01020003,
// while "1.02.0003x" fills four and is refused. On failure `version` stays as it was.
bool ParseVersion(const std::string& text, uint32_t& version) {
  unsigned major = 0, minor = 0, build = 0;
  char end = 0;
  if (std::sscanf(text.c_str(), "%x.%x.%x%c", &major, &minor, &build, &end) != 3) return false;
  // A field wider than its bits would spill into the one above it: a minor of 100 (hexadecimal)
  // would add to the major.
  if (major > 0xFF || minor > 0xFF || build > 0xFFFF) return false;
  version = (major << 24) | (minor << 16) | build;
  return true;
}

bool ParseNumber(const std::string& text, uint32_t& value, uint32_t limit) {
  char* end = nullptr;
  const unsigned long parsed = std::strtoul(text.c_str(), &end, 10);
  // The empty text needs its own test, because strtoul stops at its terminating zero and it would
  // pass as 0.
  if (text.empty() || *end != '\0' || parsed > limit) return false;
  value = static_cast<uint32_t>(parsed);
  return true;
}

}  // namespace

// Returns 0 on success, 2 for a command line it cannot use and 1 when building or writing the file
// fails. An option given last without its value matches no branch of its own and ends in the usage
// text.
int main(int argc, char** argv) {
  qwf::Content content;
  qwf::Defect defect = qwf::Defect::None;
  uint32_t partSize = qwf::kDefaultPartSize;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    const bool hasValue = i + 1 < argc;
    if (option == "--help" || option == "-h") {
      Usage(stdout);
      return 0;
    } else if (option == "--roll") {
      content.roll = true;
    } else if (option == "--eight-parts") {
      content.layout = qwf::kEightPartLayout;
    } else if (option == "--version" && hasValue) {
      uint32_t version = 0;
      if (!ParseVersion(argv[++i], version)) {
        std::fprintf(stderr, "make-qwf: %s is not a version X.YY.ZZZZ\n", argv[i]);
        return 2;
      }
      // Only the first row gets this version; the rows after it fall back to DefaultVersion.
      content.versions = {version};
    } else if (option == "--part-size" && hasValue) {
      // With this limit eight parts come to at most 512 MiB, so their offsets fit the header's
      // 32-bit words.
      if (!ParseNumber(argv[++i], partSize, 64u * 1024 * 1024)) {
        std::fprintf(stderr, "make-qwf: %s is not a part size of at most 64 MiB\n", argv[i]);
        return 2;
      }
    } else if (option == "--seed" && hasValue) {
      if (!ParseNumber(argv[++i], content.seed, 0xFFFFFFFFu)) {
        std::fprintf(stderr, "make-qwf: %s is not a seed\n", argv[i]);
        return 2;
      }
    } else if (option == "--defect" && hasValue) {
      const auto named = qwf::DefectFromName(argv[++i]);
      if (!named) {
        std::fprintf(stderr, "make-qwf: no defect is named %s\n", argv[i]);
        return 2;
      }
      defect = *named;
    } else if (!option.empty() && option[0] != '-' && output.empty()) {
      output = option;
    } else {
      Usage(stderr);
      return 2;
    }
  }
  if (output.empty()) {
    Usage(stderr);
    return 2;
  }
  // Done after the loop because the number of parts depends on the layout: --part-size and
  // --eight-parts may then come in either order.
  content.partSizes.assign(content.layout.size(), partSize);
  try {
    qwf::WriteFile(output, qwf::Build(content, defect));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make-qwf: %s\n", error.what());
    return 1;
  }
  return 0;
}
