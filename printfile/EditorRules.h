// What a model build of the print-data editor does differently from the DuviduApi editor: one
// record handed to every editing core and export body. Each field defaults to the DuviduApi rule.
#pragma once

namespace printfile {

class JobStreamFile;

// Writes the closing zero padding of an output after its end command.
using EndPadding = int (*)(JobStreamFile& output);
// The DuviduApi padding: zero bytes up to a multiple of 10,240 bytes, at least 2,048 of them.
int PadToBlockOf(JobStreamFile& output);

struct EditorRules {
  EndPadding endPadding = &PadToBlockOf;
};

// The DuviduApi rules.
const EditorRules& DuviduEditorRules();

}  // namespace printfile
