// The debug copy of the job stream: "Quorvel/prndata.dat" in the common application-data folder
// (D4). The folder is never created; a file that cannot be opened is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace imgproc {

std::filesystem::path DebugCopyPath();

// Appends the pieces as one byte string, then zero bytes up to a multiple of 4.
void AppendToDebugCopy(const uint8_t* first, size_t firstLength, const uint8_t* second, size_t secondLength);

void DeleteDebugCopy();

}  // namespace imgproc
