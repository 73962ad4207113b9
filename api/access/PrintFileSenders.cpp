/*
 * Sends print files and built-in resources to a printer as jobs on a job channel. A file goes out
 * either unchanged or with frames spliced in behind its first 0x22 record, and a SenderForm sets
 * block size, open order, document name and tail rules. Once opening has been tried, the senders
 * pass their outcome through Finish, which closes or aborts the job. Failures are negative codes,
 * paired with the failed step until an outer function reduces them to a number.
 */
#include "access/PrintFileSenders.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "access/JobChannel.h"
#include "platform/InputFile.h"
#include "platform/TextConversion.h"

namespace printeraccess {
namespace {

// Two '#' and the big-endian code 0x0022, the same head layout that the appended frames use.
constexpr uint8_t kJobNameRecordHead[4] = {0x23, 0x23, 0x00, 0x22};
constexpr size_t kRecordHeadSize = 8;
constexpr size_t kDocumentNameLimit = 259;

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Only a regular print file within the print-file cap is sent: a FIFO or a device is refused at
// once instead of being waited on or sent without end.
FileHandle OpenForReading(std::u16string_view path) {
  // An empty name yields a null handle, which callers report as a file that did not open;
  // unique_ptr does not call fclose on null.
  const std::string name = platform::Utf16ToUtf8Lossy(path);
  return FileHandle(name.empty() ? nullptr : platform::OpenInputStream(name, platform::kPrintFileCap), std::fclose);
}

// Where the frames go, counted from the block's start: behind the first 0x22 record whose 8-byte
// head lies whole inside the block. A record cut by the block's end is not found.
std::optional<uint64_t> InsertionPointIn(const uint8_t* block, size_t length) {
  if (length < kRecordHeadSize) return std::nullopt;
  for (size_t i = 0; i + kRecordHeadSize <= length; ++i) {
    if (std::equal(std::begin(kJobNameRecordHead), std::end(kJobNameRecordHead), block + i)) {
      // Byte 7 of the head is taken as the payload length and rounded up to a multiple of 4, since
      // payloads are padded. A record at offset 100 with length 5 gives (5 + 3) & ~3 = 8, so the
      // frames go to 100 + 8 + 8 = 116. The result may lie beyond the block's end.
      const uint64_t payload = (uint64_t{block[i + 7]} + 3) & ~uint64_t{3};
      return i + kRecordHeadSize + payload;
    }
  }
  return std::nullopt;
}

// Ends a sender's job: closed after success, aborted after a failure so that nothing of a cut job
// is delivered.
int32_t Finish(JobChannelHolder& holder, int32_t result) {
  // Also reached with a holder whose channel never opened, for example when the file failed first,
  // so AbortJobPort has to accept such a holder.
  if (result < 0) {
    AbortJobPort(holder);
    return result;
  }
  return CloseJobPort(holder);
}

// As Finish, with the step that failed.
SendResult Finish(JobChannelHolder& holder, SendResult result) {
  if (result.Failed()) {
    AbortJobPort(holder);
    return result;
  }
  if (const int32_t closed = CloseJobPort(holder); closed < 0) return {SendStep::Close, closed};
  return {};
}

// Keeps a partly accepted write apart from other write errors; the code itself is passed on
// unchanged.
SendResult WriteFailure(int32_t code) {
  return {code == kJobPortShortWrite ? SendStep::ShortWrite : SendStep::Write, code};
}

// The writer holds a reference to the holder, so it must not outlive it.
StreamWriter ChannelWriter(JobChannelHolder& holder) {
  return [&holder](const uint8_t* bytes, size_t length) { return WriteJobPort(holder.get(), bytes, length); };
}

// A name given by the caller wins over the rule. ChannelDefault gives an empty name, which leaves
// the choice to the channel.
std::u16string DocumentName(DocumentNameRule rule, std::u16string_view given, std::u16string_view path) {
  if (!given.empty()) return std::u16string(given);
  switch (rule) {
    case DocumentNameRule::FileStem:
      return PrintFileDocumentName(path);
    case DocumentNameRule::FilePath:
      return std::u16string(path);
    case DocumentNameRule::ChannelDefault:
      break;
  }
  return {};
}

// Opens the file and the channel in the form's order; the result names the step that failed.
SendResult OpenFileAndChannel(FileHandle& file, JobChannelHolder& holder, std::u16string_view printerName,
                              std::u16string_view path, std::u16string_view documentName, const SenderForm& form,
                              platform::Spooler& spooler) {
  const auto openFile = [&]() -> SendResult {
    file = OpenForReading(path);
    if (!file) return {SendStep::FileOpen, kSendFileNotOpened};
    return {};
  };
  // With FileFirst an unreadable file starts no job. With ChannelFirst the job is already open
  // when the file fails, and the caller's Finish has to abort it.
  if (form.order == OpenOrder::FileFirst) {
    if (const SendResult opened = openFile(); opened.Failed()) return opened;
  }
  if (const int32_t opened = OpenJobPort(holder, printerName, documentName, {}, spooler, form.channel); opened < 0) {
    return {SendStep::ChannelOpen, opened};
  }
  if (form.order == OpenOrder::ChannelFirst) return openFile();
  return {};
}

}  // namespace

// Strips the directories and the last extension: "/a/b.tar.prn" becomes "b.tar", and ".prn"
// becomes an empty name. The limit counts UTF-16 units.
std::u16string PrintFileDocumentName(std::u16string_view path) {
  const size_t slash = path.rfind(u'/');
  std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  if (const size_t dot = name.rfind(u'.'); dot != std::u16string_view::npos) name = name.substr(0, dot);
  return std::u16string(name.substr(0, kDocumentNameLimit));
}

FrameList StandardFrames(std::u16string_view path, uint8_t option) {
  FrameList frames;
  AppendFileNameFrame(frames, path);
  AppendHostInfoFrame(frames);
  AppendOptionFrame(frames, option);
  return frames;
}

// Shifts negative codes only; zero and positive results pass through.
int32_t LessPrintDataOffset(const SendResult& result) {
  return result.code < 0 ? result.code + kPrintDataOffset : result.code;
}

// Copies the file to the writer with the frames inserted. Each write is as long as the read before
// it, so inserted bytes push the same number of file bytes into carried, and these follow in the
// next write or in the tail. The file is read from its current position and stays open for the
// caller to close.
SendResult StreamPrintFileWithFrames(std::FILE* file, const FrameList& frames, const SenderForm& form,
                                     const StreamWriter& write) {
  std::vector<uint8_t> block(form.blockSize);
  // Must not be zero, as the tail arithmetic divides by it.
  const uint64_t unit = form.tailUnit;
  // The output runs ahead of the file by what is carried: the bytes pushed out of the last block
  // written (at first nothing; the frames join once their place is reached).
  std::vector<uint8_t> carried;
  std::vector<uint8_t> out;
  std::optional<uint64_t> insertion;  // absolute stream position of the frames
  bool inserted = false;
  uint64_t position = 0;
  for (;;) {
    const size_t read = std::fread(block.data(), 1, block.size(), file);
    if (read == 0) {
      if (std::ferror(file)) return {SendStep::Read, kSendFileNotOpened};
      break;
    }
    // Only the first record counts; once a place is known, later blocks are not searched. The
    // place is stored as a stream position because it may fall in a later block.
    if (!insertion) {
      if (const auto point = InsertionPointIn(block.data(), read)) insertion = position + *point;
    }
    out.assign(carried.begin(), carried.end());
    // While the frames are waiting, their place is never before the current block: an earlier
    // block that reached it would have inserted them. This keeps the offset below between 0 and
    // read.
    if (insertion && !inserted && *insertion <= position + read) {
      const auto at = static_cast<ptrdiff_t>(*insertion - position);
      out.insert(out.end(), block.begin(), block.begin() + at);
      out.insert(out.end(), frames.begin(), frames.end());
      out.insert(out.end(), block.begin() + at, block.begin() + static_cast<ptrdiff_t>(read));
      inserted = true;
    } else {
      out.insert(out.end(), block.begin(), block.begin() + static_cast<ptrdiff_t>(read));
    }
    // Holds nothing before the insertion and exactly frames.size() bytes after it, because out
    // grows by the frames once and each round removes read bytes.
    carried.assign(out.begin() + static_cast<ptrdiff_t>(read), out.end());
    if (const int32_t written = write(out.data(), read); written < 0) return WriteFailure(written);
    position += read;
    if (read < block.size()) {
      if (std::ferror(file)) return {SendStep::Read, kSendFileNotOpened};
      if (std::feof(file)) break;
    }
  }
  // Frames whose place lies beyond the file's end (or that found none) are carried into the tail.
  const bool placed = form.carriedTail == CarriedTail::WhenInserted ? inserted : insertion.has_value();
  if (!inserted) carried.insert(carried.end(), frames.begin(), frames.end());
  // The bytes missing to the next unit boundary. With a unit of 512 and 1000 bytes read, 1000 %
  // 512 = 488 and pad is 24; at 1024 bytes it is 0.
  const uint64_t pad = (unit - position % unit) % unit;
  const bool carriesData = std::any_of(carried.begin(), carried.end(), [](uint8_t b) { return b != 0; });
  // Continuing with pad 24: 100 carried bytes select two units, a tail of 1024, while 10 select 24
  // + 512 = 536. The tie rule decides only at exactly 24 carried bytes: PadBelowCarried takes 536,
  // the other rule 1024.
  const bool twoUnits = form.tie == TailTie::PadBelowCarried ? pad < carried.size() : pad <= carried.size();
  uint64_t tail = 0;
  if (placed && carriesData) {
    tail = twoUnits ? 2 * unit : pad + unit;
  } else if (pad != 0) {
    tail = pad + unit;
  }
  if (tail == 0) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(tail), 0);
  std::copy(carried.begin(), carried.end(), bytes.begin());
  if (const int32_t written = write(bytes.data(), bytes.size()); written < 0) return WriteFailure(written);
  return {};
}

int32_t StreamPrintFileWithFrames(std::FILE* file, const FrameList& frames, const StreamWriter& write) {
  return StreamPrintFileWithFrames(file, frames, SenderForm{}, write).code;
}

// Sends the file byte for byte, without frames or tail. An empty file still opens and closes a
// job.
SendResult SpoolFile(std::u16string_view printerName, std::u16string_view path, std::u16string_view documentName,
                     const SenderForm& form, platform::Spooler& spooler) {
  FileHandle file(nullptr, std::fclose);
  JobChannelHolder holder;
  const SendResult opened = OpenFileAndChannel(file, holder, printerName, path,
                                               DocumentName(form.spoolDocument, documentName, path), form, spooler);
  if (opened.Failed()) return Finish(holder, opened);
  // The block size must not be zero: a read of 0 bytes would then never count as short, and the
  // loop would not end.
  std::vector<uint8_t> block(form.blockSize);
  for (;;) {
    const size_t read = std::fread(block.data(), 1, block.size(), file.get());
    if (read > 0) {
      if (const int32_t written = WriteJobPort(holder.get(), block.data(), read); written < 0) {
        return Finish(holder, WriteFailure(written));
      }
    }
    // A short read means end of file or an error. The bytes that did arrive have been written by
    // now, but on an error the job is aborted.
    if (read < block.size()) {
      if (std::ferror(file.get())) return Finish(holder, SendResult{SendStep::Read, kSendFileNotOpened});
      break;
    }
  }
  return Finish(holder, SendResult{});
}

int32_t SpoolFile(std::u16string_view printerName, std::u16string_view path, std::u16string_view documentName,
                  platform::Spooler& spooler) {
  return SpoolFile(printerName, path, documentName, SenderForm{}, spooler).code;
}

SendResult SendPrintFile(std::u16string_view printerName, std::u16string_view path, uint8_t option,
                         const SenderForm& form, platform::Spooler& spooler) {
  FileHandle file(nullptr, std::fclose);
  JobChannelHolder holder;
  const SendResult opened =
      OpenFileAndChannel(file, holder, printerName, path, DocumentName(form.framedDocument, {}, path), form, spooler);
  // The frames are built only after both opens have succeeded.
  if (opened.Failed()) return Finish(holder, opened);
  const FrameList frames = form.frames != nullptr ? form.frames(path, option) : FrameList{};
  return Finish(holder, StreamPrintFileWithFrames(file.get(), frames, form, ChannelWriter(holder)));
}

int32_t SendPrintFile(std::u16string_view printerName, std::u16string_view path, uint8_t option,
                      platform::Spooler& spooler) {
  return SendPrintFile(printerName, path, option, SenderForm{}, spooler).code;
}

// Without an exportCode in the form, the raw code of the failed step is returned.
int32_t PrintDataImpl(std::u16string_view printer, std::u16string_view file, std::u16string_view documentName,
                      platform::Spooler& spooler, const SenderForm& form) {
  const SendResult result = SpoolFile(printer, file, documentName, form, spooler);
  return form.exportCode != nullptr ? form.exportCode(result) : result.code;
}

int32_t PrintDataAjdImpl(std::u16string_view printer, std::u16string_view file, uint8_t option,
                         platform::Spooler& spooler, const SenderForm& form) {
  const SendResult result = SendPrintFile(printer, file, option, form, spooler);
  return form.exportCode != nullptr ? form.exportCode(result) : result.code;
}

int32_t SendResourceJob(std::u16string_view printerName, int resourceId, const ResourceLookup& lookup,
                        platform::Spooler& spooler) {
  // The resource is looked up first, so that an id the program does not carry starts no job.
  const std::optional<std::span<const uint8_t>> resource = lookup ? lookup(resourceId) : std::nullopt;
  if (!resource) return kResourceMissing;
  if (resource->empty()) return kResourceEmpty;
  JobChannelHolder holder;
  const int32_t opened = OpenSpoolJobPort(holder, printerName, kResourceDocumentName, spooler);
  if (opened < 0) return Finish(holder, opened);
  const int32_t written = WriteJobPort(holder.get(), resource->data(), resource->size());
  // A successful write still returns the result of closing the job, so a failed close is not lost.
  return Finish(holder, written);
}

}  // namespace printeraccess
