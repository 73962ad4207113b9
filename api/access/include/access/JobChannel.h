// The one way print data leaves the API library: a job channel writes a job into a file, into a
// RAW document of a spooler printer, or, for a name that is no spooler printer, into memory that
// is sent to the printer's raw job port 48000 in one piece behind an 8-byte "@@" header when the
// channel is closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "access/PrinterSockets.h"
#include "platform/Ipv4Address.h"
#include "platform/OutputFile.h"
#include "platform/Spooler.h"

namespace printeraccess {

inline constexpr uint16_t kRawJobPort = 48000;
inline constexpr size_t kSpoolBlockSize = 2048;
inline constexpr uint32_t kTcpBufferStep = 0x1000000;  // 16 MiB
inline constexpr std::string_view kDefaultJobDocumentName = "Zub DATA";

// Codes of the channel calls.
inline constexpr int32_t kJobPortOk = 0;
inline constexpr int32_t kJobPortNotOpened = -2;     // file or printer not opened; TCP: no echo
inline constexpr int32_t kJobPortNoDocument = -3;    // the spooler refused the document
inline constexpr int32_t kJobPortNoPage = -4;        // the page was refused; TCP: connection failed
inline constexpr int32_t kJobPortWriteFailed = -6;   // write or send failed
inline constexpr int32_t kJobPortShortWrite = -7;    // fewer bytes taken than given
inline constexpr int32_t kJobPortEndPageFailed = -8;
inline constexpr int32_t kJobPortEndDocFailed = -9;

// How a channel opens on a printer name and how its spooler writes go.
enum class JobChannelForm {
  // An administrable spooler printer, else the address the name resolves to, else nowhere; an
  // output file replaces the printer.
  Standard,
  // The name resolved as a host first (the TCP form); else the spooler printer opened for use
  // (-2), then the output file when one is given (-3 when it cannot be made; the channel writes
  // it, the printer stays unused) or a RAW document (-3) and a page (-4).
  HostFirst,
  // As HostFirst without the host step, and every write goes to the spooler at once as one write,
  // so a refusal comes back from the write that caused it.
  SpoolerPassThrough,
};

struct JobChannel {
  // File form: the job goes into a new file beside the output path and replaces the output only
  // when the job is closed whole.
  std::unique_ptr<platform::OutputFile> output;
  // Spooler form.
  platform::Spooler* spooler = nullptr;
  std::unique_ptr<platform::SpoolerPrinter> printer;
  bool documentStarted = false;
  bool pageStarted = false;
  // TCP form: a non-zero address.
  platform::Ipv4Address printerAddress{};
  // Spooler form: each write goes to the printer as it comes, without a buffer.
  bool passThrough = false;
  // Spooler and TCP forms: bytes waiting, and the buffer's size.
  uint32_t used = 0;
  uint32_t capacity = 0;
  std::unique_ptr<uint8_t, void (*)(void*)> buffer{nullptr, nullptr};
  // The code of the first write that lost bytes of the job (-6, -7), 0 while none did. A job with
  // a gap is never delivered: later writes are refused with that code and the close aborts it.
  int32_t lost = 0;

  bool IsFileForm() const { return output != nullptr; }
  bool IsTcpForm() const { return !IsFileForm() && printerAddress != platform::Ipv4Address{}; }
};

// The caller's one-reference cell; closing or aborting the channel clears it.
using JobChannelHolder = std::unique_ptr<JobChannel>;

// Opens a channel into `holder`, also when the result is negative (so that it is closed or
// aborted by its owner). With an output path: a new file beside it, -2 when the path exists and is
// not a regular file or is a symbolic link (it is then left as it is), or when the folder takes
// no new file. Otherwise
// the name is probed for administration on the spooler; a printer that allows it gets the
// spooler form (-2, -3, -4 as its steps fail), any other name the TCP form with the address it
// resolves to, or the spooler form without a printer when it resolves to none. An empty document
// name is "Zub DATA". This is the Standard form; the others open as JobChannelForm tells.
int32_t OpenJobPort(JobChannelHolder& holder, std::u16string_view printerName, std::u16string_view documentName,
                    std::u16string_view outputPath, platform::Spooler& spooler,
                    JobChannelForm form = JobChannelForm::Standard);
int32_t OpenJobPort(JobChannelHolder& holder, std::u16string_view printerName, std::u16string_view documentName,
                    std::u16string_view outputPath, JobChannelForm form = JobChannelForm::Standard);
// OpenJobPort without the file form.
int32_t OpenSpoolJobPort(JobChannelHolder& holder, std::u16string_view printerName, std::u16string_view documentName,
                         platform::Spooler& spooler);
int32_t OpenSpoolJobPort(JobChannelHolder& holder, std::u16string_view printerName, std::u16string_view documentName);

// 0 for a null channel. File: -7 when fewer bytes were written. Spooler: whole 2048-byte blocks
// go to the printer as they fill (-6, -7). TCP: the bytes are kept; -6 when the buffer cannot
// grow (no memory, or a job beyond the 32-bit length of the header). A failure marks the job as
// lost; a lost job takes no more bytes and returns its first failure's code.
int32_t WriteJobPort(JobChannel* channel, const void* bytes, size_t length);

// Finishes the job and clears the holder; 0 for an empty holder. A lost job is aborted instead
// and its first write failure's code returned. File: the new file replaces the output (-7 when
// that fails; the output is then as it was). Spooler: the waiting bytes written (-6, -7: the
// document is aborted), then page and document ended (-8, -9). TCP: connected (-2 no echo, -4
// refused), the header and the job sent (-6, -7).
int32_t CloseJobPort(JobChannelHolder& holder);

// Drops the job and clears the holder: the file form's new file is removed (the output path is
// left as it was), a started spooler document is aborted, a TCP job is never sent.
void AbortJobPort(JobChannelHolder& holder);

// Sends the 8-byte header of a raw job of `length` bytes: "@@", 0, request code 0, the length
// big-endian. 0, -6 or -7 as SendSocketBytes.
int32_t SendRawJobHeader(SocketHandle socket, uint32_t length);

}  // namespace printeraccess
