// The transfer-pass change of an option record with the fields byTransLayer, szFileName and
// szTransFile, for the job profiles of the builds whose records have them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

namespace apijob {

// Sets the record's transfer layer and, where given, its output file and mask file names; false
// (the record unchanged) when a name does not fit its field with its terminator.
template <class Record>
bool SetRecordTransferPass(void* option, uint8_t layer, const std::string* fileName, const std::string* transFile) {
  Record& record = *static_cast<Record*>(option);
  if ((fileName != nullptr && fileName->size() >= sizeof record.szFileName) ||
      (transFile != nullptr && transFile->size() >= sizeof record.szTransFile)) {
    return false;
  }
  const auto set = [](auto& field, const std::string& text) {
    std::fill(std::begin(field), std::end(field), '\0');
    std::copy(text.begin(), text.end(), field);
  };
  record.byTransLayer = layer;
  if (fileName != nullptr) set(record.szFileName, *fileName);
  if (transFile != nullptr) set(record.szTransFile, *transFile);
  return true;
}

}  // namespace apijob
