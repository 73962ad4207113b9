// The Vok2 job profile: its option record, the records libvok2imgproc.so is opened with, three
// temporary streams and the channel that tries the printer name as a network address first.
#pragma once

#include "job/JobProfile.h"

namespace vok2 {

const apijob::JobProfile& Vok2JobProfile();

}  // namespace vok2
