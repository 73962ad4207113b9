// The status query of the Vok8e build: the 792-byte record of control request 0x18, the ink
// versions of request 0x19 asked for on every query, and the four tables of its status, settings
// and information texts.
#pragma once

#include "printerquery/StatusQueryProfile.h"

namespace vok8family {

const printerquery::StatusQueryProfile& Vok8eStatusQueryProfile();

}  // namespace vok8family
