// The byte loop of a Zub5 print file, its job commands and the dispatch of its "##" commands.
#include "Zk5File.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <new>
#include <span>

#include "ReaderProfile.h"
#include "JobEscape.h"
#include "platform/ByteOrder.h"

namespace zub5 {
namespace {

using printfile::CommandCheck;
using printfile::ErrorText;
using printfile::ReadBuffer;
using printfile::ReadBufferedBytes;
using platform::LoadBe16;
using platform::LoadBe32;

// The commands whose length is fixed: a payload of another length is refused before any of its
// bytes is read.
constexpr std::array<CommandCheck, 10> kChecks{{
    {0x04, 32, -37, "illegal platen command", -38, "incomplete platen command"},
    {0x05, 8, -40, "illegal print count command", -41, "incomplete print count command"},
    {0x08, 8, -43, "illegal head move mode command", -44, "incomplete head move mode command"},
    {0x0B, 8, -49, "illegal compress command", -50, "incomplete compress command"},
    {0x2D, 32, -92, "illegal driver settings command", -93, "incomplete driver settings command"},
    {0x33, 32, -100, "illegal driver settings command", -101, "incomplete driver settings command"},
    {0x50, 16, -89, "illegal graphics start command", -48, "incomplete graphics start command"},
    {0x51, 16, -52, "illegal graphics end command", -53, "incomplete graphics end command"},
    {0x53, 64, -86, "illegal dot count command", -87, "incomplete dot count command"},
    {0x56, 8, -46, "illegal LF command", -47, "incomplete LF command"},
}};

// Null means that the command has no fixed length, not that it is unknown: text and raster
// commands are absent from the table too.
const CommandCheck* FindCheck(uint16_t code) {
  for (const CommandCheck& check : kChecks) {
    if (check.code == code) return &check;
  }
  return nullptr;
}

// A text payload: its first `kept` bytes into the field (always terminated), the rest read and
// dropped, so that a long payload is never allocated.
bool ReadText(ReadBuffer& file, uint32_t length, char* field, size_t fieldSize) {
  // Clearing the whole field supplies the terminator and removes any longer text an earlier
  // command left there.
  std::memset(field, 0, fieldSize);
  // fieldSize must be at least 1, or the subtraction wraps. With a field of 100 bytes and a
  // payload of 300, 99 bytes are kept and 201 are dropped.
  const uint32_t kept = length < fieldSize - 1 ? length : static_cast<uint32_t>(fieldSize - 1);
  if (ReadBufferedBytes(reinterpret_cast<uint8_t*>(field), kept, file) == 0) return false;
  return ReadBufferedBytes(nullptr, length - kept, file) != 0;
}

}  // namespace

CZk5File::CZk5File(std::string path) : path_(std::move(path)) {}

// Lets one object parse several files: job values, planes and pages of an earlier call are gone
// before the first byte is read. After a failed parse, what was read up to the error stays until
// the next call.
void CZk5File::Reset() {
  state_ = Zk5JobState{};
  planes_.Clear();
  pageList_.clear();
}

// Reads one lead byte at a time and hands the rest of each command to its reader, which must
// consume exactly its own bytes or the next lead byte is read from the middle of a payload. A
// negative result ends the loop, and its text is already in `error`.
int CZk5File::Parse(printfile::File& input, ErrorText& error) {
  Reset();
  ReadBuffer file(input);
  Cursor cursor;
  cursor.compressMode = 1;
  bool anyByte = false;
  int result = 0;
  while (result >= 0 && !cursor.ended) {
    uint8_t lead = 0;
    // Running out of bytes is not judged here; the check after the loop decides whether the job
    // had ended.
    if (!file.ReadByte(lead)) break;
    anyByte = true;
    // Zero bytes between commands are padding, but they count as content: a file of zeros alone
    // gives -96, an empty one -97.
    if (lead == 0) continue;
    if (lead == 0x1B) {
      // The shared escape reader knows nothing of this class, so the job start is passed in as a
      // function working on the same cursor.
      result = printfile::ReadJobEscapeCommand(file, cursor, error, [this](ReadBuffer& f, Cursor& c, ErrorText& e) {
        return ReadJobStart(f, c, e);
      });
    } else if (lead == '#') {
      result = ReadSharpCommand(file, cursor, error);
    } else {
      char text[32];
      std::snprintf(text, sizeof text, "illegal command %02X", lead);
      error.Write(text);
      result = -21;
    }
  }
  // Placed before the returns so that the line buffer goes on success and on error alike.
  planes_.ReleaseLineBuffer();
  if (result < 0) return result;
  if (!cursor.ended) {
    error.Write("nothing job end command");
    return anyByte ? -96 : -97;
  }
  return 0;
}

int CZk5File::ReadJobStart(ReadBuffer& file, Cursor& cursor, ErrorText& error) {
  uint8_t payload[11];
  if (ReadBufferedBytes(payload, sizeof payload, file) == 0) {
    error.Write("incomplete start command");
    return -25;
  }
  if (payload[0] != 0x0A) {
    error.Write("illegal start command");
    return -26;
  }
  if (payload[1] != 0x50) {
    error.Write("undefine start command");
    return -27;
  }
  // Tested after the fixed bytes, so a malformed second start is reported as malformed and not as
  // double.
  if (cursor.started) {
    error.Write("double start command");
    return -28;
  }
  // From here on "##" commands are accepted; ReadSharpCommand refuses them until this is set.
  cursor.started = true;
  // 16 selects mode 1 and every other value mode 2; the byte itself is kept beside it, so the
  // original value is not lost.
  state_.planeMode = payload[7] == 16 ? 1 : 2;
  state_.inkSetByte = payload[7];
  // The counts only size the tables up front; they grow with the file.
  try {
    // The added one makes the sizes run from 1 to 256, so a count of 0 still reserves a slot.
    planes_.EnsureSlots(payload[8] + 1u);
    pageList_.reserve(payload[9] + 1u);
  } catch (const std::bad_alloc&) {
    error.Write("alloc DIB list memory");
    return -33;
  }
  return 0;
}

// Parse has already taken the first "#". The head holds the second one, a two-byte code and a
// four-byte length, both big-endian: 23 00 05 00 00 00 08 is code 0x05 with 8 payload bytes.
int CZk5File::ReadSharpCommand(ReadBuffer& file, Cursor& cursor, ErrorText& error) {
  if (!cursor.started) {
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
  const uint32_t length = LoadBe32(head + 3);

  // 64 is the largest length in kChecks, and the length is matched before the read, so the payload
  // fits. A longer entry in that table needs a larger buffer here.
  uint8_t work[64] = {};
  if (const CommandCheck* check = FindCheck(code)) {
    if (length != check->length) {
      error.Write(check->illegalText);
      return check->illegalCode;
    }
    // For a command in the table the payload is consumed here, so its case below must work from
    // `work` alone. The other cases have to deal with their payload in the file themselves.
    if (ReadBufferedBytes(work, length, file) == 0) {
      error.Write(check->incompleteText);
      return check->incompleteCode;
    }
  }

  switch (code) {
    case 0x04:
      if (work[0] != 1) {
        error.Write("undefine platen command");
        return -39;
      }
      // Whole-number division drops the remainder: 4800 gives 8, and so does 5399.
      state_.platenWidth = LoadBe16(work + 2) / 600;
      state_.platenHeight = LoadBe16(work + 4) / 600;
      state_.platenValueA = LoadBe16(work + 6);
      state_.platenValueB = LoadBe16(work + 8);
      return 0;
    case 0x05:
      state_.printCount = LoadBe16(work);
      return 0;
    case 0x06:
      if (!ReadText(file, length, state_.jobComment, sizeof state_.jobComment)) {
        error.Write("incomplete job comment");
        return -42;
      }
      return 0;
    case 0x08:
      if (work[0] > 1) {
        error.Write("undefine head move mode command");
        return -45;
      }
      state_.headMoveMode = work[0];
      return 0;
    case 0x0B:
      if (work[0] > 2) {
        error.Write("undefined compress command");
        return -51;
      }
      cursor.compressMode = work[0];
      return 0;
    case 0x22:
      if (!ReadText(file, length, state_.jobName, sizeof state_.jobName)) {
        error.Write("incomplete job name");
        return -88;
      }
      return 0;
    case 0x2D:
      std::memcpy(state_.driverSettings, work, sizeof state_.driverSettings);
      // These four bytes are little-endian, unlike the other numbers read here: 10 27 00 00 is
      // 10000. Each is widened before its shift, so a high top byte cannot overflow a signed int.
      state_.printTime = uint32_t{work[2]} | uint32_t{work[3]} << 8 | uint32_t{work[4]} << 16 |
                         uint32_t{work[5]} << 24;
      state_.hasPrintTime = true;
      return 0;
    // The 32 bytes were checked and read above; nothing of them is kept.
    case 0x33:
      return 0;
    case 0x34: {
      // Byte by byte: a byte 0xFF ends the name as if the file had ended.
      std::memset(state_.platenName, 0, sizeof state_.platenName);
      for (uint32_t i = 0; i < length; ++i) {
        uint8_t byte = 0;
        if (!file.ReadByte(byte) || byte == 0xFF) {
          error.Write("incomplete platen name");
          return -94;
        }
        // The loop runs over the full length even when the field is full, so that the file stands
        // at the next command. The last byte of the field stays zero as terminator.
        if (i + 1 < sizeof state_.platenName) state_.platenName[i] = static_cast<char>(byte);
      }
      return 0;
    }
    case 0x50:
      return ReadGraphicsStart(work, cursor, error);
    // The payload's length was checked, but its bytes have no part in closing the page.
    case 0x51:
      FinishPage();
      return 0;
    case 0x52:
      return 0;  // no payload byte is read
    case 0x53:
      return ReadDotCount(work, error);
    case 0x56:
      cursor.lineNumber = LoadBe16(work);
      return 0;
    default:
      // Raster codes are a range, so they are tested here instead of by a case each. Any other
      // code is skipped by its stated length, so an unknown command does not end the parse.
      if (code >= 0x57 && code <= 0x64) return ReadRaster(file, code, length, cursor, error);
      return printfile::SkipBufferedBytes(length, file, error);
  }
}

}  // namespace zub5
