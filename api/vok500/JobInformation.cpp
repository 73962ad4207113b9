/*
 * Reads a saved print file and fills the Vok500 job-information record from it. ExtractData builds
 * a reader for the path and gives the shared extraction flow a build whose record size and fill
 * callback are those of this model. The callback has the DuviduApi record filled first, copies its
 * shared runs of bytes to their Vok500 offsets, and then writes the values that differ. The path
 * buffer is both input and output, so its length is measured before the flow starts.
 */
#include "JobInformation.h"

#include <cstring>

#include "ExtractData.h"
#include "JobInfoRecord.h"
#include "Vok500ReaderProfile.h"
#include "ZkpFile.h"

namespace vok500 {
namespace {

using Canonical = printfile::JobInfoRecord;

// A run of bytes the DuviduApi record holds at another offset.
struct Move {
  // `to` is an offset in the Vok500 record, `from` one in the DuviduApi record, and `width` a
  // count of bytes.
  size_t to;
  size_t from;
  size_t width;
};

// Every value the two records share; the rest of the Vok500 record is its own.
constexpr Move kMoves[] = {
    {0, offsetof(Canonical, jobName), 128 + 20 + 1 + 8 + 1},  // name, date, method, platen, ink
    {158, offsetof(Canonical, ecoMode), 4},
    {163, offsetof(Canonical, resolutionCode), 1},
    {164, offsetof(Canonical, colorInkVolume), 1},
    {165, offsetof(Canonical, doublePrinting), 1},
    {166, offsetof(Canonical, highlight), 1},
    {167, offsetof(Canonical, mask), 1},
    {170, offsetof(Canonical, printTimeFactor), offsetof(Canonical, chokeWidth) + 1 - offsetof(Canonical, printTimeFactor)},
    {215, offsetof(Canonical, saturation), sizeof(Canonical) - offsetof(Canonical, saturation)},
};
// The runs end where the records say they end.
static_assert(offsetof(Canonical, chokeWidth) + 1 - offsetof(Canonical, printTimeFactor) ==
              offsetof(Vok500JobInfoRecord, byChoke) + 1 - offsetof(Vok500JobInfoRecord, iPrintTimeFactor));
// The last run reaches the end of both records, so their tails from the saturation on must be
// equally long, or the copy would overrun the target or leave bytes out.
static_assert(sizeof(Canonical) - offsetof(Canonical, saturation) ==
              sizeof(Vok500JobInfoRecord) - offsetof(Vok500JobInfoRecord, bySaturation));
// The first run starts at 0 in both records, so an equal offset of its last member shows that they
// agree in length up to there.
static_assert(offsetof(Canonical, inkSelection) + 1 == offsetof(Vok500JobInfoRecord, byInkSelection) + 1);

// Writes the low 32 bits, lowest byte first, whatever the host's byte order; 1 becomes 1, 0, 0, 0.
// Going byte by byte also frees `offset` from any alignment.
void Put32(Vok500JobInfoRecord& record, size_t offset, int64_t value) {
  const auto bits = static_cast<uint32_t>(value);
  auto* bytes = reinterpret_cast<uint8_t*>(&record) + offset;
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
}
void Put8(Vok500JobInfoRecord& record, size_t offset, int value) {
  reinterpret_cast<uint8_t*>(&record)[offset] = static_cast<uint8_t>(value);
}

// The settings2 bytes read as 0 when they hold 0xFE.
uint8_t Settings2Value(const printfile::CZkpFile& reader, size_t at) {
  // `at` is not checked, so callers have to pass an index within driverSettings2.
  const uint8_t value = reader.kept.driverSettings2[at];
  return value == 0xFE ? 0 : value;
}

// Swaps the reader's code into the record's scale: 2 stays 2, 0 becomes 1, and any other code
// becomes 0.
int PrintQuality(int code) {
  if (code == 2) return 2;
  return code == 0 ? 1 : 0;
}

}  // namespace

void FillVok500JobInfo(const printfile::CZkpFile& reader, Vok500JobInfoRecord& record) {
  Canonical canonical;
  printfile::FillJobInfoRecord(reader, canonical);
  std::memset(&record, 0, sizeof record);
  const auto* from = reinterpret_cast<const uint8_t*>(&canonical);
  auto* to = reinterpret_cast<uint8_t*>(&record);
  // Bytes that no run covers, such as 162, 168 and 169, keep the zero of the memset unless one of
  // the Put calls below writes them.
  for (const Move& move : kMoves) std::memcpy(to + move.to, from + move.from, move.width);

  Put8(record, offsetof(Vok500JobInfoRecord, byPrintQuality), PrintQuality(reader.printQualityCode));
  Put8(record, offsetof(Vok500JobInfoRecord, bySettings2A), Settings2Value(reader, 20));
  Put8(record, offsetof(Vok500JobInfoRecord, bySettings2B), Settings2Value(reader, 19));
  // Reduced to a flag: a byte of 5 gives 1, while 0 and 0xFE both give 0.
  Put32(record, offsetof(Vok500JobInfoRecord, bSettings2C), Settings2Value(reader, 23) != 0 ? 1 : 0);
}

int ExtractData(char16_t* path, Vok500JobInfoRecord* record, const char16_t* png, uint64_t size) {
  // Measured while the buffer still holds the path, because a failure message may later replace
  // that text.
  const size_t messageLength = printfile::PathMessageLength(path);
  if (messageLength == 0 || record == nullptr) return printfile::kExtractUnreadable;
  printfile::CZkpFile reader(path, printfile::ApiPreviewRenderers(), printfile::Vok500ReaderProfile());
  printfile::JobInfoBuild build = printfile::CanonicalJobInfoBuild(reader);
  // Size and callback belong together: the callback casts the untyped target to this record, so
  // the size must be that of the same type.
  build.recordSize = sizeof(Vok500JobInfoRecord);
  // Captures the reader by reference, so the build must not be used after this function returns.
  build.fillRecord = [&reader](void* out) { FillVok500JobInfo(reader, *static_cast<Vok500JobInfoRecord*>(out)); };
  // The message goes no further than the caller's own string: its characters and its NUL.
  return printfile::ExtractJobInfo(reader, record, build, png, size, path, messageLength);
}

}  // namespace vok500
