// A test-side builder of print files (job streams), written from the record format alone: zero
// runs, the start and end escapes, "##" records with their padding, and the payloads of the
// records the reader and the editor look into. Every function appends to `bytes`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace printfile::test {

// Record codes.
enum : uint16_t {
  kCodePlaten = 4, kCodePrintCount = 5, kCodeJobComment = 6, kCodeHeadMoveMode = 8, kCodeCompress = 11,
  kCodeJobName = 34, kCodeWithRoll = 43, kCodeDriverSettings2 = 44, kCodeDriverSettings = 45,
  kCodeDriverSettingsB = 51, kCodePlatenName = 52, kCodeGraphicsStart = 80, kCodeGraphicsEnd = 81,
  kCodeDotCount = 83, kCodePageTable = 84, kCodeLf = 86,
  kCodeRasterK = 87, kCodeRasterY = 88, kCodeRasterC = 89, kCodeRasterM = 90,
  kCodeRasterW1 = 91, kCodeRasterW4 = 92, kCodeRasterW3 = 93, kCodeRasterW2 = 94,
  kCodeRasterW4chNormal = 99, kCodeRasterW4chReverse = 100, kCodeThumbnail = 101, kCodeFastMode = 144,
  kCodePlatenHeight = 181, kCodeExtraDotCount = 0xA6, kCodeInk15DotCount = 0xA7,
  kCodeExtraRasterFirst = 0xAB, kCodeExtraRasterLast = 0xAE,
};

struct StartCommand {
  uint8_t kind = 12;        // byte 0 (10: the 11-byte form)
  uint8_t byte1 = 80;       // 'P'
  uint8_t modeByte = 0;     // byte 2
  uint32_t jobTime = 0;     // bytes 3-6, little-endian
  uint8_t inkSet = 16;      // byte 7
  uint8_t pages = 1;        // byte 8
  uint8_t images = 1;       // byte 9
  uint8_t byte10 = 0;
};

struct GraphicsStart {
  uint8_t color = 1;         // byte 0
  uint8_t white = 0;         // byte 1 (2 or 3: special white handling)
  uint8_t density = 0;       // byte 2
  uint8_t images = 1;        // byte 3
  uint8_t direction = 0;     // byte 5
  uint16_t xResolution = 1200;
  uint16_t yResolution = 1200;
  uint8_t multiPass = 0;     // byte 10
  uint8_t byte11 = 0;
  uint8_t byte12 = 0;
  uint8_t depth = 0;         // byte 13: bits 0-1 colour, 2-3 white
  uint8_t flags = 0;         // byte 14
  uint8_t byte15 = 0;
};

// Record 45, the fields by their byte.
struct DriverSettings {
  std::array<uint8_t, 32> bytes{0x00, 0x07};
  DriverSettings& Set(size_t at, uint8_t value) { bytes[at] = value; return *this; }
  DriverSettings& JobTime(uint32_t seconds);     // bytes 2-5, little-endian
  DriverSettings& Whiteness(uint16_t percent);   // bytes 23-24
};

struct DotCountGroup {
  uint8_t ink = 0;
  uint32_t counts[3] = {};
};

struct DotCountEntry {
  uint16_t selector = 0;  // little-endian at bytes 0-1
  uint32_t count = 0;
};

std::vector<uint8_t> StartPayload(const StartCommand& start);
std::vector<uint8_t> GraphicsStartPayload(const GraphicsStart& start);
std::vector<uint8_t> PlatenPayload(uint16_t width, uint16_t height, uint16_t valueA = 0, uint16_t valueB = 0);
std::vector<uint8_t> PageTableEntry(const GraphicsStart& start, uint32_t pageBytes, uint16_t firstBand,
                                    uint32_t lfCount);

// Run-length coder of the raster records: repeats of 2-129 bytes as (257 - n, value), literals of
// 1-128 bytes as (n - 1, bytes).
std::vector<uint8_t> EncodeRunLength(const std::vector<uint8_t>& line);
// One zlib stream of the line.
std::vector<uint8_t> EncodeZlib(const std::vector<uint8_t>& line);

class PrintFileBuilder {
 public:
  std::vector<uint8_t> bytes;

  PrintFileBuilder& Zeros(size_t count);
  PrintFileBuilder& Append(const std::vector<uint8_t>& raw);
  // NUL bytes up to the next multiple of 4.
  PrintFileBuilder& Pad();

  PrintFileBuilder& Start(const StartCommand& start = {});
  PrintFileBuilder& End(uint32_t jobTime = 0, uint32_t closingLength = 0);
  // "##", code, the payload's length and the payload, padded.
  PrintFileBuilder& Record(uint16_t code, const std::vector<uint8_t>& payload);
  // "##", code and a stated length, nothing behind (for records that are cut or read specially).
  PrintFileBuilder& RecordHeader(uint16_t code, uint32_t length);

  // Width and height in 1/600 inch.
  PrintFileBuilder& Platen(uint16_t width, uint16_t height);
  PrintFileBuilder& PlatenInches(int width, int height) {
    return Platen(static_cast<uint16_t>(width * 600), static_cast<uint16_t>(height * 600));
  }
  PrintFileBuilder& PrintCount(uint16_t count);
  PrintFileBuilder& HeadMoveMode(uint8_t mode);
  // Eight-byte records of one or two leading bytes: with roll (byte 0, byte 1), FastMode and the
  // platen height code.
  PrintFileBuilder& WithRoll(uint8_t roll, uint8_t byte1 = 0);
  PrintFileBuilder& FastMode(uint8_t mode);
  PrintFileBuilder& PlatenHeight(uint8_t code);
  PrintFileBuilder& Compress(uint8_t mode);
  PrintFileBuilder& JobName(const std::string& name);
  PrintFileBuilder& PlatenName(const std::string& name);
  PrintFileBuilder& DriverSettingsRecord(const DriverSettings& settings);
  PrintFileBuilder& DriverSettings2(uint8_t qualityMode, uint8_t cutSheetKind = 0, uint8_t rollKind = 254,
                                    uint8_t printQuality = 0, uint8_t whiteInkVersion = 254);
  PrintFileBuilder& GraphicsStartRecord(const GraphicsStart& start);
  PrintFileBuilder& GraphicsEnd(uint16_t firstBand = 0);
  PrintFileBuilder& Lf(uint16_t band);
  // Raster records: margins in dots, then the line's bytes (raw, run-length coded or zlib).
  PrintFileBuilder& RasterRaw(uint16_t code, const std::vector<uint8_t>& line, uint16_t left = 0, uint16_t right = 0);
  PrintFileBuilder& RasterRunLength(uint16_t code, const std::vector<uint8_t>& line, uint16_t left = 0,
                                    uint16_t right = 0);
  PrintFileBuilder& RasterData(uint16_t code, const std::vector<uint8_t>& data, uint16_t left = 0, uint16_t right = 0);
  PrintFileBuilder& RasterZlib(uint16_t code, const std::vector<uint8_t>& line, uint16_t left = 0, uint16_t right = 0);
  PrintFileBuilder& DotCount64(const std::vector<DotCountEntry>& entries);
  PrintFileBuilder& DotCount128(const std::vector<DotCountGroup>& groups);
  PrintFileBuilder& DotCount136(const std::vector<DotCountGroup>& groups, uint32_t whiteAmount, uint32_t colorAmount);
  PrintFileBuilder& PageTable(const std::vector<std::vector<uint8_t>>& entries);
  // The extra-ink dot count command (two groups, two totals) and the ink-15 dot count command
  // (four groups, one total); groups past those are left out.
  PrintFileBuilder& ExtraDotCount(const std::vector<DotCountGroup>& groups, uint32_t firstTotal,
                                  uint32_t secondTotal);
  PrintFileBuilder& Ink15DotCount(const std::vector<DotCountGroup>& groups, uint32_t total);
};

}  // namespace printfile::test
