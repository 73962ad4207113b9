/*
 * Builds awkward file system entries for tests of readers and writers, and turns what stands at a
 * path into text that can be compared before and after a call. The makers return each path with
 * its kind and throw when an entry cannot be made, so a test does not go on with a partial set. A
 * ScratchFolder can supply the folder they work in and removes it with its content at the end. The
 * describing functions report trouble in their text instead of throwing for a missing path.
 */
#include "HostilePaths.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace test_support {

namespace fs = std::filesystem;

namespace {

// The reason in the message comes from errno, so the check belongs close after the call that may
// have failed.
void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("cannot make " + what + ": " + std::strerror(errno));
}

}  // namespace

// The folder must exist and must not yet hold these names: a second call with the same suffix
// throws, because mkdir finds the entry already there. MakeHostileInputs uses the same folder and
// fifo names, so sharing a folder with it needs a different suffix.
std::vector<HostilePath> MakeNonRegularOutputs(const fs::path& folder, const std::string& suffix) {
  std::vector<HostilePath> made;
  const fs::path dir = folder / ("folder" + suffix);
  Require(::mkdir(dir.c_str(), 0755) == 0, dir.string());
  made.push_back({"folder", dir});

  const fs::path fifo = folder / ("fifo" + suffix);
  Require(::mkfifo(fifo.c_str(), 0644) == 0, fifo.string());
  made.push_back({"fifo", fifo});

  // A socket path must fit sun_path; the tests' folders are short enough.
  const fs::path socketPath = folder / ("socket" + suffix);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  Require(fd >= 0, "socket");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less leaves room for the terminating zero that strcpy writes.
  Require(socketPath.string().size() < sizeof address.sun_path, socketPath.string());
  std::strcpy(address.sun_path, socketPath.c_str());
  // Binding creates the socket's entry, and closing the descriptor does not remove it, so the path
  // stays with nobody listening. The result is kept so that the descriptor is closed before a
  // failed bind throws.
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  Require(bound, socketPath.string());
  made.push_back({"socket", socketPath});

  const fs::path link = folder / ("link" + suffix);
  // With suffix .bin the link is link.bin and its target link.bin.target. The target is not in the
  // returned list.
  const fs::path target = folder / ("link" + suffix + ".target");
  { std::ofstream(target, std::ios::binary) << "target"; }
  Require(::symlink(target.c_str(), link.c_str()) == 0, link.string());
  made.push_back({"link", link});

  // Making a device node needs privileges, so other users get four entries instead of five.
  if (::geteuid() == 0) {
    const fs::path device = folder / ("device" + suffix);
    Require(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0, device.string());
    made.push_back({"device", device});
  }
  return made;
}

std::string DescribePath(const fs::path& path) {
  struct stat status {};
  // lstat looks at the entry itself, so a link is described as a link and not as the file behind
  // it.
  if (::lstat(path.c_str(), &status) != 0) return "absent";
  // The mode includes the file type, and the inode number can reveal a file that was replaced by
  // another with equal content.
  std::string text = "mode " + std::to_string(status.st_mode) + " ino " + std::to_string(status.st_ino);
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
    text += " dev " + std::to_string(major(status.st_rdev)) + ":" + std::to_string(minor(status.st_rdev));
  } else if (S_ISLNK(status.st_mode)) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(path, ec);
    // The target is described as well, so a write that went through the link changes the text.
    text += " -> " + target.string() + " [" + DescribePath(target) + "]";
  } else if (S_ISREG(status.st_mode)) {
    // Only regular files are opened; opening a FIFO with no writer would block. The content is
    // read whole into memory.
    std::ifstream in(path, std::ios::binary);
    text += " content " + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else if (S_ISDIR(status.st_mode)) {
    std::error_code ec;
    text += " entries";
    for (const auto& entry : fs::directory_iterator(path, ec)) text += " " + entry.path().filename().string();
  }
  return text;
}

std::string DescribeFolder(const fs::path& folder) {
  // Directory order is unspecified, so the names are sorted to make two descriptions comparable.
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.insert(entry.path().filename().string());
  std::string text;
  for (const std::string& name : names) text += name + ": " + DescribePath(folder / name) + "\n";
  return text;
}

fs::path MakeSparseFile(const fs::path& folder, const std::string& name, uint64_t size) {
  const fs::path path = folder / name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  Require(fd >= 0, path.string());
  // Growing a file this way writes no data, so a very large size takes hardly any disk space; size
  // 0 leaves it empty.
  const bool sized = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  ::close(fd);
  Require(sized, path.string());
  return path;
}

std::vector<HostilePath> MakeHostileInputs(const fs::path& folder, uint64_t oversize, const std::string& suffix) {
  std::vector<HostilePath> made;
  // This path is only named, never created.
  made.push_back({"missing", folder / ("missing" + suffix)});
  const fs::path dir = folder / ("folder" + suffix);
  Require(::mkdir(dir.c_str(), 0755) == 0, dir.string());
  made.push_back({"folder", dir});
  made.push_back({"dev-zero", "/dev/zero"});
  const fs::path fifo = folder / ("fifo" + suffix);
  Require(::mkfifo(fifo.c_str(), 0644) == 0, fifo.string());
  made.push_back({"fifo", fifo});
  made.push_back({"empty", MakeSparseFile(folder, "empty" + suffix, 0)});
  made.push_back({"oversize", MakeSparseFile(folder, "oversize" + suffix, oversize)});
  return made;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "duvidu-scratch-XXXXXX").string();
  // mkdtemp replaces the six X characters in the string itself, so pattern holds the real name
  // afterwards.
  Require(::mkdtemp(pattern.data()) != nullptr, pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  // The error code form reports failure without throwing, as a destructor needs, and links are
  // removed without touching their targets.
  fs::remove_all(path_, ec);
}

}  // namespace test_support
