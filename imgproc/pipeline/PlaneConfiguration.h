// The plane-configuration lookup of setup step 1: from the descriptor and the
// parameter block it picks a row of the 124-row table, writes the white limits into the context's
// copy of the parameter block and makes the plane groups.
#pragma once

#include <array>

#include "lumimgproc.h"
#include "pipeline/PlaneGroup.h"

namespace imgproc {

// One group of a table row: weight v, white plane A, white plane B, pass index w.
struct ConfigurationGroup {
  int weight;
  int whitePlaneA;
  int whitePlaneB;
  int passIndex;
};

struct ConfigurationRow {
  int key;         // c
  int resolution;  // horizontalResolution
  int divide;
  int pause;
  int capacity;
  int passKey;  // whitePassKey
  int stored;   // whiteFactorOn
  int groupCount;
  ConfigurationGroup groups[2];
};

constexpr int kConfigurationRows = 124;
extern const std::array<ConfigurationRow, kConfigurationRows> kConfigurationTable;

struct PlaneConfiguration {
  int row = -1;              // index into the table
  int groupCount = 0;        // n
  int colourGroupCount = 0;  // c, for the job-start escape
  std::array<PlaneGroup, kMaxPlaneGroups> groups{};
};

// Looks up the row for the settings and writes whiteMaximum, whiteMinimum, whiteFactorOn and
// whiteCapacity into `params`. Returns 0, or -26 when no row matches.
int LookUpPlaneConfiguration(const ZkImgProcessDescriptor& descriptor, ZkImgProcessParams& params,
                             PlaneConfiguration& out);

}  // namespace imgproc
