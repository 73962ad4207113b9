// The record of every call a stand-in library took: one JSON object per call (entry, arguments,
// result), kept in memory for the test that loaded the library and, when DUVIDU_STANDIN_JOURNAL
// names a file, appended to it as one line per call for tests that drive a child process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace model_imgproc {

void JournalAppend(nlohmann::json entry);
std::string JournalText();  // a JSON array of the entries
void JournalClear();

std::string Hex(const void* data, size_t size);
// FNV-1a over the bytes, as 16 hex digits: enough to tell bands apart in a journal.
std::string HashHex(const void* data, size_t size);

}  // namespace model_imgproc
