// The pages of the maintenance wizard in sheet order, by template id, and the first page of each
// procedure of the main page's menu.
#pragma once

#include <array>

namespace maintenance {

// Sheet indexes 1-36 after the main page (index 0, template 102): firing 1-6, alignment 1-6, IP
// address 1-4, log 1-2, V-rating 1-2 and the new V-rating page, platen feeding 1-11 and its
// pre-check, clock, circulation schedule 1-2.
inline constexpr std::array<int, 36> kProcedurePageTemplates = {
    129, 130, 131, 132, 133, 134,                     // CFire1Page ... CFire6Page
    137, 138, 139, 140, 141, 142,                     // CPos1Page ... CPos6Page
    135, 136, 307, 308,                               // CIp1Page, CIp2Page, CIp3Page, CIp4Page
    201, 202,                                         // CLog1Page, CLog2Page
    228, 229, 297,                                    // CVRating1Page, CVRating2Page, CNewVRating1Page
    230, 231, 233, 234, 237, 280, 281, 276, 282, 283, 277,  // CImpact1Page ... CImpact11Page
    252,                                              // CImpactPreCheckPage
    309,                                              // CLocalTimeSetting1Page
    310, 311,                                         // CCirculationSchedule1Page, CCirculationSchedule2Page
};

}  // namespace maintenance
