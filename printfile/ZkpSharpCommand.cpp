// The "##" records of the job header and the page records that are not raster data.
#include <cstring>
#include <span>

#include "ZkpFile.h"
#include "platform/ByteOrder.h"

namespace printfile {
namespace {

using platform::LoadBe16;
using platform::LoadBe32;

// Null means the code has no fixed length, and its handler must deal with the payload itself.
const CommandCheck* FindCheck(std::span<const CommandCheck> checks, uint16_t code) {
  for (const CommandCheck& check : checks) {
    if (check.code == code) return &check;
  }
  return nullptr;
}

bool IsUnknownCode(std::span<const uint16_t> codes, uint16_t code) {
  for (const uint16_t unknown : codes) {
    if (unknown == code) return true;
  }
  return false;
}

// Reads a text record of n bytes into a field, keeping the first `field` bytes and stepping over
// the rest so the next record is read.
bool ReadTextRecord(ReadBuffer& file, uint32_t length, char* field, size_t fieldSize) {
  // Clearing the field first leaves zeros after a shorter text and removes what an earlier record
  // left there.
  std::memset(field, 0, fieldSize);
  const uint32_t kept = length < fieldSize ? length : static_cast<uint32_t>(fieldSize);
  if (ReadBufferedBytes(reinterpret_cast<uint8_t*>(field), kept, file) == 0) return false;
  return ReadBufferedBytes(nullptr, length - kept, file) != 0;
}

// The values are in 1/600 inch. 9900 gives 16.5 with fractions, and 16 without, because the
// integer division drops the rest.
float Inches(const uint8_t* p, bool fractions) {
  return fractions ? static_cast<float>(LoadBe16(p)) / 600.0f : static_cast<float>(LoadBe16(p) / 600);
}

}  // namespace

// Reads a record's header, checks and loads a fixed-length payload into work, then dispatches on
// the code. Handlers that read from the file themselves must have no entry in commandChecks, or
// the payload would be consumed twice. Failures return a negative code with a text in error.
int CZkpFile::ReadSharpCommand(ReadBuffer& file, ParseState& state, ErrorText& error) {
  if (!state.started) {
    error.Write("sharp command without start command");
    return -30;
  }
  uint8_t head[7];
  if (ReadBufferedBytes(head, sizeof head, file) == 0) {
    error.Write("incomplete sharp command");
    return -31;
  }
  if (head[0] != '#') {
    error.Write("illegal sharp command");
    return -54;
  }
  // After the '#' come a two-byte code and a four-byte payload length, both big-endian.
  const uint16_t code = LoadBe16(head + 1);
  const uint32_t length = LoadBe32(head + 3);

  // A code the build does not know is stepped over, whatever its length.
  if (IsUnknownCode(profile_->unknownCodes, code)) return SkipBufferedBytes(length, file, error);

  // Every check is against the work buffer, so no accepted length may exceed it.
  uint8_t work[128] = {};
  if (const CommandCheck* fixed = FindCheck(profile_->commandChecks, code)) {
    if (fixed->length > sizeof work) {
      error.Write(fixed->illegalText);
      return fixed->illegalCode;
    }
    if (length != fixed->length) {
      error.Write(fixed->illegalText);
      return fixed->illegalCode;
    }
    if (ReadBufferedBytes(work, length, file) == 0) {
      error.Write(fixed->incompleteText);
      return fixed->incompleteCode;
    }
  }

  // For a code without a check entry, work is still all zeros here and the payload is still
  // unread.
  switch (code) {
    case 4:
      if (work[0] != 1) {
        error.Write("undefine platen command");
        return -39;
      }
      // The page size must be set before the first graphics start record, which derives the line
      // capacity and the number of preview rows from it.
      pageWidth = Inches(work + 2, profile_->platenInFractions);
      pageHeight = Inches(work + 4, profile_->platenInFractions);
      platenValueA = Inches(work + 6, profile_->platenInFractions);
      platenValueB = Inches(work + 8, profile_->platenInFractions);
      return 0;
    case 5:
      printCount = LoadBe16(work);
      return 0;
    case 6:
      if (!ReadTextRecord(file, length, jobComment, sizeof jobComment)) {
        error.Write("incomplete job comment");
        return -42;
      }
      return 0;
    case 8:
      if (work[0] > 1) {
        error.Write("undefine head move mode command");
        return -45;
      }
      state.headMoveMode = work[0];
      return 0;
    case 11:
      if (work[0] > 2) {
        error.Write("undefined compress command");
        return -51;
      }
      // Holds for the raster records that follow, until a graphics start sets run-length coding
      // again.
      state.compressMode = work[0];
      return 0;
    case 34:
      if (!ReadTextRecord(file, length, jobName, sizeof jobName)) {
        error.Write("incomplete job name");
        return -88;
      }
      return 0;
    case 43:
      // The second byte counts when the first is set: 1, 1 gives 2; 1, 0 gives 1; 0, 1 gives 0. A
      // nonzero first byte also turns mode 2 into 3.
      rollMode = (work[0] != 0 && work[1] != 0) ? 2 : work[0];
      if (work[0] != 0 && (mode == 2 || mode == 3)) mode = 3;
      return 0;
    case 44:
      // The raw bytes are kept with a flag that they were read, apart from what the profile's hook
      // takes from them.
      std::memcpy(kept.driverSettings2, work, sizeof kept.driverSettings2);
      kept.driverSettings2Read = true;
      profile_->keepSettings2(*this, work);
      return 0;
    case 45:
      std::memcpy(kept.driverSettings, work, sizeof kept.driverSettings);
      kept.driverSettingsRead = true;
      ReadDriverSettings(work);
      return 0;
    case 51:
      return 0;
    case 52: {
      // Byte by byte: a byte 0xFF ends the record as if the file had ended.
      std::memset(platenName, 0, sizeof platenName);
      // Bytes beyond the field are read and dropped, so the file still ends up at the next record.
      for (uint32_t i = 0; i < length; ++i) {
        uint8_t byte = 0;
        if (!file.ReadByte(byte) || byte == 0xFF) {
          error.Write("incomplete platen name");
          return -94;
        }
        if (i < sizeof platenName) platenName[i] = static_cast<char>(byte);
      }
      return 0;
    }
    case 80:
      return ReadGraphicsStartCommand(file, length, state, error);
    case 81:
      return ReadGraphicsEndCommand(file, length, state, error);
    case 82:
      return 0;  // its payload, if any, is met as lead bytes
    case 83:
      return ReadDotCountCommand(file, length, error);
    case 86:
      // The line that later raster records draw to; ReadRasterRecord divides it by 8 to find the
      // preview row.
      state.lineNumber = LoadBe16(work);
      return 0;
    case 144:
      fastWhitePrintMode = work[0];
      return 0;
    default:
      // Raster codes share one reader; any other code is stepped over by its length, so an
      // unhandled record does not end the parse.
      if (code >= 87 && code <= 100) return ReadRasterRecord(file, code, length, state, error);
      return SkipBufferedBytes(length, file, error);
  }
}

// Spreads the payload of record 45 over the reader's fields. It reads up to p[31], so the caller
// must supply at least 32 bytes. Numbers of several bytes are little-endian, except whiteness.
void CZkpFile::ReadDriverSettings(const uint8_t* p) {
  const uint32_t seconds = uint32_t{p[2]} | (uint32_t{p[3]} << 8) | (uint32_t{p[4]} << 16) | (uint32_t{p[5]} << 24);
  const std::time_t time = static_cast<std::time_t>(seconds);
  // The time is converted to the machine's local zone. jobTime points into this object, or is null
  // when the conversion fails.
  jobTime = localtime_r(&time, &jobTimeValue_) != nullptr ? &jobTimeValue_ : nullptr;
  saturation = p[6];
  contrast = p[7];
  colorInkVolume = p[8];
  // Values other than 1 and 2 leave both flags false.
  direction9Is1 = p[9] == 1;
  direction9Is2 = p[9] == 2;
  uniDirection = p[10];
  blackBackground = p[11];
  // Byte 12 packs two switches: 3 sets both, 2 sets blackOnly alone.
  previewVariant = p[12] & 1;
  blackOnly = (p[12] >> 1) & 1;
  mask = p[13];
  printTimeBase = p[14];
  highlight = p[15];
  transColorOn = p[16];
  transColor = uint32_t{p[17]} | (uint32_t{p[18]} << 8) | (uint32_t{p[19]} << 16);
  tolerance = p[20];
  chokeWidth = p[21];
  setting45Byte22 = p[22];
  // Big-endian, unlike the fields around it. AddExtraWhiteLayer scales by (whiteness - 400) / 400,
  // so 600 gives half the white and 400 or less gives none.
  whiteness = LoadBe16(p + 23);
  // The balances are signed bytes: 0xFB is read as -5.
  cyanBalance = static_cast<int8_t>(p[25]);
  magentaBalance = static_cast<int8_t>(p[26]);
  yellowBalance = static_cast<int8_t>(p[27]);
  brightness = p[28];
  minWhiteness = p[29];
  // Bit 0 switches on the divide-and-cap step in FinishWhitePlane; bit 1 is ecoMode.
  whiteBoost = p[30] & 1;
  ecoMode = (p[30] >> 1) & 1;
  blackBalance = static_cast<int8_t>(p[31]);
}

}  // namespace printfile
