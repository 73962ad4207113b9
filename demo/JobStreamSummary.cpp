/*
 * Reads a job stream through the printer simulator's reader and picks out of its records what the
 * demo prints. SummariseJobStream gives the reader a callback that receives a record's code and
 * payload; it collects the passes in stream order, while a later ink estimate or thumbnail
 * replaces an earlier one. InkEstimateText and RecordName turn the results into terminal text.
 */
#include "JobStreamSummary.h"

#include <cstdio>

#include "printer_sim/Wire.h"

namespace {

constexpr uint16_t kThumbnailRecord = 0x65;
constexpr size_t kInkEstimateSize = 136;  // eight 16-byte entries, then the two figures

// Microlitres of one estimate entry: large, medium and small dots at 600 dpi.
double EntryMicrolitres(const uint8_t* entry) {
  using printer_sim::ReadBe32;
  // The entry's first four bytes stay out of the sum. A picolitre is 1e-6 microlitres, so 100000
  // large dots of 38 picolitres give 3.8.
  return ReadBe32(entry + 4) * 3.8e-5 + ReadBe32(entry + 8) * 2e-5 + ReadBe32(entry + 12) * 9.92e-6;
}

// Entries 0-3 each carry the white planes, entries 4-7 the black, magenta, cyan and yellow ones.
InkEstimate ReadInkEstimate(std::span<const uint8_t> p) {
  InkEstimate ink;
  ink.whiteMicrolitres = EntryMicrolitres(&p[0]);
  // Entry 4 starts at byte 64 and entry 7 ends at byte 127, just before the two figures.
  for (size_t entry = 4; entry < 8; ++entry) ink.colourMicrolitres += EntryMicrolitres(&p[16 * entry]);
  ink.whiteFigure = printer_sim::ReadBe32(&p[128]);
  ink.colourFigure = printer_sim::ReadBe32(&p[132]);
  return ink;
}

}  // namespace

JobStreamSummary SummariseJobStream(std::span<const uint8_t> stream) {
  JobStreamSummary out;
  out.reading = printer_sim::ReadJobStream(stream, [&](uint16_t code, std::span<const uint8_t> payload) {
    // ReadInkEstimate indexes up to byte 135 without checks of its own, so the exact size is
    // required here; a record of another size leaves ink as it was.
    if (code == printer_sim::kInkEstimateRecord && payload.size() == kInkEstimateSize) out.ink = ReadInkEstimate(payload);
    if (code == printer_sim::kPageHeaderRecord && payload.size() >= 2) out.passes.push_back({payload[0] != 0, payload[1]});
    if (code == kThumbnailRecord) out.thumbnailPng.assign(payload.begin(), payload.end());
  });
  return out;
}

// Dividing by 100 turns a figure of 250 into 2.50 cc. The allowance formulas are printed as text
// and not evaluated here.
std::string InkEstimateText(const InkEstimate& ink) {
  char text[400];
  std::snprintf(text, sizeof text,
                "ink estimate: white %4.2f cc, colour %4.2f cc (the job's figures %u and %u, in hundredths of a cc)\n"
                "  from the dot counts: white %.1f ul (counted four times), colour %.1f ul, each with a fixed\n"
                "  allowance: white (4 x ul + 205) / 10, colour (ul + 65) / 10 hundredths of a cc\n",
                ink.whiteFigure / 100.0, ink.colourFigure / 100.0, ink.whiteFigure, ink.colourFigure,
                ink.whiteMicrolitres, ink.colourMicrolitres);
  return text;
}

// An unknown code gives an empty string rather than null, so the result can go straight to a
// printf %s.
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
    case 0x57:
      return "raster line, black";
    case 0x58:
      return "raster line, yellow";
    case 0x59:
      return "raster line, cyan";
    case 0x5A:
      return "raster line, magenta";
    case 0x5B:
      return "raster line, black alt.";
    case 0x5C:
      return "raster line, yellow alt.";
    case 0x5D:
      return "raster line, cyan alt.";
    case 0x5E:
      return "raster line, magenta alt.";
    case 0x63:
      return "raster line, white A";
    case 0x64:
      return "raster line, white B";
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
      return "";
  }
}
