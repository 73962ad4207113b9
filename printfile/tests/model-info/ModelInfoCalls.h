// The model libraries' job-information code, called from programs that exercise the readers (the
// fuzz target and the benchmarks). Each library's calls live in a source of their own: the
// libraries' public headers cannot share a translation unit.
#pragma once

#include <cstdint>
#include <string>

namespace printfile {
class CZkpFile;
}

namespace modelinfo {

// The record fillers, on a reader that parsed a file with the library's reader profile.
void FillVok2Record(const printfile::CZkpFile& reader);
void FillVok500Record(const printfile::CZkpFile& reader);

// The bodies of Vok2ExtractData and Vok500ExtractData: the file's record, and its picture when
// `png` is not empty.
int RunVok2ExtractData(const std::u16string& path, const std::u16string& png, uint64_t size);
int RunVok500ExtractData(const std::u16string& path, const std::u16string& png, uint64_t size);

}  // namespace modelinfo
