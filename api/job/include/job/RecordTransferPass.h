// The transfer-pass setter of a job profile for an option record with the fields byTransLayer,
// szFileName and szTransFile, whatever else its layout holds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

namespace apijob {

// Sets the record's transfer layer and, where given, its output file and mask file names. False,
// with the record unchanged, when a name does not fit its field with its terminator.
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
