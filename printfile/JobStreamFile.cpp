/*
 * Splits a print file into records and writes records back. ReadCommand tells zero runs, ESC
 * commands and '#' commands apart by their first byte and leaves the record in the header and
 * payload buffers, where a caller can test or change it before WriteCommand sends it on.
 * WriteCmd0B and WriteCmd56 build their records in the same buffers and so replace the one read
 * last. Padding belongs after the last record, and the result of Close has to be checked to know
 * that the output was written.
 */
#include "JobStreamFile.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace printfile {

void JobStreamFile::Release() {
  file_.reset();
  header.SetSize(0);
  payload.SetSize(0);
}

void JobStreamFile::Discard() {
  // The file must be told before Close, which drops the pointer.
  if (file_ != nullptr) file_->Discard();
  Close();
  Release();
}

// The file is let go even when closing fails, so a second call returns true and the failure is
// reported once.
bool JobStreamFile::Close() {
  if (file_ == nullptr) return true;
  const bool closed = file_->Close();
  file_.reset();
  return closed;
}

// Reads only the missing bytes: growing from 1 to 5 reads 4. After a short read the buffer keeps
// what arrived. The caller must keep `size` within the buffer's capacity.
bool JobStreamFile::Grow(ByteBuffer& buffer, uint64_t size) {
  const uint64_t have = buffer.Size();
  if (size <= have) {
    buffer.SetSize(size);
    return true;
  }
  const size_t got = file_->Read(buffer.Data() + have, static_cast<size_t>(size - have));
  buffer.SetSize(have + got);
  return have + got == size;
}

int JobStreamFile::ReadCommand() {
  header.SetSize(0);
  payload.SetSize(0);
  if (file_ == nullptr || !Grow(header, 1)) {
    header.SetSize(0);
    return 0;
  }
  const uint8_t first = header.GetU8(0);
  if (first == 0) {
    // A zero run of at most one buffer; a longer run continues as the next record.
    uint64_t scanned = 1;
    while (scanned < ByteBuffer::kCapacity) {
      const uint64_t step = std::min<uint64_t>(scanned + 256, ByteBuffer::kCapacity);
      Grow(header, step);
      const uint64_t filled = header.Size();
      const uint8_t* data = header.Data();
      for (uint64_t i = scanned; i < filled; ++i) {
        if (data[i] != 0) {
          header.SetSize(i);
          // The block read went past the run, so the file steps back to the first non-zero byte,
          // where the next record starts. With 257 bytes held and that byte at index 100, it goes
          // back 157.
          file_->Seek(file_->Tell() - (filled - i));
          return static_cast<int>(i);
        }
      }
      scanned = filled;
      if (filled < step) break;  // the file ended inside the run
    }
    return static_cast<int>(header.Size());
  }
  if (first == 0x1B) {
    if (!Grow(header, 5)) return -201;
    if (header.GetU8(4) == '@') {
      if (!Grow(payload, 11)) return -202;
      // A start payload whose first byte is 11 or 12 is 27 bytes long; Grow adds the other 16 to
      // the 11 already held.
      if ((payload.GetU8(0) == 11 || payload.GetU8(0) == 12) && !Grow(payload, 27)) return -203;
    } else if (!Grow(payload, 11)) {
      return -204;
    }
    return static_cast<int>(header.Size() + payload.Size());
  }
  if (first == '#') {
    if (!Grow(header, 8)) return -205;
    // The big-endian length is rounded up to a multiple of 4, so 10 reads 12 bytes. The 64-bit sum
    // keeps a length near the 32-bit limit from wrapping to a small one.
    const uint64_t padded = (uint64_t{header.GetBE32(4)} + 3) & ~uint64_t{3};
    // The payload must fit the fixed buffer; a longer one is refused before it is read.
    if (padded > ByteBuffer::kCapacity) return -207;
    if (!Grow(payload, padded)) return -206;
    return static_cast<int>(8 + padded);
  }
  return -301;
}

int JobStreamFile::Write(const uint8_t* data, uint64_t size) {
  // An empty payload succeeds without touching the file.
  if (size == 0) return 0;
  if (file_ == nullptr || !file_->Write(data, static_cast<size_t>(size))) return kEditorWriteFailed;
  return 0;
}

int JobStreamFile::WriteCommand() { return WriteCommandOf(*this); }

int JobStreamFile::WriteCommandOf(const JobStreamFile& other) {
  int result = Write(other.header.Data(), other.header.Size());
  if (result < 0 || (result = Write(other.payload.Data(), other.payload.Size())) < 0) return result;
  if (alignment_ <= 1) return 0;
  static constexpr std::array<uint8_t, 256> kZeros{};
  // With a unit of 16, a header of 8 and a payload of 12 leave remainder 4, so 12 zeros follow.
  // The unit is one byte, so the 256 zeros suffice.
  const uint64_t remainder = (other.header.Size() + other.payload.Size()) % alignment_;
  return remainder == 0 ? 0 : Write(kZeros.data(), alignment_ - remainder);
}

void JobStreamFile::CopyCommand(const JobStreamFile& other) {
  header.CopyFrom(other.header);
  payload.CopyFrom(other.payload);
}

int JobStreamFile::WriteBuffer(const ByteBuffer& buffer) { return Write(buffer.Data(), buffer.Size()); }

int JobStreamFile::WriteCmd0B(uint8_t mode) {
  header.SetSize(8);
  // The explicit length is needed because the text contains NUL bytes. The last four bytes state
  // the payload length, 8.
  std::memcpy(header.Data(), "##\x00\x0B\x00\x00\x00\x08", 8);
  payload.SetSize(8);
  std::memset(payload.Data(), 0, 8);
  payload.SetU8(0, mode);
  return WriteCommand();
}

int JobStreamFile::WriteCmd56(uint16_t band) {
  header.SetSize(8);
  std::memcpy(header.Data(), "##\x00\x56\x00\x00\x00\x08", 8);
  payload.SetSize(8);
  std::memset(payload.Data(), 0, 8);
  payload.SetBE16(0, band);
  return WriteCommand();
}

int JobStreamFile::PadToBlock() {
  if (file_ == nullptr) return kEditorWriteFailed;
  const uint64_t size = file_->Size();
  // The 2,048 is added first so that the minimum padding is included: size 1000 leaves 3048 and
  // gets 9240 zeros, 10,240 in all.
  const uint64_t remainder = (size + 2048) % 10240;
  return PadEnd(remainder != 0 ? 12288 - remainder : 2048);
}

int JobStreamFile::PadToUnitOf2048() {
  if (file_ == nullptr) return kEditorWriteFailed;
  const uint64_t remainder = file_->Size() % 2048;
  // Never more than the header buffer holds (at most 4,095 bytes here).
  return PadEnd(std::min<uint64_t>(remainder != 0 ? 4096 - remainder : 2048, ByteBuffer::kCapacity));
}

int JobStreamFile::PadEnd(uint64_t padding) {
  // Padding goes to the file's end wherever the last read or seek left the position.
  if (!file_->Seek(file_->Size())) return kEditorWriteFailed;
  static constexpr std::array<uint8_t, 4096> kZeros{};
  while (padding > 0) {
    const uint64_t chunk = std::min<uint64_t>(padding, kZeros.size());
    if (Write(kZeros.data(), chunk) < 0) return kEditorWriteFailed;
    padding -= chunk;
  }
  return 0;
}

uint64_t JobStreamFile::Tell() const { return file_ == nullptr ? 0 : file_->Tell(); }

void JobStreamFile::Rewind() {
  header.SetSize(0);
  payload.SetSize(0);
  if (file_ != nullptr) file_->Seek(0);
}

bool JobStreamFile::Seek(uint64_t position) { return file_ != nullptr && file_->Seek(position); }

}  // namespace printfile
