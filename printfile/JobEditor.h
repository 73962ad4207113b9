// The cores of the print-data editor that join two jobs (merging a colour page over a white page,
// stacking jobs), and their export bodies.
#pragma once

#include <cstdint>
#include <string>

#include "DotCountTotals.h"
#include "EditorRules.h"
#include "JobStreamSets.h"

namespace printfile {

namespace JobEditor {

// Copies input's job header up to and including the head move mode command to the output. The
// start command must be of kind 10-12, byte 1 "P", byte 7 2 or 4 and a page count of 1 or more
// (else -303); the copy adds the colour bit 0x10 to byte 7. A platen command whose values differ
// from (width, height) gives -402. Returns the page count. The copy's byte 7 gains
// `addedModeBits` (the colour bit 0x10, or a merge's whole second mode byte).
int CopyMatchingHeader(JobStreamFile& input, JobStreamFile& output, uint16_t platenWidth, uint16_t platenHeight,
                       uint8_t addedModeBits = 0x10);

// Input 1 (white only) and input 2 (one colour page) into the output: input 1's last page and
// input 2's page become one page, interleaved band by band.
int Merge(JobStreamFile& input1, JobStreamFile& input2, JobStreamFile& output,
          const EditorRules& rules = DuviduEditorRules());
// The pages of input 1, then those of input 2, behind input 2's job header; `value` is the pause
// span of input 2's first page.
int Stack(JobStreamFile& input1, JobStreamFile& input2, int32_t value, JobStreamFile& output,
          const EditorRules& rules = DuviduEditorRules());
// As Stack for a one-page colour-and-white input 2, with the page settings of `level`.
int StackMmb(JobStreamFile& input1, JobStreamFile& input2, int32_t value, uint8_t level, JobStreamFile& output,
             const EditorRules& rules = DuviduEditorRules());

// A colour-and-white job split into a white-only job and a colour-only job. A page table naming
// more pages of a kind than the job holds gives -305.
int Separate(JobStreamFile& input, JobStreamFile& whiteOutput, JobStreamFile& colourOutput,
             const EditorRules& rules = DuviduEditorRules());
// The colour pages before the white pages; `value` selects the pause span of the colour pages
// (ReversalPauseSpan; a value without a span gives -409). A page with both flags or neither
// gives -304.
int Reverse(JobStreamFile& input, JobStreamFile& output, uint8_t value,
            const EditorRules& rules = DuviduEditorRules());
// The pause span of a ReversalData value, -1 for a value of 8 or more.
int ReversalPauseSpan(uint8_t value);

// The two pages of a job of two or more pages take their own graphics start byte 14 (and byte 2
// cleared), in their graphics starts and in the page table. A page count below 2 gives -304.
int ModifyDivide2(JobStreamFile& input, JobStreamFile& output, uint8_t first, uint8_t second,
                  const EditorRules& rules = DuviduEditorRules());
// A white (then colour) job rewritten into its polyester form with the settings of `level` (0-4;
// another level gives -409). Checks -302, -303 and -401 ... -408.
int PolyE(JobStreamFile& input, JobStreamFile& output, uint8_t level,
          const EditorRules& rules = DuviduEditorRules());
// The white ink estimate of the polyester form: scaled by scale/4 above the library's base of 20.
uint32_t PolyEWhiteEstimate(uint32_t value, uint32_t scale);

// The print time of a job in seconds, from its header and the band range of every page.
int EstimatePrintTime(JobStreamFile& input, int32_t& result);
struct PrintTimeHeader {
  int pages = 0;           // start command byte 8
  uint32_t platenInches = 0;  // platen width / 600
  uint8_t settings2Byte2 = 0;  // driver settings2 byte 2: one more pass per page when set
};
// The page loop of EstimatePrintTime: 0 and the estimate, or the first read error.
int EstimatePages(JobStreamFile& input, const PrintTimeHeader& header, int32_t& result);
// The passes of one page: band span B, colour flag K, white flag H, vertical resolution V, image
// count R, driver settings2 byte 2 X, multiple-pass value M, density index G.
uint32_t PageTimeUnits(uint32_t bands, uint32_t colour, uint32_t white, uint32_t yResolution, uint32_t images,
                       uint32_t settings2Byte2, uint32_t multiPass, uint32_t density);

}  // namespace JobEditor

// Export bodies: 0 or the export's code (-2800 ... -2810). `rules` are the model build's.
int MergeDataImpl(const std::u16string& input1, const std::u16string& input2, const std::u16string& output,
                  FileSystem& files = StdioFileSystem(),
                  const EditorRules& rules = DuviduEditorRules());
int StackDataImpl(const std::u16string& input1, const std::u16string& input2, int32_t value,
                  const std::u16string& output, FileSystem& files = StdioFileSystem(),
                  const EditorRules& rules = DuviduEditorRules());
int StackDataMmbImpl(const std::u16string& input1, const std::u16string& input2, int32_t value, uint8_t level,
                     const std::u16string& output, FileSystem& files = StdioFileSystem(),
                  const EditorRules& rules = DuviduEditorRules());
int SeparateDataImpl(const std::u16string& input, const std::u16string& whiteOutput,
                     const std::u16string& colourOutput, FileSystem& files = StdioFileSystem(),
                  const EditorRules& rules = DuviduEditorRules());
// `value` is read as a byte.
int ReversalDataImpl(const std::u16string& input, const std::u16string& output, int32_t value,
                     FileSystem& files = StdioFileSystem(),
                  const EditorRules& rules = DuviduEditorRules());
int ModifyDivide2Impl(const std::u16string& input, const std::u16string& output, uint8_t first, uint8_t second,
                      FileSystem& files = StdioFileSystem(),
                  const EditorRules& rules = DuviduEditorRules());
int PolyEDataImpl(const std::u16string& input, const std::u16string& output, int32_t level,
                  FileSystem& files = StdioFileSystem(),
                  const EditorRules& rules = DuviduEditorRules());
// Writes the estimate as decimal text to the output file, or to the standard output for an empty
// path: 0, -1 when the output cannot be created or written, or the estimate's negative code.
int PrintTimeImpl(const std::u16string& input, const std::u16string& output, FileSystem& files = StdioFileSystem());

}  // namespace printfile
