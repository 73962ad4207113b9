/*
 * Loads small and real library images through the loader in temporary folders and checks the
 * function table, the file left on disk and later accesses. A table-driven case arranges the
 * folder and the settings, makes the first Table() call, which does the load, and then runs its
 * checks. Settings have to come before that call, because its outcome, success or failure, is
 * kept. The fixture tests cover slot resolution and concurrent first accesses, and one test calls
 * the library writer directly on paths that are not regular files.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "BidiLibraryLoader.h"
#include "EmbeddedLibraryWriter.h"
#include "HostilePaths.h"

namespace zubbidi_bindings {
namespace {

namespace fs = std::filesystem;

// One read of the whole file: the real library is tens of megabytes, which a byte-by-byte copy
// reads in minutes on a loaded machine under the sanitizers.
std::vector<std::byte> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::error_code error;
  const auto size = fs::file_size(path, error);
  // A missing file or a folder reads as no bytes, so comparing it with a non-empty image fails the
  // expectation instead of throwing.
  if (!in || error) return {};
  std::vector<std::byte> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Keeps only what was really read, in case the file became shorter after its size was taken.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::vector<std::byte> Bytes(std::string_view text) {
  std::vector<std::byte> bytes(text.size());
  std::memcpy(bytes.data(), text.data(), text.size());
  return bytes;
}

void WriteBytes(const fs::path& path, const std::vector<std::byte>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const std::vector<std::byte>& RealImage() {
  // Read on first use and kept until the process ends, so the image outlives the loaders built
  // from it and the tests share one read.
  static const std::vector<std::byte> image = ReadBytes(ZUBBIDI_SHARED_LIBRARY);
  return image;
}

const std::vector<std::byte>& TwoNamesImage() {
  static const std::vector<std::byte> image = ReadBytes(TWO_NAMES_LIBRARY);
  return image;
}

constexpr std::size_t kOpenSlot = static_cast<std::size_t>(BidiSlot::zubbidi_open_printer);
constexpr std::size_t kFreeStringSlot = static_cast<std::size_t>(BidiSlot::zubbidi_free_string);

// The message a slot access fails with, or "" when it gives an address.
std::string AccessError(const BidiFunctionTable& table, std::size_t slot) {
  // Only BidiError becomes text. An exception of another type passes through and fails the test
  // that asked.
  try {
    table.Address(slot);
    return "";
  } catch (const BidiError& error) {
    return error.what();
  }
}

// Replacing a file by renaming a new one over it changes the inode, and rewriting it in place
// changes the modification time, so the two together show whether a file was left alone.
struct Stamp {
  ino_t inode;
  timespec modified;
};

Stamp StampOf(const fs::path& path) {
  struct stat status {};
  // lstat stamps the entry itself, so a symbolic link would not be mistaken for its target. EXPECT
  // is used because ASSERT needs a function that returns void.
  EXPECT_EQ(::lstat(path.c_str(), &status), 0);
  return {status.st_ino, status.st_mtim};
}

// A temporary folder per case and the library path in it.
struct Scene {
  // `dir` lies inside `root`, which leaves room beside the output folder for link targets and for
  // folders that must not appear. Removing `root` clears everything.
  fs::path root;
  fs::path dir;
  fs::path library;
  ino_t inode = 0;  // of a file laid down before the load
};

struct LoaderCase {
  // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Prepares the folder and the loader before the first access.
  std::function<void(Scene&, BidiLibraryLoader&)> arrange;
  // Looks at the table of the first access, the folder and the loader afterwards.
  std::function<void(Scene&, BidiLibraryLoader&, const BidiFunctionTable&)> check;
};

// Compares the file at `scene.library`, so a case that loads from another folder must set that
// path first, as ParentsCreated does.
void ExpectLoadedImage(const Scene& scene, const BidiFunctionTable& table) {
  EXPECT_TRUE(table.Loaded()) << AccessError(table, kOpenSlot);
  EXPECT_EQ(AccessError(table, kOpenSlot), "");
  EXPECT_EQ(ReadBytes(scene.library), TwoNamesImage()) << "the file is not the image, byte for byte";
}

void ExpectFailedLoad(const BidiFunctionTable& table, const std::string& message) {
  EXPECT_FALSE(table.Loaded());
  // A failed load has to be reported by every slot, not just the first one asked. An empty
  // `message` accepts any non-empty error, for cases that do not pin the whole text.
  for (std::size_t slot = 0; slot < kBidiSlotCount; ++slot) {
    std::string error = AccessError(table, slot);
    if (message.empty()) {
      EXPECT_NE(error, "") << "slot " << slot;
    } else {
      EXPECT_EQ(error, message) << "slot " << slot;
    }
  }
}

const LoaderCase kLoaderCases[] = {
    {"SecondDirectoryWins",
     [](Scene& s, BidiLibraryLoader& loader) {
       // The last directory set before the first access counts, and the earlier one must not even
       // be created.
       loader.SetOutputDir(s.root / "first");
       loader.SetOutputDir(s.dir);
     },
     [](Scene& s, BidiLibraryLoader& loader, const BidiFunctionTable& table) {
       ExpectLoadedImage(s, table);
       EXPECT_FALSE(fs::exists(s.root / "first"));
       // After the load a new directory changes nothing: the same table object and the same
       // library handle come back, and the folder is not created.
       loader.SetOutputDir(s.root / "third");
       EXPECT_EQ(&loader.Table(), &table);
       EXPECT_EQ(loader.Table().Handle(), table.Handle());
       EXPECT_FALSE(fs::exists(s.root / "third"));
     }},
    {"DirectoryNotSet", [](Scene&, BidiLibraryLoader&) {},
     [](Scene& s, BidiLibraryLoader& loader, const BidiFunctionTable& table) {
       ExpectFailedLoad(table, "libzubbidi.so output dir has not been set.");
       // A failure is kept just as a success is: setting the directory now does not start another
       // attempt, so the message stays and no file is written.
       loader.SetOutputDir(s.dir);
       ExpectFailedLoad(loader.Table(), "libzubbidi.so output dir has not been set.");
       EXPECT_FALSE(fs::exists(s.library));
     }},
    {"ParentsCreated", [](Scene& s, BidiLibraryLoader& loader) { loader.SetOutputDir(s.dir / "a" / "b"); },
     [](Scene& s, BidiLibraryLoader&, const BidiFunctionTable& table) {
       s.library = s.dir / "a" / "b" / "libzubbidi.so";
       ExpectLoadedImage(s, table);
       struct stat status {};
       ASSERT_EQ(::stat(s.library.c_str(), &status), 0);
       // The mask drops the file type bits and leaves the permissions: read and write for the
       // owner, read for the rest.
       EXPECT_EQ(status.st_mode & 0777, 0644u);
     }},
    {"IdenticalFileKept",
     [](Scene& s, BidiLibraryLoader& loader) {
       WriteBytes(s.library, TwoNamesImage());
       timespec old[2] = {{1000000000, 0}, {1000000000, 0}};  // a time no rewrite would give
       ASSERT_EQ(::utimensat(AT_FDCWD, s.library.c_str(), old, 0), 0);
       // Taken after the file is written, so the check can tell the original file from one put in
       // its place.
       s.inode = StampOf(s.library).inode;
       loader.SetOutputDir(s.dir);
     },
     [](Scene& s, BidiLibraryLoader&, const BidiFunctionTable& table) {
       ExpectLoadedImage(s, table);
       Stamp after = StampOf(s.library);
       // The inode rules out a replacement and the old time rules out a rewrite in place, so the
       // identical file was loaded as it stood.
       EXPECT_EQ(after.inode, s.inode);
       EXPECT_EQ(after.modified.tv_sec, 1000000000);
     }},
    {"DifferingFileReplaced",
     [](Scene& s, BidiLibraryLoader& loader) {
       WriteBytes(s.library, Bytes("an older library"));
       loader.SetOutputDir(s.dir);
     },
     [](Scene& s, BidiLibraryLoader&, const BidiFunctionTable& table) {
       ExpectLoadedImage(s, table);
       // The library must be the only entry in the folder.
       EXPECT_EQ(std::distance(fs::directory_iterator(s.dir), fs::directory_iterator()), 1)
           << "a temporary file was left behind";
     }},
    {"FlagClearLoadsAppendedCopyUnread",
     [](Scene& s, BidiLibraryLoader& loader) {
       // The dynamic linker ignores bytes after the parts of an ELF file it maps, so this copy
       // still loads, while its different length shows whether it was replaced by the image.
       std::vector<std::byte> longer = TwoNamesImage();
       for (char c : std::string("appended bytes")) longer.push_back(std::byte(c));
       WriteBytes(s.library, longer);
       loader.SetOutputDir(s.dir);
       loader.SetOverwrite(false);
     },
     [](Scene& s, BidiLibraryLoader&, const BidiFunctionTable& table) {
       EXPECT_TRUE(table.Loaded());
       EXPECT_EQ(AccessError(table, kOpenSlot), "");
       // "appended bytes" is 14 characters long.
       EXPECT_EQ(ReadBytes(s.library).size(), TwoNamesImage().size() + 14) << "the file was changed";
     }},
    {"FlagClearNonElfFailsEverySlot",
     [](Scene& s, BidiLibraryLoader& loader) {
       WriteBytes(s.library, Bytes("not a library at all"));
       loader.SetOutputDir(s.dir);
       loader.SetOverwrite(false);
     },
     [](Scene& s, BidiLibraryLoader&, const BidiFunctionTable& table) {
       ExpectFailedLoad(table, "");
       // The rest of the text is not fixed here, but it must name the file that failed.
       EXPECT_NE(AccessError(table, kOpenSlot).find("libzubbidi.so"), std::string::npos);
       EXPECT_EQ(ReadBytes(s.library), Bytes("not a library at all"));
     }},
    {"FlagClearMissingFileWritten",
     [](Scene& s, BidiLibraryLoader& loader) {
       // The clear flag protects only a file that already exists; with none there, the image is
       // still written.
       loader.SetOutputDir(s.dir);
       loader.SetOverwrite(false);
     },
     [](Scene& s, BidiLibraryLoader&, const BidiFunctionTable& table) { ExpectLoadedImage(s, table); }},
    {"LinkRefusedWithFlagSet",
     [](Scene& s, BidiLibraryLoader& loader) {
       // The target lies outside the output folder, and its content would change if the write
       // followed the link.
       WriteBytes(s.root / "target", Bytes("someone else's file"));
       fs::create_symlink(s.root / "target", s.library);
       loader.SetOutputDir(s.dir);
     },
     [](Scene& s, BidiLibraryLoader&, const BidiFunctionTable& table) {
       ExpectFailedLoad(table, "libzubbidi.so is a symbolic link");
       EXPECT_TRUE(fs::is_symlink(s.library));
       EXPECT_EQ(ReadBytes(s.root / "target"), Bytes("someone else's file"));
       EXPECT_EQ(std::distance(fs::directory_iterator(s.dir), fs::directory_iterator()), 1)
           << "a temporary file was left behind";
     }},
    {"LinkRefusedWithFlagClear",
     [](Scene& s, BidiLibraryLoader& loader) {
       // The target is a library that would load, so a refusal can only be due to the link itself.
       fs::copy_file(TWO_NAMES_LIBRARY, s.root / "target");
       fs::create_symlink(s.root / "target", s.library);
       loader.SetOutputDir(s.dir);
       loader.SetOverwrite(false);
     },
     [](Scene& s, BidiLibraryLoader&, const BidiFunctionTable& table) {
       ExpectFailedLoad(table, "libzubbidi.so is a symbolic link");
       EXPECT_TRUE(fs::is_symlink(s.library));
     }},
    {"DirectoryInTheWayWithFlagSet",
     [](Scene& s, BidiLibraryLoader& loader) {
       // The inner folder lets the check show that the contents survived as well as the folder's
       // name.
       fs::create_directories(s.library / "inside");
       loader.SetOutputDir(s.dir);
     },
     [](Scene& s, BidiLibraryLoader&, const BidiFunctionTable& table) {
       ExpectFailedLoad(table, "libzubbidi.so differs from the embedded library and cannot be replaced");
       EXPECT_TRUE(fs::is_directory(s.library / "inside"));
       EXPECT_EQ(std::distance(fs::directory_iterator(s.dir), fs::directory_iterator()), 1)
           << "a temporary file was left behind";
     }},
    {"DirectoryInTheWayWithFlagClear",
     [](Scene& s, BidiLibraryLoader& loader) {
       fs::create_directories(s.library);
       loader.SetOutputDir(s.dir);
       loader.SetOverwrite(false);
     },
     [](Scene&, BidiLibraryLoader&, const BidiFunctionTable& table) { ExpectFailedLoad(table, ""); }},
    {"OutputDirIsAFile",
     [](Scene& s, BidiLibraryLoader& loader) {
       // A plain file stands where the output folder should be, so no library can be placed under
       // it; the error has to name that path.
       WriteBytes(s.root / "plain", Bytes("x"));
       loader.SetOutputDir(s.root / "plain");
     },
     [](Scene&, BidiLibraryLoader&, const BidiFunctionTable& table) {
       ExpectFailedLoad(table, "");
       EXPECT_NE(AccessError(table, kOpenSlot).find("plain"), std::string::npos);
     }},
};

class LoaderTable : public testing::TestWithParam<LoaderCase> {};

TEST_P(LoaderTable, Case) {
  Scene scene;
  // mkdtemp overwrites the X characters in place, so the pattern must be a writable array.
  char pattern[] = "/tmp/zubbidi-loader-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  scene.root = pattern;
  scene.dir = scene.root / "out";
  fs::create_directories(scene.dir);
  scene.library = scene.dir / "libzubbidi.so";
  // The callbacks may change the scene, so the clean-up keeps its own copy of the folder to
  // remove.
  fs::path root = scene.root;

  BidiLibraryLoader loader(TwoNamesImage());
  GetParam().arrange(scene, loader);
  // The first access, and so the load, happens here, after `arrange` has made its settings and
  // before `check` looks at the result.
  const BidiFunctionTable& table = loader.Table();
  GetParam().check(scene, loader, table);
  // The loader is still alive at this point; on Linux a mapped library outlasts the removal of its
  // file.
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Loader, LoaderTable, testing::ValuesIn(kLoaderCases),
                         [](const testing::TestParamInfo<LoaderCase>& info) { return info.param.name; });

// A device, FIFO, socket, folder or symbolic link in the library's place, with the overwrite flag
// set or clear: the load fails at once (a FIFO is never waited on), and what stands there is left
// as it was, with no new file beside it.
TEST(LoaderHostilePaths, NeitherLoadsNorReplacesWhatIsNotARegularFile) {
  test_support::ScratchFolder scratch;
  for (const test_support::HostilePath& hostile : test_support::MakeNonRegularOutputs(scratch.Path())) {
    // Both flag values meet the same entry in turn, so the first attempt has to leave it intact
    // for the second to test anything.
    for (const bool overwrite : {true, false}) {
      SCOPED_TRACE(hostile.kind + (overwrite ? " overwrite" : " keep"));
      const std::string before = test_support::DescribeFolder(scratch.Path());
      // The library name is the prepared entry's own file name, so the writer runs straight into
      // it.
      EXPECT_THROW(WriteEmbeddedLibrary(hostile.path.filename().string(), scratch.Path(), overwrite, TwoNamesImage()),
                   BidiError);
      EXPECT_EQ(test_support::DescribeFolder(scratch.Path()), before);
    }
  }
}

class LoaderFolder : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zubbidi-loader-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(LoaderFolder, TwoNameLibraryResolvesThoseTwoAndTheRestCarryTheLookupError) {
  BidiLibraryLoader loader(TwoNamesImage());
  loader.SetOutputDir(dir_);
  const BidiFunctionTable& table = loader.Table();
  // Names the library lacks do not fail the load as a whole; each of those slots keeps an error of
  // its own.
  ASSERT_TRUE(table.Loaded()) << AccessError(table, kOpenSlot);
  for (std::size_t slot = 0; slot < kBidiSlotCount; ++slot) {
    SCOPED_TRACE(kBidiSlotNames[slot]);
    if (slot == kOpenSlot || slot == kFreeStringSlot) {
      EXPECT_TRUE(table.IsResolved(slot));
      continue;
    }
    std::string error = AccessError(table, slot);
    // The fixed prefix is followed by the lookup's own message, which must contain the missing
    // function's name, so one slot's error cannot stand in for another's.
    EXPECT_TRUE(error.starts_with("Expected function, got error.: ")) << error;
    EXPECT_NE(error.find(kBidiSlotNames[slot]), std::string::npos) << error;
  }
  // The typed slot calls the library's function with the C interface's argument list.
  zubbidi_error_tag error{0, nullptr};
  // `error.code` starts at 0, so 4242 shows that the called function received the pointer and
  // wrote through it.
  EXPECT_EQ(table.Function<BidiSlot::zubbidi_open_printer>()("printer", &error), nullptr);
  EXPECT_EQ(error.code, 4242);
  // The typed access throws for an unresolved slot, so no null function pointer is handed out to
  // be called.
  EXPECT_THROW(table.Function<BidiSlot::zubbidi_close_printer>(), BidiError);
}

// Enabled once the library defines every bound function.
TEST_F(LoaderFolder, RealLibraryResolvesEverySlot) {
  BidiLibraryLoader loader(RealImage());
  loader.SetOutputDir(dir_);
  const BidiFunctionTable& table = loader.Table();
  ASSERT_TRUE(table.Loaded()) << AccessError(table, 0);
  for (std::size_t slot = 0; slot < kBidiSlotCount; ++slot) {
    EXPECT_EQ(AccessError(table, slot), "") << kBidiSlotNames[slot];
  }
  EXPECT_EQ(ReadBytes(dir_ / "libzubbidi.so"), RealImage());
  zubbidi_error_tag error{0, nullptr};
  // A null printer name makes the library's own function fail with a code, which exercises a real
  // call without needing a printer.
  EXPECT_EQ(table.Function<BidiSlot::zubbidi_open_printer>()(nullptr, &error), nullptr);
  EXPECT_EQ(error.code, 1000);
}

TEST_F(LoaderFolder, ConcurrentFirstAccessesShareOneLoad) {
  BidiLibraryLoader loader(TwoNamesImage());
  loader.SetOutputDir(dir_);
  // Sized before the threads start, so each one writes its own element without a lock and nothing
  // is reallocated under them.
  std::vector<const BidiFunctionTable*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // `i` is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&, i] { seen[i] = &loader.Table(); });
  }
  // A directory change racing with the load either lands before it or waits for it.
  loader.SetOutputDir(dir_ / "later");
  for (auto& thread : threads) thread.join();
  // The elements are read only after the joins. Equal addresses mean that all eight threads were
  // given the same table.
  for (const BidiFunctionTable* table : seen) EXPECT_EQ(table, seen[0]);
  // The load may have used either directory, so only its success is checked and not where the file
  // lies.
  ASSERT_TRUE(seen[0]->Loaded());
}

}  // namespace
}  // namespace zubbidi_bindings
