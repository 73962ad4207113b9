/*
 * Reads a saved print file and reports its settings as a packed record, with a picture drawn over
 * a chosen background on request. ExtractData sets up the reader and a set of callbacks, then
 * leaves the sequence to the shared flow, which calls back for the record and the background. Both
 * callbacks draw on the same reader, so they make sense only once it has parsed the file. Most
 * fields come straight from the kept driver settings bytes, the rest from values the reader worked
 * out.
 */
#include "JobInformation.h"

#include <cstring>
#include <ctime>

#include "JobInfoFlow.h"
#include "RendererChoice.h"
#include "Vok2ReaderProfile.h"
#include "ZkpFile.h"

namespace vok2 {
namespace {

// Packed fields are written through byte offsets, little-endian whatever the host.
void Put32(Vok2JobInfoRecord& record, size_t offset, int64_t value) {
  // Narrowing keeps the low 32 bits, so a negative value is stored in two's complement: -5 becomes
  // the bytes FB FF FF FF.
  const auto bits = static_cast<uint32_t>(value);
  auto* bytes = reinterpret_cast<uint8_t*>(&record) + offset;
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
}
void Put8(Vok2JobInfoRecord& record, size_t offset, int value) {
  reinterpret_cast<uint8_t*>(&record)[offset] = static_cast<uint8_t>(value);
}
int Flag(bool on) { return on ? 1 : 0; }
// Reads the byte as -128 to 127, so 0xFB gives -5.
int Signed(uint8_t byte) { return static_cast<int8_t>(byte); }

int JobKind(uint8_t startByte7, uint8_t settings12) {
  // Start byte 7 decides alone unless it is exactly 16; then bit 1 of settings byte 12 chooses, so
  // 16 with 6 gives kind 3 and 16 with 4 gives 0.
  if (startByte7 < 16) return 1;
  if (startByte7 > 16) return 2;
  return (settings12 & 2) != 0 ? 3 : 0;
}

}  // namespace

uint32_t Vok2Background(const printfile::CZkpFile& reader) {
  const uint8_t* s = reader.kept.driverSettings;
  // The lowest byte comes first: 0x10, 0x20, 0x30 give 0x302010.
  if (reader.kept.startByte7 != 16 && s[16] != 0) return uint32_t{s[17]} | uint32_t{s[18]} << 8 | uint32_t{s[19]} << 16;
  return reader.mode == 2 ? 0x000000u : 0xFFFFFFu;
}

void FillVok2JobInfo(const printfile::CZkpFile& reader, Vok2JobInfoRecord& record) {
  // Clearing comes first because the text copies below add no terminator and the job time may be
  // left unwritten.
  std::memset(&record, 0, sizeof record);
  const uint8_t* s = reader.kept.driverSettings;
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings22), s[22]);
  // A name as long as the field fills it and leaves no terminator.
  const size_t nameLength = strnlen(reader.jobName, sizeof record.szJobName);
  std::memcpy(record.szJobName, reader.jobName, nameLength);
  if (reader.kept.driverSettingsRead && reader.jobTime != nullptr &&
      std::strftime(record.szJobTime, sizeof record.szJobTime, "%d/%m/%Y %H:%M", reader.jobTime) == 0) {
    // When strftime returns 0 the buffer's contents are unspecified, so the field is emptied
    // again.
    record.szJobTime[0] = '\0';
  }
  // The platen name keeps its first 8 bytes; a longer name has no terminator in the field.
  std::memcpy(record.szPlatenName, reader.platenName, strnlen(reader.platenName, sizeof record.szPlatenName));
  Put8(record, offsetof(Vok2JobInfoRecord, byJobKind), JobKind(reader.kept.startByte7, s[12]));
  Put8(record, offsetof(Vok2JobInfoRecord, byWhiteInkVer), reader.whiteInkVersion);
  Put32(record, offsetof(Vok2JobInfoRecord, bSettings30Bit1), Flag((s[30] & 2) != 0));
  Put8(record, offsetof(Vok2JobInfoRecord, bAcross1200), Flag(reader.xResolutionIs1200 != 0));
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings15), s[15]);
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings13), s[13]);
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings8), s[8]);
  Put8(record, offsetof(Vok2JobInfoRecord, byLevel), reader.doublePrinting);
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings14), s[14]);
  // This pair has its high byte first, unlike the colour bytes: 1 and 44 give 300.
  Put32(record, offsetof(Vok2JobInfoRecord, iSettings23), int{s[23]} << 8 | s[24]);
  Put32(record, offsetof(Vok2JobInfoRecord, bSecondPair), Flag(reader.whiteColorPause != 0));
  Put8(record, offsetof(Vok2JobInfoRecord, bySecondPairValue), reader.whiteColorPauseInterval);
  Put32(record, offsetof(Vok2JobInfoRecord, bFirstPair), Flag(reader.twoLayerWhite != 0));
  Put8(record, offsetof(Vok2JobInfoRecord, byFirstPairValue), reader.twoLayerWhiteInterval);
  // The sense is inverted: the flag is 1 when the byte is 0.
  Put32(record, offsetof(Vok2JobInfoRecord, bSettings11Zero), Flag(s[11] == 0));
  Put32(record, offsetof(Vok2JobInfoRecord, bMultiPass), Flag(reader.multiPass > 1));
  Put32(record, offsetof(Vok2JobInfoRecord, bSettingsColour), Flag(s[16] != 0));
  // The colour is stored even when settings byte 16 is 0, so a reader of the record must look at
  // bSettingsColour first.
  Put32(record, offsetof(Vok2JobInfoRecord, colorSettings),
        int64_t{s[17]} | int64_t{s[18]} << 8 | int64_t{s[19]} << 16);
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings20), s[20]);
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings29), s[29]);
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings21), s[21]);
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings6), s[6]);
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings28), s[28]);
  Put8(record, offsetof(Vok2JobInfoRecord, bySettings7), s[7]);
  Put32(record, offsetof(Vok2JobInfoRecord, iSettings25), Signed(s[25]));
  Put32(record, offsetof(Vok2JobInfoRecord, iSettings26), Signed(s[26]));
  Put32(record, offsetof(Vok2JobInfoRecord, iSettings27), Signed(s[27]));
  Put32(record, offsetof(Vok2JobInfoRecord, iSettings31), Signed(s[31]));
  Put32(record, offsetof(Vok2JobInfoRecord, bSettings10), Flag(s[10] != 0));
  Put32(record, offsetof(Vok2JobInfoRecord, iColorInk), reader.colorInkAmount);
  Put32(record, offsetof(Vok2JobInfoRecord, iWhiteInk), reader.whiteInkAmount);
  Put32(record, offsetof(Vok2JobInfoRecord, iPrintCount), reader.printCount);
}

int ExtractData(char16_t* path, Vok2JobInfoRecord* record, const char16_t* png, uint64_t size) {
  // The length is measured before the flow can overwrite the text with a message. A length of 0
  // ends the call before a reader is built.
  const size_t messageLength = printfile::PathMessageLength(path);
  if (messageLength == 0 || record == nullptr) return printfile::kExtractUnreadable;
  printfile::CZkx2File reader(path);
  printfile::JobInfoBuild build;
  build.recordSize = sizeof(Vok2JobInfoRecord);
  // The callbacks hold the reader by reference, so build must not outlive this call. The cast
  // relies on the flow passing back a buffer of recordSize bytes.
  build.fillRecord = [&reader](void* out) { FillVok2JobInfo(reader, *static_cast<Vok2JobInfoRecord*>(out)); };
  // The colour offered by the flow is ignored; the reader alone decides.
  build.background = [&reader](uint32_t) { return Vok2Background(reader); };
  build.choose = &printfile::ChooseVok2Renderer;
  // The message goes no further than the caller's own string: its characters and its NUL.
  return printfile::ExtractJobInfo(reader, record, build, png, size, path, messageLength);
}

}  // namespace vok2
