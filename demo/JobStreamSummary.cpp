#include "JobStreamSummary.h"

namespace {

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

JobStreamSummary SummariseJobStream(const std::vector<uint8_t>& s) {
  JobStreamSummary out;
  size_t pos = 0;
  while (pos < s.size()) {
    if (s[pos] == 0) {
      size_t end = pos;
      while (end < s.size() && s[end] == 0) ++end;
      uint64_t run = end - pos;
      if (!out.jobStart) {
        out.leadingZeros += run;
      } else if (out.jobEnd) {
        out.trailingZeros += run;
      } else {
        out.otherZeros += run;
      }
      pos = end;
    } else if (s[pos] == 0x1B && s.size() - pos >= 16 && s[pos + 1] == 0x7C && s[pos + 2] == 0x31 &&
               s[pos + 3] == 0x30 && (s[pos + 4] == 0x40 || s[pos + 4] == 0x24)) {
      bool start = s[pos + 4] == 0x40;
      size_t size = start ? 32 : 16;
      if (s.size() - pos < size) break;
      out.jobTime = uint32_t{s[pos + 8]} | uint32_t{s[pos + 9]} << 8 | uint32_t{s[pos + 10]} << 16 |
                    uint32_t{s[pos + 11]} << 24;
      if (start) {
        out.jobStart = true;
        out.groups = s[pos + 13];
      } else {
        out.jobEnd = true;
        out.jobEndT = (s[pos + 14] << 8) | s[pos + 15];
      }
      pos += size;
    } else if (s[pos] == '#' && s.size() - pos >= 8 && s[pos + 1] == '#') {
      uint16_t code = static_cast<uint16_t>((s[pos + 2] << 8) | s[pos + 3]);
      uint64_t length = 8 + uint64_t{Be32(&s[pos + 4])};
      uint64_t padded = (length + 3) & ~uint64_t{3};
      if (s.size() - pos < padded) break;
      const uint8_t* payload = &s[pos + 8];
      if (code == 0x53 && length == 144) {
        ++out.pages;
        out.whiteInkFigure = Be32(payload + 128);
        out.colourInkFigure = Be32(payload + 132);
      }
      if (code == 0x65) out.thumbnailPng.assign(payload, payload + (length - 8));
      RecordTally& tally = out.records[code];
      ++tally.count;
      tally.bytes += length;
      tally.padding += padded - length;
      pos += padded;
    } else {
      break;
    }
  }
  if (pos < s.size()) out.error = "unreadable byte at offset " + std::to_string(pos);
  return out;
}

const char* RecordName(uint16_t code) {
  switch (code) {
    case 0x04:
      return "platen size and offset";
    case 0x05:
      return "copies";
    case 0x08:
      return "option 08";
    case 0x0B:
      return "compression";
    case 0x22:
      return "job name";
    case 0x24:
      return "resolution option";
    case 0x2B:
      return "ink volume";
    case 0x2C:
      return "print-mode settings";
    case 0x2D:
      return "job settings";
    case 0x31:
      return "check record";
    case 0x33:
      return "direction";
    case 0x34:
      return "platen name";
    case 0x50:
      return "page header";
    case 0x51:
      return "page end";
    case 0x53:
      return "ink estimate";
    case 0x54:
      return "plane-group summaries";
    case 0x56:
      return "band start";
    case 0x65:
      return "thumbnail";
    case 0x6F:
      return "thumbnail mode";
    case 0x70:
      return "host versions";
    case 0x71:
      return "host information";
    case 0x90:
      return "white mode";
    default:
      return code >= 0x57 && code <= 0x64 ? "raster line" : "";
  }
}
