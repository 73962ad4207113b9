// The status query of the Vok8 build: the 720-byte record of control request 0x0D, the ink
// versions of request 0x19, and the four tables of its status, settings and information texts.
#pragma once

#include "printerquery/StatusQueryProfile.h"

namespace vok8family {

const printerquery::StatusQueryProfile& Vok8StatusQueryProfile();

}  // namespace vok8family
