// The byte loop of a Vok8-family print file, its job escape and the dispatch of its "##" records.
#include "Vok8ZkpFile.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <new>

#include "JobEscape.h"
#include "RasterDecoding.h"
#include "ReaderProfile.h"
#include "platform/ByteOrder.h"

namespace vok8family {
namespace {

using printfile::CommandCheck;
using printfile::ErrorText;
using printfile::ReadBuffer;
using printfile::ReadBufferedBytes;
using platform::LoadBe16;
using platform::LoadBe32;

// The records whose payload length is fixed (the dot count has three lengths, 136 the longest):
// another length is refused before a byte is read.
constexpr std::array<CommandCheck, 14> kChecks{{
    {0x04, 32, -37, "illegal platen command", -38, "incomplete platen command"},
    {0x05, 8, -40, "illegal print count command", -41, "incomplete print count command"},
    {0x08, 8, -43, "illegal head move mode command", -44, "incomplete head move mode command"},
    {0x0B, 8, -49, "illegal compress command", -50, "incomplete compress command"},
    {0x2B, 8, -102, "illegal with roll command", -103, "incomplete with roll command"},
    {0x2C, 32, -92, "illegal driver settings2 command", -93, "incomplete driver settings2 command"},
    {0x2D, 32, -92, "illegal driver settings command", -93, "incomplete driver settings command"},
    {0x33, 32, -100, "illegal driver settings command", -101, "incomplete driver settings command"},
    {0x50, 16, -89, "illegal graphics start command", -48, "incomplete graphics start command"},
    {0x51, 16, -52, "illegal graphics end command", -53, "incomplete graphics end command"},
    {0x53, 136, -86, "illegal dot count command", -87, "incomplete dot count command"},
    {0x56, 8, -46, "illegal LF command", -47, "incomplete LF command"},
    {0x90, 8, -98, "illegal FastMode command", -99, "incomplete FastMode command"},
    {0xB5, 8, -55, "illegal platen height command", -56, "incomplete platen height command"},
}};

// The length is compared as signed, so a stored length of 0x80000000 or more arrives negative and
// fits no record.
bool LengthFits(const CommandCheck& check, int32_t length) {
  if (check.code == 0x53) return length == 64 || length == 128 || length == 136;
  return length == static_cast<int32_t>(check.length);
}

// A text payload is read whole; its first 128 bytes are kept. A negative length reads nothing.
bool ReadText(ReadBuffer& file, int32_t length, char (&field)[129]) {
  // Clearing the whole field removes the text of an earlier record and leaves the terminator in
  // place, since at most 128 of the 129 bytes are filled. Of a 200-byte text, 128 bytes are kept
  // and the other 72 are read without being stored, so the next record is met at its start.
  std::memset(field, 0, sizeof field);
  if (length <= 0) return true;
  const uint32_t kept = length < 128 ? static_cast<uint32_t>(length) : 128u;
  if (ReadBufferedBytes(reinterpret_cast<uint8_t*>(field), kept, file) == 0) return false;
  return ReadBufferedBytes(nullptr, static_cast<uint32_t>(length) - kept, file) != 0;
}

// The division is done in integers and drops any part of an inch: 8400 gives 14, and so does 8700.
float WholeInches(const uint8_t* bytes) { return static_cast<float>(LoadBe16(bytes) / 600); }

}  // namespace

// A longer path is cut to kPathCapacity units. The four-sample plane layout only serves until
// ReadJobStartCommand builds the store for the job's own channel count.
CZkpFile::CZkpFile(std::u16string_view path, const ReaderBuild& build)
    : path_(path.substr(0, kPathCapacity)), build_(build), planes_(printfile::PlaneLayout{4, 4}) {}

// The common table is searched before the build's own checks, so a build cannot override a code
// listed in kChecks, only add to it. Null means that ReadSharpCommand leaves the payload unread
// for the case that handles the code.
const CommandCheck* CZkpFile::FindCheck(uint16_t code) const {
  for (const CommandCheck& check : kChecks) {
    if (check.code == code) return &check;
  }
  for (const CommandCheck& check : build_.extraChecks) {
    if (check.code == code) return &check;
  }
  return nullptr;
}

const ExtraRaster* CZkpFile::FindExtraRaster(uint16_t code) const {
  for (const ExtraRaster& raster : build_.extraRasters) {
    if (raster.code == code) return &raster;
  }
  return nullptr;
}

// Two things outlive the reset: the white selector, which Parse stores just before calling this,
// and the plane budget, which is read before the store is cleared and set again afterwards. A new
// field that must survive a parse has to be saved here in the same way.
void CZkpFile::ResetJobState() {
  const uint32_t selector = state_.whiteSelector;
  state_ = JobState{};
  state_.whiteSelector = selector;
  state_.kept.resolutionCode = build_.resolutionCodeAtReset;
  const uint64_t budget = planes_.Budget();
  planes_.Clear();
  planes_.SetPlaneBudget(budget);
}

// An empty path returns -501 before the error buffer is touched, and a file that cannot be opened
// returns -20 without a message written here, so callers must go by the code. The file is closed
// whether or not the parse succeeds.
int CZkpFile::ParseFile(char16_t* errorText, size_t errorTextLength, uint32_t whiteSelector, uint32_t* background,
                        int headerOnly, int /*unused*/, int wantBackground) {
  if (path_.empty()) return -501;
  ErrorText error(errorText, errorTextLength);
  std::unique_ptr<printfile::File> file = printfile::OpenStdioFile(path_, "rb");
  if (file == nullptr) return -20;
  const int result = Parse(*file, error, whiteSelector, background, headerOnly != 0, wantBackground != 0);
  file->Close();
  return result;
}

// Each pass of the loop takes one lead byte: zero is padding, 0x1B starts an escape command and
// '#' a record. The handler consumes the rest of its command, so a handler that reads too little
// or too much makes the loop take payload bytes for commands. A negative result ends the loop, as
// does parse.ended.
int CZkpFile::Parse(printfile::File& input, ErrorText& error, uint32_t whiteSelector, uint32_t* background,
                    bool headerOnly, bool wantBackground) {
  state_.whiteSelector = whiteSelector;
  ReadBuffer file(input);
  ParseState parse;
  parse.compressMode = 1;
  parse.headerOnly = headerOnly;
  ResetJobState();

  uint64_t bytesRead = 0;
  int result = 0;
  while (result >= 0 && !parse.ended) {
    uint8_t lead = 0;
    // Running out of bytes before the job has ended is an error only in a full parse; a
    // header-only parse may stop here with its result intact. A file without a single byte gives
    // -97 in both cases.
    if (parse.stop || !file.ReadByte(lead)) {
      if (!headerOnly) {
        error.Write("nothing job end command");
        result = -96;
      }
      if (bytesRead == 0) result = -97;
      break;
    }
    ++bytesRead;
    if (lead == 0) continue;
    if (lead == 0x1B) {
      result = printfile::ReadJobEscapeCommand(
          file, parse, error, [this](ReadBuffer& f, ParseState& p, ErrorText& e) { return ReadJobStartCommand(f, p, e); });
    } else if (lead == '#') {
      result = ReadSharpCommand(file, parse, error);
    } else {
      char text[32];
      std::snprintf(text, sizeof text, "illegal command %02X", lead);
      error.Write(text);
      result = -21;
    }
  }

  // This is reached after success and failure alike, so the line buffer does not stay allocated
  // once the loop is over.
  planes_.ReleaseLineBuffer();
  if (state_.kept.driver16 != 0 && wantBackground && background != nullptr) {
    *background = state_.kept.backgroundColour;
  }
  if (result >= 0 && !headerOnly) result = AppendCompositeImage(error);
  // This follows the driver colour on purpose: for a job without white planes, white overrides
  // whatever was stored in background above.
  if (state_.whitePlaneMode != 2 && state_.whitePlaneMode != 3 && background != nullptr) *background = 0xFFFFFF;
  return result;
}

// The start command fixes the ink set, and with it the plane layout, so it must come before any
// '#' record and may come only once. The last 16 bytes are read even after a refused type or a
// second start, and their absence is not an error.
int CZkpFile::ReadJobStartCommand(ReadBuffer& file, ParseState& parse, ErrorText& error) {
  uint8_t payload[11];
  if (ReadBufferedBytes(payload, sizeof payload, file) == 0) {
    error.Write("incomplete start command");
    return -25;
  }
  if (payload[0] != 12) {
    error.Write("illegal start command");
    return -26;
  }
  int result = 0;
  if (payload[1] != 'P') {
    error.Write("undefine start command");
    result = -27;
  } else if (parse.started) {
    error.Write("double start command");
    result = -28;
  } else {
    state_.kept.inkByte = payload[7];
    // The low four bits of the ink byte stand for white: 0x21 gives mode 2, 0x20 gives mode 1.
    // Mode 3 can only come later, from the roll record 0x2B.
    state_.whitePlaneMode = (payload[7] & 0x0F) != 0 ? 2 : 1;
    state_.channelCount = (payload[7] & 0x60) != 0 ? build_.extraInkChannels : 4;
    // No plane exists before the job start: the store is made for this job's pixel.
    const uint64_t budget = planes_.Budget();
    // The new store starts without the caller's limit, so the budget is carried over by hand, as
    // in ResetJobState.
    planes_ = Planes(printfile::PlaneLayout{state_.channelCount, 4});
    planes_.SetPlaneBudget(budget);
    parse.started = true;
    // The counts only size the tables up front; they grow with the file within the plane budget.
    try {
      planes_.EnsureSlots(payload[8] + 2u);
      images_.reserve(payload[9] + 2u);
    } catch (const std::bad_alloc&) {
      error.Write("alloc DIB list memory");
      result = -33;
    }
  }
  uint8_t trailing[16];
  (void)ReadBufferedBytes(trailing, sizeof trailing, file);
  return result;
}

void CZkpFile::KeepDriverSettings(const uint8_t* p) {
  KeptSettings& kept = state_.kept;
  // The time stamp and the background colour are little-endian, unlike the other multi-byte values
  // of the records. The bytes are joined as unsigned, so a high top byte does not make the 32-bit
  // value negative.
  const time_t seconds = static_cast<time_t>(uint32_t{p[2]} | uint32_t{p[3]} << 8 | uint32_t{p[4]} << 16 |
                                             uint32_t{p[5]} << 24);
  kept.hasTimeStamp = localtime_r(&seconds, &kept.timeStamp) != nullptr;
  // A failed conversion may leave the structure partly filled, so it is zeroed and hasTimeStamp
  // stays false.
  if (!kept.hasTimeStamp) kept.timeStamp = std::tm{};
  kept.driver6 = p[6];
  kept.driver7 = p[7];
  kept.driver8 = p[8];
  kept.driver9Is1 = p[9] == 1;
  kept.driver9Is2 = p[9] == 2;
  kept.driver10 = p[10];
  kept.driver11 = p[11];
  kept.driver12Bit0 = (p[12] & 1) != 0;
  kept.driver12Bit1 = (p[12] & 2) != 0;
  kept.driver13 = p[13];
  kept.driver14 = p[14];
  kept.driver15 = p[15];
  kept.driver16 = p[16];
  // Byte 17 ends up lowest: bytes 10, 20, 30 in hex become 0x302010.
  kept.backgroundColour = uint32_t{p[17]} | uint32_t{p[18]} << 8 | uint32_t{p[19]} << 16;
  kept.driver20 = p[20];
  kept.driver21 = p[21];
  kept.driver22 = p[22];
  kept.driver23to24 = LoadBe16(p + 23);
  // These bytes are signed settings, so 0xFF is kept as -1 rather than 255.
  kept.driver25 = static_cast<int8_t>(p[25]);
  kept.driver26 = static_cast<int8_t>(p[26]);
  kept.driver27 = static_cast<int8_t>(p[27]);
  kept.driver28 = p[28];
  kept.driver29 = p[29];
  kept.driver30Bit0 = (p[30] & 1) != 0;
  kept.driver30Bit1 = (p[30] & 2) != 0;
  kept.driver30Bit2 = (p[30] & 4) != 0;
  kept.driver31 = static_cast<int8_t>(p[31]);
}

// The byte loop has already taken the first '#'. The head holds the second one, a two-byte code
// and a four-byte length, both big-endian: 23 00 04 00 00 00 20 is code 0x04 with 32 payload
// bytes. A record with a check is then read whole into work; for the others the payload is still
// in the file when the switch is reached, and the case has to deal with it.
int CZkpFile::ReadSharpCommand(ReadBuffer& file, ParseState& parse, ErrorText& error) {
  if (!parse.started) {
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
  const uint16_t code = LoadBe16(head + 1);
  const auto length = static_cast<int32_t>(LoadBe32(head + 3));

  // Only checked lengths (136 bytes at most) enter the command buffer.
  uint8_t work[136] = {};
  // A code without a check leaves work all zero, so a case may use work only if its code is sure
  // to have one.
  if (const CommandCheck* check = FindCheck(code)) {
    if (!LengthFits(*check, length)) {
      error.Write(check->illegalText);
      return check->illegalCode;
    }
    if (ReadBufferedBytes(work, static_cast<uint32_t>(length), file) == 0) {
      error.Write(check->incompleteText);
      return check->incompleteCode;
    }
  }

  KeptSettings& kept = state_.kept;
  switch (code) {
    case 0x04:
      if (work[0] != 1) {
        error.Write("undefine platen command");
        return -39;
      }
      state_.platenWidth = WholeInches(work + 2);
      state_.platenHeight = WholeInches(work + 4);
      state_.platenValueA = WholeInches(work + 6);
      state_.platenValueB = WholeInches(work + 8);
      return 0;
    case 0x05:
      kept.printCount = LoadBe16(work);
      return 0;
    case 0x06:
      if (!ReadText(file, length, kept.jobComment)) {
        error.Write("incomplete job comment");
        return -42;
      }
      return 0;
    case 0x08:
      if (work[0] > 1) {
        error.Write("undefine head move mode command");
        return -45;
      }
      parse.headMoveMode = work[0];
      return 0;
    case 0x0B:
      if (work[0] != 0 && work[0] != 1 && work[0] != 2 && work[0] != 16 && work[0] != 17) {
        error.Write("undefined compress command");
        return -51;
      }
      // The mode applies to the raster records that follow, until another compress record changes
      // it; Parse starts with mode 1.
      parse.compressMode = work[0];
      return 0;
    case 0x22:
      if (!ReadText(file, length, kept.jobName)) {
        error.Write("incomplete job name");
        return -88;
      }
      return 0;
    case 0x2B:
      // Roll becomes 2 when both of the first bytes are set, otherwise it keeps the first byte.
      // White mode moves from 2 to 3 only, so a job without white stays in mode 1.
      kept.roll = work[0];
      if (work[0] != 0) {
        if (work[1] != 0) kept.roll = 2;
        if (state_.whitePlaneMode == 2 || state_.whitePlaneMode == 3) state_.whitePlaneMode = 3;
      }
      return 0;
    case 0x2C:
      kept.settings2Byte6 = work[6];
      kept.settings2Byte14 = work[14];
      kept.settings2Byte16 = work[16];
      // 254 is read as 0 in the single field, while the copy in settings2 keeps the raw byte.
      // ScaledSettingValue therefore makes the same replacement for byte 18 itself.
      kept.settings2Byte21 = work[21] == 254 ? 0 : work[21];
      std::memcpy(kept.settings2, work, sizeof kept.settings2);
      return 0;
    case 0x2D:
      KeepDriverSettings(work);
      return 0;
    // The payload has already been read and checked above, so returning here drops its values
    // without losing the place in the file.
    case 0x33:
      return 0;
    case 0x34: {
      // Byte by byte: a byte 0xFF ends the name as if the file had ended; 31 bytes are kept.
      std::memset(kept.platenName, 0, sizeof kept.platenName);
      for (int32_t i = 0; i < length; ++i) {
        uint8_t byte = 0;
        if (!file.ReadByte(byte) || byte == 0xFF) {
          error.Write("incomplete platen name");
          return -94;
        }
        // Bytes past the 31st are still read, to reach the next record, but not stored. A negative
        // length skips the loop and leaves the name empty.
        if (static_cast<size_t>(i) + 1 < sizeof kept.platenName) kept.platenName[i] = static_cast<char>(byte);
      }
      return 0;
    }
    case 0x50:
      return ReadGraphicsStartCommand(work, parse, error);
    case 0x51:
      return ReadGraphicsEndCommand();
    case 0x52:
      return 0;  // no payload byte is read
    case 0x53: {
      const int result = ReadDotCountCommand(work, static_cast<uint32_t>(length));
      // ReadDotCountCommand gets no error object, so its message is written here.
      if (result < 0) error.Write("undefine dot count mode command");
      return result;
    }
    case 0x56:
      parse.lineNumber = LoadBe16(work);
      return 0;
    case 0x90:
      kept.fastMode = work[0];
      return 0;
    case 0xB5:
      kept.platenHeightCode = work[0];
      // The flag tells a height code of 0 apart from a job that sent none.
      kept.platenHeightGiven = true;
      return 0;
    case 0xA6:
    case 0xA7:
      // The extra dot counts of the builds with extra inks; other builds skip them.
      if (FindCheck(code) == nullptr) return printfile::SkipBufferedBytes(length, file, error);
      // Both amounts lie deep in the payload, so they hold real data only because the build's
      // check has filled work.
      if (code == 0xA6) kept.extraInkAmount = LoadBe32(work + 36);
      else kept.secondExtraInkAmount = LoadBe32(work + 64);
      return 0;
    default:
      // The build's own raster codes are looked up before the common range, so a build may give a
      // code from 0x57 to 0x64 a different selector.
      if (const ExtraRaster* raster = FindExtraRaster(code)) {
        return ReadRasterLine(file, raster->selector, length, parse, error);
      }
      if (code >= 0x57 && code <= 0x64) {
        return ReadRasterLine(file, printfile::RasterPlaneOfRecord(code), length, parse, error);
      }
      // An unknown code does not fail the job: its payload is passed over by the stated length and
      // the loop goes on with the next command.
      return printfile::SkipBufferedBytes(length, file, error);
  }
}

}  // namespace vok8family
