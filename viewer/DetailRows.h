// The rows of the details list: a label entry and its job-information text, in the list's order,
// each row only when it applies to the job.
#pragma once

#include <string>
#include <vector>

namespace printfile {
class CZkpFile;
}

namespace viewer {

struct DetailRow {
  int labelId = 0;  // 0: an empty row between the groups
  std::u16string value;
};

std::vector<DetailRow> DetailRows(const printfile::CZkpFile& reader);

}  // namespace viewer
