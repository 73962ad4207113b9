// The print-data editor of the Vok8 family: the shared editing cores with the family's two rule
// sets, and the two operations only the family has, adding a preview and gathering two one-page
// jobs into one page.
#pragma once

#include <cstdint>
#include <string>

#include "EditorRules.h"
#include "JobStreamSets.h"

namespace vok8family {

// The Vok8 build's rules (the extra-colour build's too): commands aligned to 4 bytes, the 2,048-byte
// end padding, the family's mode bytes, graphics start byte 15, the white rasters 0xAB-0xAE and
// the extra-ink dot count command.
const printfile::EditorRules& Vok8EditorRules();
// The finishing-ink build's: no alignment, the ink-15 dot count command, and a separation that
// takes any mode byte with a colour part and the white bit and marks driver settings2 byte 18.
const printfile::EditorRules& Vok8eEditorRules();

namespace editor {

// Copies the input without its preview commands, with a preview command of the PNG file's bytes
// right after the head move mode command; the end command ends the copy and gets the end padding.
// A PNG file that cannot be opened, or that is larger than a command's payload, gives -103.
int AddPreview(printfile::JobStreamFile& input, printfile::JobStreamFile& output, const std::u16string& png,
               printfile::FileSystem& files, const printfile::EditorRules& rules);

// Input 2's one-page job with input 1's bands laid into its page in band order. Input 1's codes
// are 50 lower where they share a meaning with input 2's.
int Gather(printfile::JobStreamFile& input1, printfile::JobStreamFile& input2,
           printfile::JobStreamFile& output, const printfile::EditorRules& rules);

}  // namespace editor

// Export bodies: 0, or -3500 ... -3503 (AddPreview, which leaves its output) and -3300 ... -3315
// (GatherData, which removes it).
int AddPreviewImpl(const std::u16string& input, const std::u16string& png, const std::u16string& output,
                   printfile::FileSystem& files, const printfile::EditorRules& rules);
int GatherDataImpl(const std::u16string& input1, const std::u16string& input2, const std::u16string& output,
                   printfile::FileSystem& files, const printfile::EditorRules& rules);

}  // namespace vok8family
