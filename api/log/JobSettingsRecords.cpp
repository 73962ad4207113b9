/*
 * Builds a job step by step from the settings records of a log. Record 0x1190 starts the job and
 * the records after it fill in name, pass and machine fields. The job lives in the caller's
 * optional, so records that come before a 0x1190 are ignored. What differs between models is
 * called through JobSettingsRules.
 */
#include "JobSettingsRecords.h"

#include <utility>

namespace printerlog {

JobEntry JobFromSettingsRecord(const LogRecord& r) {
  JobEntry job;
  job.ids.a = r.Raw4(0);
  job.ids.b = r.Raw4(4);
  job.created = r.LE32(158);
  job.platen = r.Text(52, 8);
  // Byte 11 equal to 0 gives 0 whatever byte 10 holds; otherwise byte 10 chooses 2 (both inks) or
  // 1 (white only).
  job.selectInk = r.Byte(11) == 0 ? 0 : (r.Byte(10) != 0 ? 2 : 1);
  job.highlight = r.Byte(171);
  job.mask = r.Byte(169);
  job.blackInk = r.Byte(167);
  job.minWhite = r.Byte(185);
  job.transColorOn = r.Byte(172) != 0;
  job.transColor = {r.Byte(173), r.Byte(174), r.Byte(175)};
  job.choke = r.Byte(177);
  job.saturation = r.Byte(162);
  job.brightness = r.Byte(184);
  job.contrast = r.Byte(163);
  job.volume = r.Byte(164);
  job.uniDirection = r.Byte(166);
  for (int i = 0; i < 4; ++i) job.colourDots[i] = r.BE32(60 + 4 * i);
  // The last three counts are stored in falling order of offset, unlike the colour counts at 60,
  // 64, 68 and 72.
  job.whiteDots = {r.BE32(108), r.BE32(120), r.BE32(116), r.BE32(112)};
  if (r.PayloadLength() >= 196) {
    job.whiteInk = r.BE32(188);
    job.colourInk = r.BE32(192);
  }
  return job;
}

namespace {

void ReadPassItem(const LogRecord& r, uint64_t offset, JobEntry& job) {
  job.resolution = r.BE16(offset);
  job.multiPass = r.Byte(offset + 4);
  job.pause = r.Byte(offset + 5);
  const uint8_t span = r.Byte(offset + 6);
  // Spans of 25, 45 and 70 are the last of levels 1, 2 and 3, so 26 gives 2 and 71 gives 4.
  // Without a pause the level is 0.
  job.doublePrint = job.pause == 0 ? 0 : span <= 25 ? 1 : span <= 45 ? 2 : span <= 70 ? 3 : 4;
}

}  // namespace

void CollectJobSettingsWith(const LogRecord& r, std::optional<JobEntry>& currentJob, const JobSettingsRules& rules) {
  if (r.Code() == 0x1190) {
    JobEntry job = JobFromSettingsRecord(r);
    rules.settings(r, job);
    currentJob = std::move(job);
    return;
  }
  if (!currentJob) return;
  switch (r.Code()) {
    case 0x0890:
      currentJob->name = r.Text(4, 32);
      break;
    case 0x1290: {
      // An item outside the record changes nothing; n comes from the file, so the offset is
      // computed in 64 bits.
      const uint64_t n = r.BE32(4);
      // Item 1 starts at byte 16 and is read up to byte 22, so a bound that lets it through needs
      // a length of at least 23.
      if (rules.passItemInside(n, r.PayloadLength())) ReadPassItem(r, 16 * n, *currentJob);
      break;
    }
    case 0x1490:
      rules.machine(r, *currentJob);
      break;
    default:
      break;
  }
}

}  // namespace printerlog
