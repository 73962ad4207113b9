// The two ways a Vok500 job opens, as profiles of the band-by-band job bodies: from an option
// record, and from a JSON option text (the record read from it decides the job's page and inks,
// the text itself goes to the image processing). Bands and close are the same whichever opened
// the job.
#pragma once

#include <string>

#include "Vok500Api.h"
#include "job/JobProfile.h"

namespace vok500 {

// The option of the JSON profile: the record read from the caller's text, and that text.
struct JsonJobOption {
  PrintOption record{};
  bool usable = true;  // false: the text is JSON that cannot become a record
  std::string utf8;    // the caller's text as UTF-8
};

// The option of the record profile is a PrintOption.
const apijob::JobProfile& RecordJobProfile();
const apijob::JobProfile& JsonJobProfile();

// The option of the JSON profile for a wide text (null: the empty text).
JsonJobOption JsonJobOptionOf(const char16_t* text);

}  // namespace vok500
