// The folder of the file this code was loaded from: the library's own folder, where its
// transparent-colour list lies (for a program that links the code in, the program's folder).
#pragma once

#include <filesystem>

namespace advdlg {

std::filesystem::path LibraryFolder();

}  // namespace advdlg
