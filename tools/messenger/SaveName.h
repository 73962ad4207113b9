// The names the Save flow offers and saves under. Linux allows 255 bytes in a file name, so the
// base of a name keeps at most 250 bytes before ".zkxp" and 249 before ".zkxpr", cut at a
// character boundary. Only the file-name part of a path is ever cut or changed: the folder the
// user chose stays as it is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace messenger {

enum class PrintFileKind { Ordinary, Roll };

// The viewer's answer: its low byte 1 asks for saving; the bits above it tell the kind.
bool ViewerAsksToSave(int32_t result);
PrintFileKind KindOfViewerResult(int32_t result);

std::string_view ExtensionOf(PrintFileKind kind);  // ".zkxp" or ".zkxpr"

// The document name's base name (after the last '/' or '\', without its extension), cut, with
// the kind's extension.
std::string DefaultSaveName(std::string_view documentName, PrintFileKind kind);

// The path the user confirmed, made the path to save to: a leading "\\?\" removed, the file
// name's extension removed, its base cut, and the kind's extension appended.
std::string SavePathOfChoice(std::string_view chosen, PrintFileKind kind);

}  // namespace messenger
