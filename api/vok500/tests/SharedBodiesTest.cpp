// The exports that run the Vok pro library's bodies unchanged: each gives the result and the
// output bytes of libDuviduApi.so's export of the same name on the same print files. Both shared
// libraries are loaded as a caller loads them and their exports found by name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "PrintFileBuilder.h"
#include "../../access/tests/PrintFileModel.h"
#include "platform/TestConfigDirectory.h"

namespace {

using namespace printfile::test;
using Bytes = std::vector<uint8_t>;

// A job of `pages` pages, each white (ink set 4), colour (16), or alternately white and colour (20).
Bytes MakeJob(uint8_t inkSet, int pages) {
  // The builder appends to job.bytes with each call, so the order of the calls is the order of the
  // records in the file.
  PrintFileBuilder job;
  job.Start({.inkSet = inkSet, .pages = static_cast<uint8_t>(pages), .images = static_cast<uint8_t>(pages)});
  job.Platen(8400, 9600).JobName("shared");
  job.DriverSettingsRecord(DriverSettings().Set(15, 5).Set(14, 3).Whiteness(300)).HeadMoveMode(0);
  std::vector<Bytes> entries;
  for (int p = 0; p < pages; ++p) {
    // With ink set 20 the even pages are white: a two-page job has white page 0 and colour page 1.
    const bool white = inkSet == 4 || (inkSet == 20 && p % 2 == 0);
    const GraphicsStart page = white ? GraphicsStart{.color = 0, .white = 1, .depth = 4}
                                     : GraphicsStart{.color = 1, .white = 0, .depth = 1};
    job.GraphicsStartRecord(page).Compress(1).Lf(10);
    job.RasterRunLength(white ? kCodeRasterW4chNormal : kCodeRasterC, {1, 2, 3}).GraphicsEnd(10);
    entries.push_back(PageTableEntry(page, 200, 10, 1));
  }
  // Remembers where the closing records begin, so that End can be given the combined length of the
  // page table and the dot counts.
  const size_t closing = job.bytes.size();
  job.PageTable(entries).DotCount136({{0, {1, 2, 3}}, {4, {4, 5, 6}}}, 100, 77);
  // The length is computed before End appends its own record, which therefore does not count
  // towards it. The zeros that follow are not counted either.
  job.End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  job.Zeros(2048);
  return job.bytes;
}

// Owns one dlopen handle for its lifetime. The destructor closes it, so pass the object by
// reference; pointers from Find may be used only while it exists.
class Library {
 public:
  // RTLD_NOW makes an unresolved function fail here rather than at its first call. RTLD_LOCAL
  // keeps each library's symbols from satisfying the other's lookups, which matters when the two
  // are being compared.
  explicit Library(const char* path) : handle_(::dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
  ~Library() {
    if (handle_ != nullptr) ::dlclose(handle_);
  }
  bool Loaded() const { return handle_ != nullptr; }
  // Call this only once Loaded() is true: a null handle can have a meaning of its own to dlsym,
  // such as a search of the default scope on Linux.
  void* Find(const std::string& name) const { return ::dlsym(handle_, name.c_str()); }

 private:
  void* handle_;
};

using Paths3 = int32_t (*)(const char16_t*, const char16_t*, const char16_t*);
using Stack = int32_t (*)(const char16_t*, const char16_t*, int32_t, const char16_t*);
using StackMmb = int32_t (*)(const char16_t*, const char16_t*, int32_t, int32_t, const char16_t*);
using PathsInt = int32_t (*)(const char16_t*, const char16_t*, int32_t);
using PathsInt2 = int32_t (*)(const char16_t*, const char16_t*, int32_t, int32_t);
using Paths2 = int32_t (*)(const char16_t*, const char16_t*);
using Ajd = int32_t (*)(const char16_t*, const char16_t*, uint8_t);

// One call made to both libraries. Arguments are kept as text, and Run converts them by position
// to the types that the named export takes.
struct Case {
  const char* name;  // the export's name without the prefix
  std::vector<std::string> arguments;  // "@x" names a file of the case's folder, "-" is null
  std::vector<std::string> outputs;
  bool succeeds = false;  // so that the comparison covers bodies that did their work
};

// Rows without true claim nothing about the result except that both libraries agree on it. No
// none.prn is ever written, so those rows exercise a missing input. The values 258 and 257 do not
// fit in a byte (their low bytes are 2 and 1), so a difference in narrowing between the libraries
// could show up.
const std::vector<Case> kCases = {
    {"MergeData", {"@white.prn", "@colour.prn", "@out.prn"}, {"out.prn"}, true},
    {"MergeData", {"@none.prn", "@colour.prn", "@out.prn"}, {"out.prn"}},
    {"MergeData", {"-", "@colour.prn", "@out.prn"}, {"out.prn"}},
    {"StackData", {"@white.prn", "@colour.prn", "5", "@out.prn"}, {"out.prn"}, true},
    {"StackData_MMB", {"@white.prn", "@mixed.prn", "5", "2", "@out.prn"}, {"out.prn"}},
    {"StackData_MMB", {"@white.prn", "@colour.prn", "5", "258", "@out.prn"}, {"out.prn"}},
    {"SeparateData", {"@mixed.prn", "@w.prn", "@c.prn"}, {"w.prn", "c.prn"}, true},
    {"SeparateData", {"@mixed.prn", "@w.prn", "-"}, {"w.prn"}},
    {"ReversalData", {"@mixed.prn", "@out.prn", "1"}, {"out.prn"}, true},
    {"ModifyDivide2", {"@mixed.prn", "@out.prn", "1", "2"}, {"out.prn"}},
    {"ModifyDivide2", {"@mixed.prn", "@out.prn", "257", "2"}, {"out.prn"}},
    {"PolyEData", {"@mixed.prn", "@out.prn", "2"}, {"out.prn"}, true},
    {"PrintTime", {"@mixed.prn", "@time.txt"}, {"time.txt"}, true},
    {"PrintTime", {"@none.prn", "@time.txt"}, {"time.txt"}},
    {"PrintData", {"File.invalid", "@mixed.prn", "-"}, {"port.bin"}, true},
    {"PrintData", {"File.invalid", "@none.prn", "doc"}, {"port.bin"}},
    {"PrintData", {"Nobody.invalid", "@mixed.prn", "doc"}, {"port.bin"}},
    {"PrintData_AJD", {"File.invalid", "@mixed.prn", "1"}, {"port.bin"}, true},
    {"PrintData_AJD", {"File.invalid", "@mixed.prn", "0"}, {"port.bin"}},
    {"PrintData_AJD", {"File.invalid", "@none.prn", "1"}, {"port.bin"}},
};

struct Outcome {
  int32_t result = 0;
  // The flag separates a file that was not created from one that was created empty; both have no
  // bytes.
  std::vector<std::pair<bool, Bytes>> outputs;  // exists, bytes
};

class Vok500SharedBodies : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(duvidu_.Loaded()) << ::dlerror();
    ASSERT_TRUE(vok500_.Loaded()) << ::dlerror();
  }

  // Runs the case with the library's export in a fresh folder of print files.
  Outcome Run(const Library& library, const std::string& prefix, const Case& c) {
    // The folder is local to the call, so neither library can see the other's output, and the
    // files have to be read before the function returns.
    test_support::ScratchFolder folder;
    const auto file = [&](const std::string& name) { return folder.Path() / name; };
    Save(file("white.prn"), MakeJob(4, 1));
    Save(file("colour.prn"), MakeJob(16, 1));
    Save(file("mixed.prn"), MakeJob(20, 2));
    platform::TestConfigDirectory config;
    // The printer's port is an ordinary file in the folder, which lets the PrintData cases compare
    // what was sent as port.bin. Nobody.invalid gets no section, for the case of an unconfigured
    // printer.
    config.WriteFile("printers.conf", "[File.invalid]\ndriver = Quorvel Vok500\nport = " + file("port.bin").string() +
                                          "\n");

    std::vector<std::u16string> texts;
    std::vector<const char16_t*> paths;
    for (const std::string& argument : c.arguments) {
      const std::string text = argument.starts_with("@") ? file(argument.substr(1)).string() : argument;
      // Widens byte by byte, which is correct for ASCII text only, the folder's path included.
      texts.emplace_back(text.begin(), text.end());
    }
    // Pointers are taken in a second pass because texts may reallocate while it grows, and moving
    // a short string moves its characters too. Null arguments keep a placeholder in texts so that
    // the indexes still match.
    for (size_t i = 0; i < texts.size(); ++i) paths.push_back(c.arguments[i] == "-" ? nullptr : texts[i].c_str());
    // Converts only when called, so it must be used just at numeric positions; std::stol throws on
    // a path.
    const auto number = [&](size_t i) { return static_cast<int32_t>(std::stol(c.arguments[i])); };

    void* entry = library.Find(prefix + c.name);
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and an outcome without outputs is returned below.
    EXPECT_NE(entry, nullptr) << prefix << c.name;
    Outcome outcome;
    if (entry == nullptr) return outcome;
    const std::string name = c.name;
    // Each cast must match the export's real signature, since dlsym returns an untyped pointer. A
    // name that no branch handles calls nothing and leaves the result at 0, so a new export in
    // kCases needs a branch here.
    if (name == "MergeData" || name == "SeparateData" || name == "PrintData") {
      outcome.result = reinterpret_cast<Paths3>(entry)(paths[0], paths[1], paths[2]);
    } else if (name == "StackData") {
      outcome.result = reinterpret_cast<Stack>(entry)(paths[0], paths[1], number(2), paths[3]);
    } else if (name == "StackData_MMB") {
      outcome.result = reinterpret_cast<StackMmb>(entry)(paths[0], paths[1], number(2), number(3), paths[4]);
    } else if (name == "ReversalData" || name == "PolyEData") {
      outcome.result = reinterpret_cast<PathsInt>(entry)(paths[0], paths[1], number(2));
    } else if (name == "ModifyDivide2") {
      outcome.result = reinterpret_cast<PathsInt2>(entry)(paths[0], paths[1], number(2), number(3));
    } else if (name == "PrintTime") {
      outcome.result = reinterpret_cast<Paths2>(entry)(paths[0], paths[1]);
    } else if (name == "PrintData_AJD") {
      outcome.result = reinterpret_cast<Ajd>(entry)(paths[0], paths[1], static_cast<uint8_t>(number(2)));
    }
    for (const std::string& output : c.outputs) {
      const bool exists = std::filesystem::exists(file(output));
      Bytes bytes;
      if (exists) {
        std::ifstream in(file(output), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
      }
      // The free memory in the computer record changes from one job to the next.
      outcome.outputs.emplace_back(exists, printeraccess_test::MaskedHostMemory(bytes));
    }
    return outcome;
  }

  static void Save(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  // Both libraries are loaded as the fixture is built, before SetUp checks them, and stay loaded
  // for the whole test.
  Library duvidu_{DUVIDUAPI_SHARED_LIBRARY};
  Library vok500_{VOK500API_SHARED_LIBRARY};
};

TEST_F(Vok500SharedBodies, EachExportDoesWhatTheVokProExportDoes) {
  for (const Case& c : kCases) {
    std::string trace = c.name;
    for (const auto& argument : c.arguments) trace += " " + argument;
    SCOPED_TRACE(trace);
    const Outcome vokPro = Run(duvidu_, "Duvidu", c);
    const Outcome vok500 = Run(vok500_, "Vok500", c);
    EXPECT_EQ(vok500.result, vokPro.result);
    // Checks the reference side, so that two equal failures cannot pass for a successful case; the
    // comparison above extends this to the other library.
    if (c.succeeds) {
      EXPECT_EQ(vokPro.result, 0);
    }
    // The counts differ when one of the exports was not found, and the loop below would then index
    // past the shorter list.
    ASSERT_EQ(vok500.outputs.size(), vokPro.outputs.size());
    for (size_t i = 0; i < vokPro.outputs.size(); ++i) {
      EXPECT_EQ(vok500.outputs[i].first, vokPro.outputs[i].first) << c.outputs[i];
      // Comparing inside EXPECT_TRUE keeps a mismatch from printing the contents of whole print
      // files.
      EXPECT_TRUE(vok500.outputs[i].second == vokPro.outputs[i].second) << c.outputs[i];
    }
  }
}

}  // namespace
