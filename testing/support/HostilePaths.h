// Paths that an output must never replace and an input must never be waited on: a folder, a FIFO
// with no writer, a Unix socket, a symbolic link to a regular file and, when the test runs as
// root, a character device node (a copy of /dev/null's numbers, made in the test's own folder,
// never the system's node). All are made inside a folder the test owns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

struct HostilePath {
  std::string kind;  // "folder", "fifo", "socket", "link", "device"; see MakeHostileInputs too
  std::filesystem::path path;
};

// Makes each kind under `folder` (named after its kind plus `suffix`). The link points at a
// regular file "<link>.target" holding "target" so a test can see that it was left alone.
std::vector<HostilePath> MakeNonRegularOutputs(const std::filesystem::path& folder, const std::string& suffix = "");

// A fingerprint of what stands at `path` (kind, device numbers, link target, size and content of a
// regular file), for "nothing changed" checks.
std::string DescribePath(const std::filesystem::path& path);

// DescribePath of every entry of `folder`, by name: equal before and after a refused write when the
// write changed nothing and left no new file behind.
std::string DescribeFolder(const std::filesystem::path& folder);

// The inputs every file reader must refuse at once with its "cannot read" result: a missing file
// ("missing"), a folder ("folder"), /dev/zero ("dev-zero"), a FIFO with no writer ("fifo"), an
// empty file ("empty") and a sparse file of `oversize` bytes ("oversize", one over the reader's
// cap). All but /dev/zero are made under `folder`, named after their kind plus `suffix`.
std::vector<HostilePath> MakeHostileInputs(const std::filesystem::path& folder, uint64_t oversize,
                                           const std::string& suffix = "");

// A sparse regular file of `size` bytes under `folder`, for over-the-cap inputs.
std::filesystem::path MakeSparseFile(const std::filesystem::path& folder, const std::string& name, uint64_t size);

// A temporary folder removed with the object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
