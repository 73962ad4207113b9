// Ready-made printer data sent to a printer through a job channel (spooler or TCP form): a saved
// print file as it is, a saved print file with the file-name, host-information and option frames
// inserted behind its first record of code 0x22, and a test-print job that the calling program
// carries as raw data of type "ZKP". After any failure the channel is aborted, so a cut job never
// reaches the printer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// Receives each piece of the output; 0 or a negative code, which ends the stream.
using StreamWriter = std::function<int32_t(const uint8_t* bytes, size_t length)>;

// The stream SendPrintFile sends: the file read in blocks of 40960 bytes, the frames inserted at
// the first record "##" 00 22 found whole inside one block (behind its 8-byte head and its
// payload, whose length is byte 7 rounded up to a multiple of 4), each piece written in the size
// of the block just read, then the tail that makes the length a whole number of 10240-byte units
// (see the source). 0, the writer's first negative code, or -1 when the file cannot be read.
int32_t StreamPrintFileWithFrames(std::FILE* file, const FrameList& frames, const StreamWriter& write);

// Sends the file unchanged; an empty document name is "Zub DATA". The channel's codes, or -1 when
// the file cannot be opened or read (nothing is then delivered).
int32_t SpoolFile(std::u16string_view printerName, std::u16string_view path, std::u16string_view documentName,
                  platform::Spooler& spooler);

// Sends the file with the file-name, host-information and option frames (no option frame for
// option 0) inserted behind its first 0x22 record, padded to whole 10240-byte units.
int32_t SendPrintFile(std::u16string_view printerName, std::u16string_view path, uint8_t option,
                      platform::Spooler& spooler);

// The raw data of type "ZKP" with an id in the calling program; nothing when it has none.
using ResourceLookup = std::function<std::optional<std::span<const uint8_t>>(int id)>;

// Sends the resource whole as the document "resource": -1 when there is no such resource, -3
// when it is empty (no job is started for either); else the channel's codes.
int32_t SendResourceJob(std::u16string_view printerName, int resourceId, const ResourceLookup& lookup,
                        platform::Spooler& spooler);

}  // namespace printeraccess
