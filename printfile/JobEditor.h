// The cores of the print-data editor that join two jobs (merging a colour page over a white page,
// stacking jobs), and their export bodies.
#pragma once

#include <cstdint>
#include <string>

#include "DotCountTotals.h"
#include "JobStreamSets.h"

namespace printfile {

// Writes the closing zero padding of an output after its end command (the Vok pro rule by default).
using EndPadding = int (*)(JobStreamFile& output);
int PadToBlockOf(JobStreamFile& output);

namespace JobEditor {

// Copies input's job header up to and including the head move mode command to the output. The
// start command must be of kind 10-12, byte 1 "P", byte 7 2 or 4 and a page count of 1 or more
// (else -303); the copy adds the colour bit 0x10 to byte 7. A platen command whose values differ
// from (width, height) gives -402. Returns the page count.
int CopyMatchingHeader(JobStreamFile& input, JobStreamFile& output, uint16_t platenWidth, uint16_t platenHeight);

// Input 1 (white only) and input 2 (one colour page) into the output: input 1's last page and
// input 2's page become one page, interleaved band by band.
int Merge(JobStreamFile& input1, JobStreamFile& input2, JobStreamFile& output, EndPadding pad = &PadToBlockOf);
// The pages of input 1, then those of input 2, behind input 2's job header; `value` is the pause
// span of input 2's first page.
int Stack(JobStreamFile& input1, JobStreamFile& input2, int32_t value, JobStreamFile& output,
          EndPadding pad = &PadToBlockOf);
// As Stack for a one-page colour-and-white input 2, with the page settings of `level`.
int StackMmb(JobStreamFile& input1, JobStreamFile& input2, int32_t value, uint8_t level, JobStreamFile& output,
             EndPadding pad = &PadToBlockOf);

}  // namespace JobEditor

// Export bodies: 0 or the export's code (-2800 ... -2810).
int MergeDataImpl(const std::u16string& input1, const std::u16string& input2, const std::u16string& output,
                  FileSystem& files = StdioFileSystem());
int StackDataImpl(const std::u16string& input1, const std::u16string& input2, int32_t value,
                  const std::u16string& output, FileSystem& files = StdioFileSystem());
int StackDataMmbImpl(const std::u16string& input1, const std::u16string& input2, int32_t value, uint8_t level,
                     const std::u16string& output, FileSystem& files = StdioFileSystem());

}  // namespace printfile
