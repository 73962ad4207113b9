/*
 * Carries the library's output to the spooler, partly by way of temporary files. WriteCallback
 * sends a call to Flush or to Write and notes the first failure. One count of bytes modulo 4
 * serves all four streams, so padding depends on the order of writes across them. A flush ends its
 * stream: later writes to it get kStreamNotOpen.
 */
#include "TempFileRecord.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/Directories.h"

namespace zokununi {
namespace {

constexpr size_t kCopyPiece = 1024;
constexpr char kZeros[4] = {};

// Loops because write may take fewer bytes than asked or be interrupted by a signal.
bool WriteAll(int fd, const void* data, uint64_t length) {
  const auto* bytes = static_cast<const char*>(data);
  while (length > 0) {
    const size_t chunk = static_cast<size_t>(std::min<uint64_t>(length, uint64_t{1} << 30));
    const ssize_t n = ::write(fd, bytes, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    length -= static_cast<uint64_t>(n);
  }
  return true;
}

// Reads up to `size` bytes, as many as the file still has.
ssize_t ReadPiece(int fd, char* buffer, size_t size) {
  size_t done = 0;
  // Reads on after a short read, so a count below size means the end of the file; Flush ends its
  // loop on that.
  while (done < size) {
    const ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

int TempFileRecord::Create(driver::PDEVOBJ device, driver::IPrintOemDriverUni* service,
                           std::unique_ptr<TempFileRecord>& out) {
  out.reset();
  std::unique_ptr<TempFileRecord> record(new TempFileRecord(device, service));
  // In the temporary directory itself: a folder of our own in a directory that every user shares
  // would belong to whoever made it first.
  const std::string pattern = (platform::TempDirectory() / "QVAXXXXXX").string();
  for (size_t i = 0; i < kTempStreamCount; ++i) {
    // A fresh copy each round, because mkostemp overwrites the X's with the unique part.
    std::string path = pattern;
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) return kTempCreateFailed;  // the record's end removes the files made so far
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    record->fds_[i] = fd;
    record->paths_[i] = std::move(path);
  }
  out = std::move(record);
  return 0;
}

TempFileRecord::~TempFileRecord() {
  for (size_t i = 0; i < kTempStreamCount; ++i) Discard(i);
}

// Resets both the descriptor and the path, so the destructor's call after a flush does nothing.
void TempFileRecord::Discard(size_t index) {
  if (fds_[index] >= 0) ::close(fds_[index]);
  fds_[index] = -1;
  if (!paths_[index].empty()) ::unlink(paths_[index].c_str());
  paths_[index].clear();
}

bool TempFileRecord::SpoolWrite(const void* data, uint64_t length) {
  const auto* bytes = static_cast<const char*>(data);
  // The body runs at least once, so callers pass a length above 0. A count the service reports
  // short is a failure, not a reason to retry.
  do {
    const uint32_t chunk = static_cast<uint32_t>(std::min<uint64_t>(length, std::numeric_limits<uint32_t>::max()));
    uint32_t written = 0;
    if (service_ == nullptr || service_->DrvWriteSpoolBuf(device_, bytes, chunk, &written) != driver::S_OK ||
        written != chunk) {
      return false;
    }
    bytes += chunk;
    length -= chunk;
  } while (length > 0);
  return true;
}

// Needs a remainder of 1 to 3, which Write checks: 3 asks for 1 zero byte, 1 asks for 3.
int TempFileRecord::WritePadding(int stream) {
  const uint32_t missing = static_cast<uint32_t>(4 - remainder_);
  remainder_ = 0;
  if (stream == 0) return SpoolWrite(kZeros, missing) ? 0 : kSpoolWriteFailed;
  return WriteAll(fds_[static_cast<size_t>(stream - 1)], kZeros, missing) ? 0 : kTempWriteFailed;
}

int TempFileRecord::Write(const void* data, uint64_t length, bool pad, int stream) {
  if (stream < 0 || stream > kTempStreamCount) return kStreamNotOpen;
  int result = 0;
  if (stream == 0) {
    if (length > 0 && !SpoolWrite(data, length)) return kSpoolWriteFailed;
  } else {
    const int fd = fds_[static_cast<size_t>(stream - 1)];
    if (fd < 0) return kStreamNotOpen;
    // Unlike a failed spool write, this does not return: the count and the padding still go on,
    // and the first error is the one reported.
    if (length > 0 && !WriteAll(fd, data, length)) result = kTempWriteFailed;
  }
  // With 3 bytes left over and 6 new ones, 9 % 4 = 1, so padding adds 3 zero bytes.
  remainder_ = static_cast<int32_t>((static_cast<uint64_t>(remainder_) + length) % 4);
  if (pad && remainder_ != 0) {
    const int padded = WritePadding(stream);
    if (result == 0) result = padded;
  }
  return result;
}

int TempFileRecord::Flush(int stream) {
  if (stream < 1 || stream > kTempStreamCount) return kFlushBadStream;
  const size_t index = static_cast<size_t>(stream - 1);
  if (fds_[index] < 0) return stream == 1 ? kFlushStream1Closed : kFlushStreamClosed;
  ::close(fds_[index]);
  fds_[index] = -1;
  // Opening the path again starts the reading at offset 0.
  const int fd = ::open(paths_[index].c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    Discard(index);
    return kFlushReopenFailed;
  }
  int result = 0;
  char piece[kCopyPiece];
  for (;;) {
    const ssize_t n = ReadPiece(fd, piece, sizeof piece);
    if (n < 0) {
      // What could not be read is missing from the job.
      result = kFlushReopenFailed;
      break;
    }
    // A failed piece does not end the copy; the later pieces are still offered to the spooler.
    if (n > 0 && !SpoolWrite(piece, static_cast<uint64_t>(n))) result = kFlushSpoolWriteFailed;
    // 2500 bytes come as 1024, 1024 and 452, and the short piece ends the loop. Exactly 2048 bytes
    // take a third read of 0 bytes, which the check above keeps from the spooler.
    if (static_cast<size_t>(n) < sizeof piece) break;
  }
  ::close(fd);
  Discard(index);
  return result;
}

// A nonzero flush ignores data, length and pad. Without a record there is nowhere to note the
// failure, so it is only returned.
int WriteCallback(const void* data, uint64_t length, void* userData, int pad, int stream, int flush) {
  auto* record = static_cast<TempFileRecord*>(userData);
  if (record == nullptr) return kStreamNotOpen;
  const int result = flush != 0 ? record->Flush(stream) : record->Write(data, length, pad != 0, stream);
  record->NoteResult(result);
  return result;
}

}  // namespace zokununi
