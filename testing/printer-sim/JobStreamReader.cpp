/*
 * Walks a print job from its first byte to its last, checks its framing and counts what it holds.
 * Each step looks at the current position and consumes a run of zeros, the job-start escape, a
 * record or the job-end escape. Start and end escape must each occur once, with the records
 * between them, while zeros may stand between these elements. The first error ends the walk, and
 * the counts gathered until then stay in the result.
 */
#include "printer_sim/JobStreamReader.h"

#include <algorithm>
#include <string_view>

#include "printer_sim/Wire.h"

namespace printer_sim {
namespace {

constexpr size_t kRecordHeaderSize = 8;  // "##", 16-bit code, 32-bit payload length

// The size test comes first because std::equal would read past the end of a shorter input.
bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// The job time is stored low byte first, unlike the record fields: 01 02 00 00 reads as 513.
uint32_t ReadLe32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// Holds a view of the job and a reference to the visitor, so both must outlive it. Run moves the
// result out, so an object serves for one run.
class Reader {
 public:
  Reader(std::span<const uint8_t> job, const RecordVisitor& visit) : job_(job), visit_(visit) {
    out_.bytes = job.size();
  }

  JobStreamReading Run() {
    while (pos_ < job_.size() && out_.error.empty()) Step();
    // A missing escape is reported at the end of the job and only if no earlier error was found.
    // An empty job fails here with offset 0.
    if (out_.error.empty() && !out_.jobStart) Fail(job_.size(), "no job-start escape");
    if (out_.error.empty() && !out_.jobEnd) Fail(job_.size(), "no job-end escape");
    return std::move(out_);
  }

 private:
  void Step() {
    const std::span<const uint8_t> rest = job_.subspan(pos_);
    if (rest[0] == 0) return SkipZeros();
    if (StartsWith(rest, kHeaderMarker)) return JobStart(rest);
    if (StartsWith(rest, kTrailerMarker)) return JobEnd(rest);
    if (rest.size() >= 2 && rest[0] == '#' && rest[1] == '#') return Record(rest);
    Fail(pos_, "neither a record nor an escape");
  }

  void SkipZeros() {
    const size_t start = pos_;
    while (pos_ < job_.size() && job_[pos_] == 0) ++pos_;
    // Zeros between the two escapes are skipped without being counted.
    if (!out_.jobStart) {
      out_.leadingZeros += pos_ - start;
    } else if (out_.jobEnd) {
      out_.trailingZeros += pos_ - start;
    }
  }

  void JobStart(std::span<const uint8_t> rest) {
    if (out_.jobStart) return Fail(pos_, "a second job-start escape");
    // The length is tested before any field at a fixed offset is read.
    if (rest.size() < kHeaderSize) return Fail(pos_, "job-start escape cut short");
    out_.jobStart = true;
    out_.jobTime = ReadLe32(&rest[8]);
    out_.planeGroups = rest[13];
    pos_ += kHeaderSize;
  }

  void JobEnd(std::span<const uint8_t> rest) {
    if (!out_.jobStart) return Fail(pos_, "job-end escape before the job-start escape");
    if (out_.jobEnd) return Fail(pos_, "a second job-end escape");
    if (rest.size() < kTrailerSize) return Fail(pos_, "job-end escape cut short");
    out_.jobEnd = true;
    out_.jobEndT = ReadBe16(&rest[14]);
    pos_ += kTrailerSize;
  }

  void Record(std::span<const uint8_t> rest) {
    if (!out_.jobStart) return Fail(pos_, "record before the job-start escape");
    if (out_.jobEnd) return Fail(pos_, "record after the job-end escape");
    if (rest.size() < kRecordHeaderSize) return Fail(pos_, "record header cut short");
    const uint16_t code = ReadBe16(&rest[2]);
    // Kept in 64 bits so that adding the header size to the largest 32-bit length cannot wrap
    // around.
    const uint64_t payloadLength = ReadBe32(&rest[4]);
    const uint64_t length = kRecordHeaderSize + payloadLength;
    if (length > rest.size()) return Fail(pos_, "record longer than the bytes that follow");
    // Every record is padded with zeros to a multiple of four bytes.
    const uint64_t padded = (length + 3) & ~uint64_t{3};
    // A payload of 5 bytes gives a length of 13, padded to 16, so three zero bytes must follow,
    // even after the last record.
    if (padded > rest.size()) return Fail(pos_ + length, "record padding cut short");
    const auto padding = rest.subspan(length, padded - length);
    if (std::any_of(padding.begin(), padding.end(), [](uint8_t b) { return b != 0; })) {
      return Fail(pos_ + length, "record padding is not zero");
    }
    // Nothing is counted until the record has passed every check, so a rejected record leaves no
    // trace in the tallies.
    ++out_.records;
    if (code == kPageHeaderRecord) ++out_.pageHeaders;
    if (code == kInkEstimateRecord) ++out_.pages;
    RecordTally& tally = out_.recordsByCode[code];
    ++tally.count;
    // The byte tally includes the record header but not the padding, which is summed separately.
    tally.bytes += length;
    tally.padding += padded - length;
    // The visitor is optional and gets a view into the job, without header or padding.
    if (visit_) visit_(code, rest.subspan(kRecordHeaderSize, payloadLength));
    pos_ += padded;
  }

  // Only records the error; the loop in Run stops because the text is no longer empty.
  void Fail(uint64_t offset, std::string_view what) {
    out_.error = std::string(what) + " at offset " + std::to_string(offset);
    out_.errorOffset = offset;
  }

  std::span<const uint8_t> job_;
  const RecordVisitor& visit_;
  size_t pos_ = 0;
  JobStreamReading out_;
};

}  // namespace

JobStreamReading ReadJobStream(std::span<const uint8_t> job, const RecordVisitor& visit) {
  return Reader(job, visit).Run();
}

}  // namespace printer_sim
