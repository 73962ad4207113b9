// The roll-to-roll build of the maintenance program: its record and its page list.
#pragma once

#include <array>

#include "maintenance/Variant.h"

namespace maintenance {

// Sheet indexes 1-38 after the main page: firing 1-6, the alignment's pages 7-14 (the background
// choice, then steps 1 to 7 with the roll build's two pattern pages at 9 and 12), IP address,
// log, V-rating, platen feeding, its pre-check, clock, circulation schedule.
inline constexpr std::array<int, 38> kRollPageTemplates = {
    129, 130, 131, 132, 133, 134,                     // CFire1Page ... CFire6Page
    137, 138, 312, 139, 140, 313, 141, 142,           // CPos1Page, CPos2Page, CPos7Page, CPos3Page ... CPos6Page
    135, 136, 307, 308,                               // CIp1Page ... CIp4Page
    201, 202,                                         // CLog1Page, CLog2Page
    228, 229, 297,                                    // CVRating1Page, CVRating2Page, CNewVRating1Page
    230, 231, 233, 234, 237, 280, 281, 276, 282, 283, 277,  // CImpact1Page ... CImpact11Page
    252,                                              // CImpactPreCheckPage
    309,                                              // CLocalTimeSetting1Page
    310, 311,                                         // CCirculationSchedule1Page, CCirculationSchedule2Page
};

// The record of lumcareroll.
const Variant& RollVariant();

}  // namespace maintenance
