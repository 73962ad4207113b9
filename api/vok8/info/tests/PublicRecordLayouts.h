// The job-information records of the extra-colour and Vok8e libraries as their public headers
// declare them (packed, little-endian, every offset asserted there), against which the family's
// tables are checked.
#pragma once

#include "Vok8SPApi.h"
#include "Vok8eApi.h"
