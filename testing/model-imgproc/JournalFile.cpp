/*
 * Reads a journal file back into one JSON value per line, skipping lines that do not parse; an
 * unreadable file gives an empty list.
 */
#include <fstream>

#include "model_imgproc/StandIn.h"

namespace model_imgproc {

std::vector<nlohmann::json> ReadJournalFile(const std::string& path) {
  std::vector<nlohmann::json> entries;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
    if (!entry.is_discarded()) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace model_imgproc
