// What a model build of the print-data editor does differently from the DuviduApi editor: one
// record handed to every editing core and export body. Each field defaults to the DuviduApi rule.
#pragma once

#include <cstdint>

namespace printfile {

class JobStreamFile;

// Writes the closing zero padding of an output after its end command.
using EndPadding = int (*)(JobStreamFile& output);
// The DuviduApi padding: zero bytes up to a multiple of 10,240 bytes, at least 2,048 of them.
int PadToBlockOf(JobStreamFile& output);

// The pause span of a ReversalData value, or -1 for a value the build refuses.
using ReversalSpan = int (*)(uint8_t value);
namespace JobEditor {
int ReversalPauseSpan(uint8_t value);  // DuviduApi's: 0, 25, 45, 70 for 0-3, 0 for 4-7, else -1
}

// How the separation rewrites the two outputs' headers.
enum class SeparationForm {
  // A counting pass first; output 1's driver settings byte 14 and its pages' byte 10 follow the
  // counted pages, and output 1's fast-mode byte 0 becomes 1.
  kCounted,
  // No counting pass: output 1's driver settings and pages keep their values, output 2's driver
  // settings get byte 14 = 4 and bytes 23-24 = 0, the fast-mode command is copied as it stands,
  // and each header command is written to output 2 first.
  kFixed,
};

struct EditorRules {
  EndPadding endPadding = &PadToBlockOf;
  SeparationForm separation = SeparationForm::kCounted;
  ReversalSpan reversalSpan = &JobEditor::ReversalPauseSpan;
  // The ink-set byte (7) a reversal's job start must hold, else -401; 0 checks nothing.
  uint8_t reversalStartInkSet = 0;
};

// The DuviduApi rules.
const EditorRules& DuviduEditorRules();

}  // namespace printfile
