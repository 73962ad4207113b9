// The status query of the extra-colour build: the 724-byte record of control request 0x13, which
// carries the remaining orange and green ink after the Vok8 record's inks, and the Vok8 build's
// text tables with those two inks added.
#pragma once

#include "printerquery/StatusQueryProfile.h"

namespace vok8family {

const printerquery::StatusQueryProfile& Vok8SPStatusQueryProfile();

}  // namespace vok8family
