// One open print file of the print-data editor, read one record at a time into two fixed buffers
// (the record's header and its payload) and written record by record.
#pragma once

#include <cstdint>
#include <memory>

#include "ByteBuffer.h"
#include "File.h"

namespace printfile {

// Codes of the editor's records.
enum EditorCode : uint16_t {
  kEditorPlaten = 4, kEditorHeadMoveMode = 8, kEditorCompress = 0x0B, kEditorDriverSettings = 0x2D,
  kEditorGraphicsStart = 0x50, kEditorGraphicsEnd = 0x51, kEditorDotCount = 0x53, kEditorPageTable = 0x54,
  kEditorLf = 0x56, kEditorThumbnail = 0x65, kEditorExtraDotCount = 0xA6, kEditorInk15DotCount = 0xA7,
  kEditorPlatenHeight = 0xB5,
};

// A write, the padding or the closing of an output failed.
constexpr int kEditorWriteFailed = -450;

class JobStreamFile {
 public:
  JobStreamFile() = default;
  explicit JobStreamFile(std::unique_ptr<File> file) : file_(std::move(file)) {}

  void Attach(std::unique_ptr<File> file) { file_ = std::move(file); }
  bool IsOpen() const { return file_ != nullptr; }
  // Closes the file and empties both buffers.
  void Release();
  // Closes the file; false when what was written did not reach it.
  bool Close();
  // Gives up an output (File::Discard), then closes it and empties both buffers.
  void Discard();

  // The next record: bytes taken from the file, 0 at its end, or -201 ... -207, -301.
  int ReadCommand();
  // Every command written from now on is followed by zero bytes up to a multiple of `unit` bytes
  // of its header and payload (0 or 1: none). WriteBuffer writes as it stands.
  void SetCommandAlignment(uint8_t unit) { alignment_ = unit; }
  // Writers: 0, or kEditorWriteFailed.
  int WriteCommand();
  int WriteCommandOf(const JobStreamFile& other);
  void CopyCommand(const JobStreamFile& other);
  int WriteBuffer(const ByteBuffer& buffer);
  int WriteCmd0B(uint8_t mode);
  int WriteCmd56(uint16_t band);
  // Zero bytes after the job end: up to a multiple of 10,240 bytes with at least 2,048 of them
  // (PadToBlock), or up to a multiple of 2,048 bytes with 2,048 to 4,095 of them (PadToUnitOf2048).
  int PadToBlock();
  int PadToUnitOf2048();
  int PadJob() { return PadToBlock(); }
  uint64_t Tell() const;
  void Rewind();
  bool Seek(uint64_t position);

  // The current record.
  bool IsZeroRun() const { return header.Size() > 0 && header.GetU8(0) == 0; }
  bool IsEscape(char kind) const { return header.Size() == 5 && header.GetU8(0) == 0x1B && header.GetU8(4) == kind; }
  bool IsStart() const { return IsEscape('@'); }
  bool IsEnd() const { return IsEscape('$'); }
  bool IsSharp(uint16_t code) const { return header.Size() == 8 && header.GetU8(0) == '#' && header.GetBE16(2) == code; }
  bool IsRaster() const {
    return header.Size() == 8 && header.GetU8(0) == '#' && header.GetBE16(2) >= 87 && header.GetBE16(2) <= 100;
  }
  // The white raster commands that only some builds' jobs carry (0xAB-0xAE).
  bool IsExtraRaster() const {
    return header.Size() == 8 && header.GetU8(0) == '#' && header.GetBE16(2) >= 0xAB &&
           header.GetBE16(2) <= 0xAE;
  }
  // The record's stated payload length (sharp records).
  uint32_t StatedLength() const { return header.GetBE32(4); }

  ByteBuffer header;
  ByteBuffer payload;

 private:
  // Reads until `buffer` holds `size` bytes; false when the file ended first.
  bool Grow(ByteBuffer& buffer, uint64_t size);
  int Write(const uint8_t* data, uint64_t size);
  int PadEnd(uint64_t padding);

  std::unique_ptr<File> file_;
  uint8_t alignment_ = 1;
};

}  // namespace printfile
