// The demo's reading of the ink-estimate record, on a job whose dot counts stand for a known
// volume: the figures in hundredths of a cc (as the viewer shows them), the counts in microlitres.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "JobStreamSummary.h"
#include "printer_sim/Wire.h"

namespace {

void PutBe32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A job of the job-start escape, one ink-estimate record and the job-end escape.
std::vector<uint8_t> JobWithInkEstimate(const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> job(printer_sim::kHeaderSize, 0);
  std::copy(printer_sim::kHeaderMarker.begin(), printer_sim::kHeaderMarker.end(), job.begin());
  std::vector<uint8_t> record = {'#', '#', 0x00, 0x53, 0, 0, 0, 0};
  PutBe32(record, 4, static_cast<uint32_t>(payload.size()));
  record.insert(record.end(), payload.begin(), payload.end());
  job.insert(job.end(), record.begin(), record.end());
  std::vector<uint8_t> trailer(printer_sim::kTrailerSize, 0);
  std::copy(printer_sim::kTrailerMarker.begin(), printer_sim::kTrailerMarker.end(), trailer.begin());
  job.insert(job.end(), trailer.begin(), trailer.end());
  return job;
}

TEST(DemoInkEstimate, FiguresAreHundredthsOfACcAndDotsMicrolitres) {
  std::vector<uint8_t> payload(136, 0);
  PutBe32(payload, 0 * 16 + 4, 1'000'000);   // white: a million large drops of 38 pl, 38 ul
  PutBe32(payload, 4 * 16 + 8, 1'000'000);   // black: a million medium drops of 20 pl
  PutBe32(payload, 6 * 16 + 12, 1'000'000);  // cyan: a million small drops of 9.92 pl
  // The image processing's figures for them: (4 x 38 + 205) / 10 and (29.92 + 65) / 10.
  PutBe32(payload, 128, 35);
  PutBe32(payload, 132, 9);

  const JobStreamSummary summary = SummariseJobStream(JobWithInkEstimate(payload));
  ASSERT_TRUE(summary.reading.WellFormed()) << summary.reading.error;
  EXPECT_NEAR(summary.ink.whiteMicrolitres, 38.0, 1e-9);
  EXPECT_NEAR(summary.ink.colourMicrolitres, 29.92, 1e-9);
  EXPECT_EQ(summary.ink.whiteFigure, 35u);
  EXPECT_EQ(summary.ink.colourFigure, 9u);

  const std::string text = InkEstimateText(summary.ink);
  EXPECT_NE(text.find("white 0.35 cc, colour 0.09 cc (the job's figures 35 and 9, in hundredths of a cc)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("white 38.0 ul (counted four times), colour 29.9 ul"), std::string::npos) << text;
  EXPECT_EQ(text.find("ml"), std::string::npos) << text;
}

}  // namespace
