// The Vok pro job profile: its option record, its image-processing forwarders and three
// temporary streams, for the band-by-band job bodies.
#pragma once

#include "job/JobProfile.h"

namespace duviduapi {

const apijob::JobProfile& VokProJobProfile();

}  // namespace duviduapi
