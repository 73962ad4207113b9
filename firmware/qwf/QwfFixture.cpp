/*
 * Builds firmware files in memory for trying the updater, either well formed or with one chosen
 * defect, and writes them to disk. Build places the parts back to back behind the header, fills in
 * the header's words and the parts' bytes, and computes the CRC only afterwards, since it depends
 * on the bytes before it. When the data area contains the CRC's own word, the CRC cannot simply be
 * stored, so two unread bytes beside it are solved for instead. The same content and defect give
 * the same bytes again.
 */
#include "qwf/QwfFixture.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/OutputFile.h"

namespace qwf {
namespace {

// These two are word indexes (71 is byte 284), while the three places below are byte offsets.
// FirmwareFile.h holds the same layout, so a change has to be made in both.
constexpr uint32_t kDataOffsetWord = 71;
constexpr uint32_t kDataLengthWord = 83;
constexpr uint32_t kCheckByte = 384;  // word 96: the CRC in its high half, its low half unread
constexpr uint32_t kMarkerByte = 114;
constexpr uint32_t kModelCodeByte = 116;
constexpr uint16_t kInitial = 0xFFFF;

// The register after one more byte, bit by bit (polynomial 0x1021, not reflected).
uint16_t Step(uint16_t reg, uint8_t byte) {
  reg = static_cast<uint16_t>(reg ^ (byte << 8));
  for (int bit = 0; bit < 8; ++bit) reg = static_cast<uint16_t>((reg & 0x8000) != 0 ? (reg << 1) ^ 0x1021 : reg << 1);
  return reg;
}

// Step(r, b) == (r << 8) ^ Step(0, (r >> 8) ^ b); the low bytes of Step(0, i) are all different,
// so a step can be undone once its byte is known.
struct Reverse {
  std::array<uint16_t, 256> table{};
  std::array<uint8_t, 256> indexOfLow{};
  Reverse() {
    for (int i = 0; i < 256; ++i) {
      table[i] = Step(0, static_cast<uint8_t>(i));
      indexOfLow[table[i] & 0xFF] = static_cast<uint8_t>(i);
    }
  }
  // Shifting the old register left leaves its low byte zero, so the low byte of `after` comes from
  // the table entry alone and identifies it. The entry's index gives back the old high byte, and
  // removing the entry leaves the old low byte. `byte` must be the one that was stepped in.
  uint16_t Undo(uint16_t after, uint8_t byte) const {
    const uint8_t index = indexOfLow[after & 0xFF];
    return static_cast<uint16_t>(((index ^ byte) << 8) | ((after ^ table[index]) >> 8));
  }
};

void PutBe32(std::vector<uint8_t>& bytes, uint32_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}
void PutWord(std::vector<uint8_t>& bytes, uint32_t word, uint32_t value) { PutBe32(bytes, word * 4, value); }

// Gives the data area [begin, end), which holds word 96, a CRC equal to the value stored in it:
// the value is fixed, and the two unread bytes after it are chosen to make the CRC come out so.
void ForgeSelfCoveringCrc(std::vector<uint8_t>& bytes, uint32_t begin, uint32_t end, uint16_t value) {
  bytes[kCheckByte] = static_cast<uint8_t>(value >> 8);
  bytes[kCheckByte + 1] = static_cast<uint8_t>(value);
  // Runs forward over the bytes before the two free ones, including the CRC value just stored.
  uint16_t before = kInitial;
  for (uint32_t i = begin; i < kCheckByte + 2; ++i) before = Step(before, bytes[i]);
  static const Reverse reverse;
  // Takes back the final inversion (0x5A01 becomes 0xA5FE), then steps backwards from the end of
  // the area to byte 388. `wanted` is then the register needed right after the two free bytes.
  uint16_t wanted = static_cast<uint16_t>(value ^ 0xFFFF);
  for (uint32_t i = end; i > kCheckByte + 4; --i) wanted = reverse.Undo(wanted, bytes[i - 1]);
  // For each first byte, the second is chosen so that the low half of the register comes out
  // right. The high half then depends on the low byte of `middle`, which differs for all 256 first
  // bytes, so exactly one of them fits.
  for (int first = 0; first < 256; ++first) {
    const uint16_t middle = Step(before, static_cast<uint8_t>(first));
    const uint8_t index = reverse.indexOfLow[wanted & 0xFF];
    const uint8_t second = static_cast<uint8_t>(index ^ (middle >> 8));
    if (Step(middle, second) != wanted) continue;
    bytes[kCheckByte + 2] = static_cast<uint8_t>(first);
    bytes[kCheckByte + 3] = second;
    return;
  }
  throw std::logic_error("no two bytes give the data area its CRC");
}

// A row without a size of its own gets the default, so `partSizes` may be shorter than the layout.
uint32_t SizeOfRow(const Content& content, size_t row) {
  return row < content.partSizes.size() ? content.partSizes[row] : kDefaultPartSize;
}

}  // namespace

// Row 0 gives 1.02.0003 and row 3 gives 1.00.0003, so that the parts can be told apart by version.
uint32_t DefaultVersion(size_t row) { return row == 0 ? 0x01020003u : 0x01000000u + static_cast<uint32_t>(row); }

std::string_view DefectName(Defect defect) {
  switch (defect) {
    case Defect::None: return "none";
    case Defect::SecondModelCode: return "second-model-code";
    case Defect::HeaderCase: return "header-case";
    case Defect::MarkerSwapped: return "marker-swapped";
    case Defect::LengthEqualsSize: return "length-equals-size";
    case Defect::CrcOffByOne: return "crc-off-by-one";
    case Defect::DataPastEnd: return "data-past-end";
    case Defect::CutBeforeCheckWord: return "cut-before-check-word";
    case Defect::PartPastEnd: return "part-past-end";
  }
  return "?";
}

// Names must match exactly, letter case included; an unknown one gives nothing, which is not the
// same as None.
std::optional<Defect> DefectFromName(std::string_view name) {
  if (name == DefectName(Defect::None)) return Defect::None;
  for (const Defect defect : kAllDefects) {
    if (name == DefectName(defect)) return defect;
  }
  return std::nullopt;
}

// Goes bit by bit without a table. Empty input gives 0, the inverted initial register.
uint16_t Crc16(std::span<const uint8_t> bytes) {
  uint16_t reg = kInitial;
  for (const uint8_t b : bytes) reg = Step(reg, b);
  return static_cast<uint16_t>(reg ^ 0xFFFF);
}

// A `row` equal to the number of parts is allowed: its offset is the end of the last part, which
// Build takes as the file's size.
PartPlace PlaceOfPart(const Content& content, size_t row) {
  uint32_t offset = kHeaderSize;
  for (size_t r = 0; r < row; ++r) offset += SizeOfRow(content, r);
  return {offset, SizeOfRow(content, row)};
}

std::vector<uint8_t> Build(const Content& content, Defect defect) {
  const size_t rows = content.layout.size();
  const PartPlace end = PlaceOfPart(content, rows);
  const uint32_t size = end.offset;
  std::vector<uint8_t> bytes(size, 0);

  std::string header(content.roll ? "Vok-2f Firmware component." : "Vok-2a Firmware component.");
  if (defect == Defect::HeaderCase) {
    for (char& c : header) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  std::copy(header.begin(), header.end(), bytes.begin());
  // The marker 0x0400 is big-endian, 04 then 00; the defect stores 00 then 04.
  bytes[kMarkerByte] = defect == Defect::MarkerSwapped ? 0x00 : 0x04;
  bytes[kMarkerByte + 1] = defect == Defect::MarkerSwapped ? 0x04 : 0x00;
  const std::string_view code = content.secondModelCode || defect == Defect::SecondModelCode ? "VTRN452K" : "VTRN451K";
  // Stored bit-inverted: "V" (0x56) becomes 0xA9.
  for (size_t i = 0; i < code.size(); ++i) bytes[kModelCodeByte + i] = static_cast<uint8_t>(~code[i]);

  // The generator's state runs on from part to part, so changing one part's size also changes the
  // bytes of the parts after it.
  uint32_t state = content.seed * 2654435761u + 1;
  for (size_t row = 0; row < rows; ++row) {
    const LayoutRow& layout = content.layout[row];
    const PartPlace place = PlaceOfPart(content, row);
    PutWord(bytes, layout.versionWord, row < content.versions.size() ? content.versions[row] : DefaultVersion(row));
    PutWord(bytes, layout.offsetWord, place.offset);
    // The last part ends where the file ends, so 16 more in its length word point 16 bytes past
    // the end.
    const bool past = defect == Defect::PartPastEnd && row + 1 == rows;
    PutWord(bytes, layout.lengthWord, place.length + (past ? 16 : 0));
    for (uint32_t i = 0; i < place.length; ++i) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      bytes[place.offset + i] = static_cast<uint8_t>(state >> 11);
    }
  }

  uint64_t offset = kHeaderSize;
  uint64_t length = size - kHeaderSize;
  if (content.area == DataArea::AllButLastByte) {
    offset = 0;
    length = size - 1;
  } else if (content.area == DataArea::Custom) {
    offset = content.dataOffset;
    length = content.dataLength;
  }
  // The offset of 0 keeps the area inside the file, so it still gets a matching CRC and the length
  // alone is at fault.
  if (defect == Defect::LengthEqualsSize) {
    offset = 0;
    length = size;
  } else if (defect == Defect::DataPastEnd) {
    // The area now ends one byte too far: with a size of 1000 and a length of 600 the offset is
    // 401 and the end 1001. No CRC is computed for it below.
    offset = size - length + 1;
  }
  PutWord(bytes, kDataOffsetWord, static_cast<uint32_t>(offset));
  PutWord(bytes, kDataLengthWord, static_cast<uint32_t>(length));

  if (offset + length <= size) {
    const uint64_t areaEnd = offset + length;
    const bool coversCheck = offset < kCheckByte + 4 && areaEnd > kCheckByte;
    // Forging needs the whole of bytes 384 to 387 inside the area; one that ends at 386, for
    // example, is refused.
    if (coversCheck && (offset > kCheckByte || areaEnd < kCheckByte + 4)) {
      throw std::invalid_argument("a data area that holds only part of word 96");
    }
    if (coversCheck) {
      ForgeSelfCoveringCrc(bytes, static_cast<uint32_t>(offset), static_cast<uint32_t>(areaEnd),
                           static_cast<uint16_t>(0x5A00 | (content.seed & 0xFF)));
    } else {
      // The area does not touch word 96, so storing the CRC there cannot change it.
      const uint16_t crc = Crc16(std::span(bytes).subspan(offset, length));
      bytes[kCheckByte] = static_cast<uint8_t>(crc >> 8);
      bytes[kCheckByte + 1] = static_cast<uint8_t>(crc);
    }
    if (defect == Defect::CrcOffByOne) {
      const uint16_t stored = static_cast<uint16_t>(((bytes[kCheckByte] << 8) | bytes[kCheckByte + 1]) + 1);
      bytes[kCheckByte] = static_cast<uint8_t>(stored >> 8);
      bytes[kCheckByte + 1] = static_cast<uint8_t>(stored);
    }
  }
  // Cut last, after the CRC was computed; the header words that remain still describe the full
  // file.
  if (defect == Defect::CutBeforeCheckWord) bytes.resize(kCheckByte);
  return bytes;
}

// Turns a failed write into an exception, which make-qwf reports before it ends with 1.
void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  if (!platform::WriteOutputFile(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace qwf
