#include "access/JobChannel.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>

#include "access/PrinterAddress.h"
#include "platform/TextConversion.h"

namespace printeraccess {
namespace {

bool AllocateBuffer(JobChannel& channel, uint32_t capacity) {
  void* memory = std::malloc(capacity);
  if (memory == nullptr) return false;
  channel.buffer = {static_cast<uint8_t*>(memory), std::free};
  channel.capacity = capacity;
  return true;
}

// The file form: a new file beside the caller's path, written through a stdio stream because the
// image processing writes many small pieces. Nothing when the path may not be replaced.
std::unique_ptr<platform::OutputFile> CreateOutputFile(std::u16string_view path) {
  auto output = std::make_unique<platform::OutputFile>(platform::Utf16ToUtf8Lossy(path), 0644);
  if (!output->IsOpen() || output->Stream() == nullptr) return nullptr;
  return output;
}

int32_t StartSpoolerDocument(JobChannel& channel, std::u16string_view documentName) {
  const std::string document =
      documentName.empty() ? std::string(kDefaultJobDocumentName) : platform::Utf16ToUtf8Lossy(documentName);
  if (channel.printer->StartDocument(document) == 0) return kJobPortNoDocument;
  channel.documentStarted = true;
  if (!channel.printer->StartPage()) return kJobPortNoPage;
  channel.pageStarted = true;
  return kJobPortOk;
}

// The spooler form's steps after the probe. The buffer exists whatever happens, so writes and
// the close behave alike for a printer that failed to open.
int32_t OpenSpoolerForm(JobChannel& channel, const std::string& printerName, std::u16string_view documentName) {
  if (!AllocateBuffer(channel, kSpoolBlockSize)) return kJobPortNotOpened;
  auto opened = channel.spooler->OpenPrinter(printerName, platform::SpoolerAccess::Use);
  if (!opened) return kJobPortNotOpened;
  channel.printer = std::move(*opened.value);
  return StartSpoolerDocument(channel, documentName);
}

// The TCP form: the job is kept in a buffer that grows in 16 MiB steps until the close sends it.
int32_t OpenTcpForm(JobChannel& channel, const platform::Ipv4Address& address) {
  if (!AllocateBuffer(channel, kTcpBufferStep)) return kJobPortNotOpened;
  channel.printerAddress = address;
  return kJobPortOk;
}

int32_t OpenPrinterForms(JobChannel& channel, std::u16string_view printerName, std::u16string_view documentName) {
  const std::string name = platform::Utf16ToUtf8Lossy(printerName);
  if (channel.spooler->OpenPrinter(name, platform::SpoolerAccess::Administer)) {
    return OpenSpoolerForm(channel, name, documentName);
  }
  if (auto address = ResolveHostIpv4(printerName)) {
    return OpenTcpForm(channel, *address);
  }
  // Neither a printer nor a host: a spooler channel without a printer, which fails at its first
  // full block.
  AllocateBuffer(channel, kSpoolBlockSize);
  return kJobPortOk;
}

int32_t WritePrinterBytes(JobChannel& channel, const uint8_t* bytes, size_t length) {
  if (!channel.printer) return kJobPortWriteFailed;
  const auto taken = channel.printer->Write(std::span<const uint8_t>(bytes, length));
  if (!taken) return kJobPortWriteFailed;
  return *taken < length ? kJobPortShortWrite : kJobPortOk;
}

// The HostFirst and SpoolerPassThrough forms: the printer is opened for use before anything else;
// an output file then takes the job in its place, else a RAW document and a page are started.
int32_t OpenPrinterFirstForms(JobChannel& channel, std::u16string_view printerName, std::u16string_view documentName,
                              std::u16string_view outputPath, JobChannelForm form) {
  if (form == JobChannelForm::HostFirst) {
    if (auto address = ResolveHostIpv4(printerName)) {
      return OpenTcpForm(channel, *address);
    }
  }
  channel.passThrough = form == JobChannelForm::SpoolerPassThrough;
  const std::string name = platform::Utf16ToUtf8Lossy(printerName);
  if (outputPath.empty()) return OpenSpoolerForm(channel, name, documentName);
  // The spooler keeps no output file of a job: the channel writes it once the printer is open.
  auto opened = channel.spooler->OpenPrinter(name, platform::SpoolerAccess::Use);
  if (!opened) return kJobPortNotOpened;
  channel.output = CreateOutputFile(outputPath);
  return channel.output != nullptr ? kJobPortOk : kJobPortNoDocument;
}

int32_t WriteSpooler(JobChannel& channel, const uint8_t* bytes, size_t length) {
  if (!channel.buffer) return kJobPortWriteFailed;
  while (length > 0) {
    const size_t part = std::min<size_t>(length, kSpoolBlockSize - channel.used);
    std::memcpy(channel.buffer.get() + channel.used, bytes, part);
    channel.used += static_cast<uint32_t>(part);
    bytes += part;
    length -= part;
    if (channel.used == kSpoolBlockSize) {
      const int32_t result = WritePrinterBytes(channel, channel.buffer.get(), kSpoolBlockSize);
      channel.used = 0;
      if (result != kJobPortOk) return result;
    }
  }
  return kJobPortOk;
}

int32_t WriteTcp(JobChannel& channel, const uint8_t* bytes, size_t length) {
  const uint64_t needed = uint64_t{channel.used} + length;
  if (needed > channel.capacity) {
    const uint64_t steps = (needed - channel.capacity + kTcpBufferStep - 1) / kTcpBufferStep;
    const uint64_t capacity = channel.capacity + steps * kTcpBufferStep;
    void* grown = capacity <= std::numeric_limits<uint32_t>::max()
                      ? std::realloc(channel.buffer.get(), static_cast<size_t>(capacity))
                      : nullptr;
    if (grown == nullptr) {
      // The job can never be sent whole: its buffer goes now rather than at the close.
      channel.buffer.reset();
      channel.used = channel.capacity = 0;
      return kJobPortWriteFailed;
    }
    channel.buffer.release();
    channel.buffer = {static_cast<uint8_t*>(grown), std::free};
    channel.capacity = static_cast<uint32_t>(capacity);
  }
  if (length > 0) std::memcpy(channel.buffer.get() + channel.used, bytes, length);
  channel.used = static_cast<uint32_t>(needed);
  return kJobPortOk;
}

int32_t WriteForm(JobChannel& channel, const uint8_t* bytes, size_t length) {
  if (channel.IsFileForm()) {
    if (length == 0) return kJobPortOk;
    return channel.output->Write(bytes, length) ? kJobPortOk : kJobPortShortWrite;
  }
  if (channel.IsTcpForm()) return WriteTcp(channel, bytes, length);
  if (channel.passThrough) return length == 0 ? kJobPortOk : WritePrinterBytes(channel, bytes, length);
  return WriteSpooler(channel, bytes, length);
}

int32_t CloseTcp(JobChannel& channel) {
  SocketHandle socket = kNoSocket;
  int32_t result = ConnectTcpPort(socket, channel.printerAddress, kRawJobPort);
  if (result == kSocketOk) result = SendRawJobHeader(socket, channel.used);
  if (result == kSocketOk && channel.used > 0) result = SendSocketBytes(socket, channel.buffer.get(), channel.used);
  CloseSocketHandle(socket);
  return result;
}

int32_t CloseSpooler(JobChannel& channel) {
  if (channel.used > 0) {
    const int32_t result = WritePrinterBytes(channel, channel.buffer.get(), channel.used);
    channel.used = 0;
    if (result != kJobPortOk) {
      // A document with a lost tail must not reach the printer.
      if (channel.documentStarted) channel.printer->AbortDocument();
      return result;
    }
  }
  if (!channel.printer) return kJobPortOk;
  const bool pageEnded = !channel.pageStarted || channel.printer->EndPage();
  const bool documentEnded = !channel.documentStarted || channel.printer->EndDocument();
  if (!documentEnded) return kJobPortEndDocFailed;
  if (!pageEnded) return kJobPortEndPageFailed;
  return kJobPortOk;
}

}  // namespace

int32_t OpenJobPort(JobChannelHolder& holder, std::u16string_view printerName, std::u16string_view documentName,
                    std::u16string_view outputPath, platform::Spooler& spooler, JobChannelForm form) {
  holder = std::make_unique<JobChannel>();
  JobChannel& channel = *holder;
  channel.spooler = &spooler;
  if (form != JobChannelForm::Standard) {
    return OpenPrinterFirstForms(channel, printerName, documentName, outputPath, form);
  }
  if (!outputPath.empty()) {
    channel.output = CreateOutputFile(outputPath);
    return channel.output != nullptr ? kJobPortOk : kJobPortNotOpened;
  }
  return OpenPrinterForms(channel, printerName, documentName);
}

int32_t OpenJobPort(JobChannelHolder& holder, std::u16string_view printerName, std::u16string_view documentName,
                    std::u16string_view outputPath, JobChannelForm form) {
  return OpenJobPort(holder, printerName, documentName, outputPath, platform::SystemSpooler(), form);
}

int32_t OpenSpoolJobPort(JobChannelHolder& holder, std::u16string_view printerName, std::u16string_view documentName,
                         platform::Spooler& spooler) {
  return OpenJobPort(holder, printerName, documentName, {}, spooler);
}

int32_t OpenSpoolJobPort(JobChannelHolder& holder, std::u16string_view printerName, std::u16string_view documentName) {
  return OpenSpoolJobPort(holder, printerName, documentName, platform::SystemSpooler());
}

int32_t WriteJobPort(JobChannel* channel, const void* bytes, size_t length) {
  if (channel == nullptr) return kJobPortOk;
  if (channel->lost != 0) return channel->lost;
  const int32_t result = WriteForm(*channel, static_cast<const uint8_t*>(bytes), length);
  if (result != kJobPortOk) channel->lost = result;
  return result;
}

int32_t CloseJobPort(JobChannelHolder& holder) {
  if (!holder) return kJobPortOk;
  if (const int32_t lost = holder->lost; lost != 0) {
    AbortJobPort(holder);
    return lost;
  }
  const JobChannelHolder channel = std::move(holder);
  holder.reset();
  if (channel->IsFileForm()) {
    // A tail that cannot be written or a path taken by something else leaves the output as it was.
    return channel->output->Commit() ? kJobPortOk : kJobPortShortWrite;
  }
  if (channel->IsTcpForm()) return CloseTcp(*channel);
  return CloseSpooler(*channel);
}

void AbortJobPort(JobChannelHolder& holder) {
  if (!holder) return;
  const JobChannelHolder channel = std::move(holder);
  holder.reset();
  if (channel->IsFileForm()) {
    channel->output->Abandon();
    return;
  }
  if (channel->printer && channel->documentStarted) channel->printer->AbortDocument();
}

int32_t SendRawJobHeader(SocketHandle socket, uint32_t length) {
  const uint8_t header[8] = {'@',
                             '@',
                             0,
                             0,
                             static_cast<uint8_t>(length >> 24),
                             static_cast<uint8_t>(length >> 16),
                             static_cast<uint8_t>(length >> 8),
                             static_cast<uint8_t>(length)};
  return SendSocketBytes(socket, header, sizeof header);
}

}  // namespace printeraccess
