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
// Zero bytes after the job end up to a multiple of 2,048 bytes, 2,048 to 4,095 of them.
int PadJobFile(JobStreamFile& output);

// Whether a start command's mode byte (byte 7) is one an operation accepts.
using ModeAccepted = bool (*)(uint8_t mode);
// The page count a polyester rewrite needs for a mode byte, or -1 for a mode byte it refuses.
using PolyEPages = int (*)(uint8_t mode);
namespace JobEditor {
bool MergeWhiteMode(uint8_t mode);       // DuviduApi's: 0x10
bool ColourAndWhiteMode(uint8_t mode);   // DuviduApi's: 0x12, 0x14
int PolyEPageCount(uint8_t mode);        // DuviduApi's: 4 one page, 0x14 two
}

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

  // Every command written is followed by zero bytes up to a multiple of this many bytes of its
  // header and payload (1: as read or built). Page tables written in pieces are not aligned.
  uint8_t commandAlignment = 1;
  // The mode bytes the operations accept: input 2's of a merge, the input's of a separation and
  // input 2's of StackData_MMB; the page count of a polyester rewrite.
  ModeAccepted mergeSecondMode = &JobEditor::MergeWhiteMode;
  ModeAccepted separateMode = &JobEditor::ColourAndWhiteMode;
  ModeAccepted mmbSecondMode = &JobEditor::ColourAndWhiteMode;
  PolyEPages polyEPages = &JobEditor::PolyEPageCount;
  // StackData refuses (-403) two mode bytes whose flag bits 0xE0 are set in both and differ.
  bool stackFlagBitsAgree = false;
  // The builds whose jobs carry white flags in graphics start byte 15 (and page table entry byte
  // 15), the raster commands 0xAB-0xAE beside 0x57-0x64 and the extra-ink dot count command 0xA6.
  bool extraInks = false;
  // The builds whose jobs carry the ink-15 dot count command 0xA7: StackData joins it, the
  // separation drops it.
  bool ink15Counts = false;
  // Byte 18 that the separation writes into both outputs' driver settings2 commands; -1 keeps it.
  int16_t separateSettings2Byte18 = -1;
};

// The DuviduApi rules.
const EditorRules& DuviduEditorRules();

}  // namespace printfile
