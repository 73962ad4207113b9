/*
 * Routes the bytes produced by the image processing either straight to the job's channel or into
 * numbered temporary files that are later copied into that channel. ImgWriteCallback is the entry
 * point: a flush request comes first, then a non-zero stream goes to its file, and stream 0 goes
 * to the job. CreateTempStreams has to run before it, and CloseTempStreams removes whatever was
 * never flushed. Both routes share one padding count, and failures reach the set through Note.
 */
#include "job/TempStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/Directories.h"
#include "platform/TextConversion.h"

namespace apijob {
namespace {

// Handles partial writes by advancing past the bytes taken and trying again. An interrupted call
// is repeated from the same position, while a write of zero bytes counts as failure, since
// repeating it might never end.
bool WriteAll(int fd, const uint8_t* bytes, size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

void DeleteStream(TempStream& stream) {
  // A negative descriptor marks a stream as never made or already deleted, so repeated calls do
  // nothing.
  if (stream.fd < 0) return;
  close(stream.fd);
  unlink(stream.path.c_str());
  stream.fd = -1;
  stream.path.clear();
}

// Remembers a failure of the callback, for the call in progress and for the job.
int32_t Note(TempStreamSet& set, int32_t code) {
  if (code < 0) {
    // Only the first code is kept. If -496 is noted, ClearPendingFailure runs and -401 follows,
    // pendingFailure is -401 while firstFailure stays -496.
    if (set.pendingFailure == 0) set.pendingFailure = code;
    if (set.firstFailure == 0) set.firstFailure = code;
  }
  return code;
}

// Counts bytes even when no padding is asked for, so a later padded write makes up for earlier
// ones: 5 bytes unpadded, then 6 padded, give 11 % 4 = 3 and one zero byte.
uint32_t PaddingAfter(TempStreamSet& set, size_t length, bool pad) {
  set.count = static_cast<uint32_t>((set.count + length) % 4);
  if (!pad || set.count == 0) return 0;
  const uint32_t padding = 4 - set.count;
  set.count = 0;
  return padding;
}

constexpr uint8_t kZeros[4] = {};

}  // namespace

int32_t MakeTempFileName(const std::u16string& hint, std::string& name, int& fd) {
  std::string folder;
  const std::string utf8Hint = platform::Utf16ToUtf8Lossy(hint);
  const size_t slash = utf8Hint.rfind('/');
  if (slash != std::string::npos) {
    folder = utf8Hint.substr(0, slash + 1);
  } else {
    folder = platform::TempDirectory().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
  }
  std::string pattern = folder + "QVAXXXXXX";
  // mkostemp replaces the six X characters inside the buffer, so `pattern` holds the real name
  // afterwards.
  fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return kTempFolderUnusable;
  name = std::move(pattern);
  return 0;
}

int32_t CreateTempFile(const std::u16string& hint, TempStream& stream) {
  return MakeTempFileName(hint, stream.path, stream.fd);
}

int32_t CreateTempStreams(printeraccess::JobChannelHolder* channel, const std::u16string& hint, int count,
                          std::unique_ptr<TempStreamSet>& set, size_t flushBlockSize) {
  auto made = std::make_unique<TempStreamSet>();
  made->channel = channel;
  made->streamCount = std::clamp(count, 0, static_cast<int>(kMaxTempStreamCount));
  // A block size of zero would keep the copy loop in FlushTempStream from ending, as a read of 0
  // bytes is not shorter than an empty block.
  made->flushBlockSize = flushBlockSize > 0 ? flushBlockSize : kFlushBlockSize;
  for (int i = 0; i < made->streamCount; ++i) {
    const int32_t result = CreateTempFile(hint, made->streams[static_cast<size_t>(i)]);
    if (result != 0) {
      // Removes the files made so far; `set` is assigned only once all of them exist.
      CloseTempStreams(made);
      return result;
    }
  }
  set = std::move(made);
  return 0;
}

int32_t CloseTempStreams(std::unique_ptr<TempStreamSet>& set) {
  if (!set) return -2;
  for (TempStream& stream : set->streams) DeleteStream(stream);
  set.reset();
  return 0;
}

int32_t WriteTempStream(TempStreamSet& set, int stream, const void* bytes, size_t length, bool pad) {
  if (stream < 1 || stream > set.streamCount) return kTempStreamNotOpen;
  TempStream& file = set.streams[static_cast<size_t>(stream - 1)];
  if (file.fd < 0) return kTempStreamNotOpen;
  if (!WriteAll(file.fd, static_cast<const uint8_t*>(bytes), length)) return kTempStreamWriteFailed;
  const uint32_t padding = PaddingAfter(set, length, pad);
  if (padding > 0 && !WriteAll(file.fd, kZeros, padding)) return kTempStreamWriteFailed;
  return 0;
}

int32_t FlushTempStream(TempStreamSet& set, int stream) {
  if (stream < 1 || stream > set.streamCount) return kFlushBadStream;
  TempStream& file = set.streams[static_cast<size_t>(stream - 1)];
  if (file.fd < 0) return stream == 1 ? kFlushStream1NotOpen : kFlushStreamNotOpen;
  // The writes left the file offset at the end, so the same descriptor is rewound before reading.
  // If that fails, the stream stays open for CloseTempStreams to delete.
  if (lseek(file.fd, 0, SEEK_SET) != 0) return kFlushReopenFailed;
  int32_t result = 0;
  std::vector<uint8_t> block(set.flushBlockSize);
  for (;;) {
    ssize_t n = read(file.fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = kFlushCopyFailed;
      break;
    }
    if (n > 0 && printeraccess::WriteJobPort(set.channel->get(), block.data(), static_cast<size_t>(n)) != 0) {
      // Copying continues after a failed job write, and the failure is kept in `result`.
      result = kFlushCopyFailed;
    }
    // A short read marks the end: 5000 bytes in blocks of 2048 arrive as 2048, 2048 and 904. An
    // exact multiple ends with a read of 0, which is not passed to the job.
    if (static_cast<size_t>(n) < block.size()) break;
  }
  DeleteStream(file);
  return result;
}

int32_t ReportFailedWrite(TempStreamSet& set, int stream) {
  if (stream == 0) return Note(set, kCallbackJobWriteFailed);
  if (stream < 1 || stream > set.streamCount) return Note(set, kTempStreamNotOpen);
  return Note(set, kTempStreamWriteFailed);
}

int ImgWriteCallback(const void* data, uint64_t length, void* userData, int pad, int stream, int flush) {
  auto& set = *static_cast<TempStreamSet*>(userData);
  // Data, length and padding are ignored on a flush; flushing stream 0 yields kFlushBadStream.
  if (flush != 0) return Note(set, FlushTempStream(set, stream));
  if (stream != 0) return Note(set, WriteTempStream(set, stream, data, static_cast<size_t>(length), pad != 0));
  printeraccess::JobChannel* channel = set.channel->get();
  if (printeraccess::WriteJobPort(channel, data, static_cast<size_t>(length)) != 0) {
    return Note(set, kCallbackJobWriteFailed);
  }
  const uint32_t padding = PaddingAfter(set, static_cast<size_t>(length), pad != 0);
  if (padding > 0 && printeraccess::WriteJobPort(channel, kZeros, padding) != 0) {
    return Note(set, kCallbackJobWriteFailed);
  }
  return 0;
}

}  // namespace apijob
