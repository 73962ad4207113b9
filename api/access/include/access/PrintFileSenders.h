// Ready-made printer data sent to a printer through a job channel (spooler or TCP form): a saved
// print file as it is, a saved print file with the file-name, host-information and option frames
// inserted behind its first record of code 0x22, and a test-print job that the calling program
// carries as raw data of type "ZKP". After any failure the channel is aborted, so a cut job never
// reaches the printer. How the files are read, framed, padded and sent is a SenderForm: each API
// library sends with its own form and turns the result into its own export codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "access/JobChannel.h"
#include "access/JobFrames.h"
#include "platform/Spooler.h"

namespace printeraccess {

inline constexpr size_t kPrintFileBlockSize = 40960;
inline constexpr uint64_t kPrintFileTailUnit = 10240;
inline constexpr std::u16string_view kResourceDocumentName = u"resource";

inline constexpr int32_t kSendFileNotOpened = -1;  // also: the file could not be read
inline constexpr int32_t kResourceMissing = -1;
inline constexpr int32_t kResourceEmpty = -3;

// The document name SendPrintFile gives: the part of the path behind its last "/", cut at its last
// "." and limited to 259 characters.
std::u16string PrintFileDocumentName(std::u16string_view path);

// The step of a send that failed.
enum class SendStep { None, FileOpen, ChannelOpen, Read, Write, ShortWrite, Close };

// What a send came to: the failing step with its code (the channel's code; -1 for the file's
// steps), or step None and 0.
struct SendResult {
  SendStep step = SendStep::None;
  int32_t code = 0;

  bool Failed() const { return step != SendStep::None; }
  bool operator==(const SendResult&) const = default;
};

// When the tail after inserted frames is two whole units rather than the gap P to the next unit
// plus one unit: the carried bytes must fit in what is sent.
enum class TailTie {
  // Two units when P is below the carried length (a gap equal to it takes P + one unit).
  PadBelowCarried,
  // Two units when P is not above the carried length.
  PadNotAboveCarried,
};

// When the tail after a record's frames follows the tie rule with the bytes carried out of the
// file. Otherwise the tail is the gap to the next unit plus one unit, nothing for no gap.
enum class CarriedTail {
  // Once the frames' place is found, also a place beyond the file's end (the frames then carried
  // whole).
  WhenPlaced,
  // Only once the frames went into the file's bytes.
  WhenInserted,
};

// Which of the file and the channel a send opens first. File first, a file that cannot be opened
// starts no job at all.
enum class OpenOrder { ChannelFirst, FileFirst };

// The document name a send gives when the caller gives none.
enum class DocumentNameRule {
  ChannelDefault,  // the channel's own ("Zub DATA")
  FileStem,        // PrintFileDocumentName of the path
  FilePath,        // the path as it was given
};

// The frames a send inserts, made of the file's path and the caller's option byte.
using FrameBuilder = FrameList (*)(std::u16string_view path, uint8_t option);

// The file-name, host-information and option frames (no option frame for option 0).
FrameList StandardFrames(std::u16string_view path, uint8_t option);

// A build's export code of a send's result.
using SendCodeMap = int32_t (*)(const SendResult& result);

inline constexpr int32_t kPrintDataOffset = -1800;

// 0, or the failing step's code less 1800 (-1801 for the file's steps).
int32_t LessPrintDataOffset(const SendResult& result);

// How a build sends saved print files. The defaults are this library's own form.
struct SenderForm {
  // The file is read and written in blocks of this many bytes (not 0).
  size_t blockSize = kPrintFileBlockSize;
  // A framed stream is padded to whole units of this many bytes (not 0).
  uint64_t tailUnit = kPrintFileTailUnit;
  TailTie tie = TailTie::PadBelowCarried;
  CarriedTail carriedTail = CarriedTail::WhenPlaced;
  JobChannelForm channel = JobChannelForm::Standard;
  FrameBuilder frames = StandardFrames;  // null: no frames
  // The document names of SpoolFile without a name and of SendPrintFile.
  DocumentNameRule spoolDocument = DocumentNameRule::ChannelDefault;
  DocumentNameRule framedDocument = DocumentNameRule::FileStem;
  OpenOrder order = OpenOrder::ChannelFirst;
  SendCodeMap exportCode = LessPrintDataOffset;  // null: the channel's code as it is
};

// Receives each piece of the output; 0 or a negative code, which ends the stream.
using StreamWriter = std::function<int32_t(const uint8_t* bytes, size_t length)>;

// The stream SendPrintFile sends: the file read in blocks of the form's size, the frames inserted
// at the first record "##" 00 22 found whole inside one block (behind its 8-byte head and its
// payload, whose length is byte 7 rounded up to a multiple of 4), each piece written in the size
// of the block just read, then the tail that makes the length a whole number of the form's units
// (see the source). A failing write gives its code with step Write (ShortWrite for -7), a failing
// read -1 with step Read.
SendResult StreamPrintFileWithFrames(std::FILE* file, const FrameList& frames, const SenderForm& form,
                                     const StreamWriter& write);
// The default form: 0, the writer's first negative code, or -1 when the file cannot be read.
int32_t StreamPrintFileWithFrames(std::FILE* file, const FrameList& frames, const StreamWriter& write);

// Sends the file unchanged, as the document named (else by the form's spoolDocument rule).
SendResult SpoolFile(std::u16string_view printerName, std::u16string_view path, std::u16string_view documentName,
                     const SenderForm& form, platform::Spooler& spooler);
// The default form: the channel's codes, or -1 when the file cannot be opened or read (nothing is
// then delivered).
int32_t SpoolFile(std::u16string_view printerName, std::u16string_view path, std::u16string_view documentName,
                  platform::Spooler& spooler);

// Sends the file with the form's frames inserted behind its first 0x22 record, padded to whole
// units.
SendResult SendPrintFile(std::u16string_view printerName, std::u16string_view path, uint8_t option,
                         const SenderForm& form, platform::Spooler& spooler);
// The default form, with its codes as SpoolFile's.
int32_t SendPrintFile(std::u16string_view printerName, std::u16string_view path, uint8_t option,
                      platform::Spooler& spooler);

// The bodies of the print-data exports: SpoolFile and SendPrintFile with the build's form, the
// result as the form's export code (by default: 0, or the code less 1800).
int32_t PrintDataImpl(std::u16string_view printer, std::u16string_view file, std::u16string_view documentName,
                      platform::Spooler& spooler, const SenderForm& form = {});
int32_t PrintDataAjdImpl(std::u16string_view printer, std::u16string_view file, uint8_t option,
                         platform::Spooler& spooler, const SenderForm& form = {});

// The raw data of type "ZKP" with an id in the calling program; nothing when it has none.
using ResourceLookup = std::function<std::optional<std::span<const uint8_t>>(int id)>;

// Sends the resource whole as the document "resource": -1 when there is no such resource, -3
// when it is empty (no job is started for either); else the channel's codes.
int32_t SendResourceJob(std::u16string_view printerName, int resourceId, const ResourceLookup& lookup,
                        platform::Spooler& spooler);

}  // namespace printeraccess
