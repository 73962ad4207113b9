// Parses arbitrary bytes as a print file, in full and header only, with a small plane budget so
// that a section cannot ask for more memory than the fuzzer allows. After a full parse succeeds,
// the page of every image entry is rendered with both renderer sets, with and without the
// white-only flag. A page that several entries show is rendered once: a graphics start alone may
// add 255 entries of one page, and rendering the same planes again finds nothing new. The Vok2
// and Vok500 readers then parse the same bytes in full and render with the API renderers, their
// only use, and each successful parse fills that library's job-information record.
#include <cstddef>
#include <cstdint>
#include <set>

#include "ModelInfoCalls.h"
#include "Vok2ReaderProfile.h"
#include "Vok500ReaderProfile.h"
#include "ZkpFile.h"
#include "platform/InputFile.h"

namespace {

enum class RecordFiller { None, Vok2, Vok500 };

void ParseAndRender(const uint8_t* data, size_t size, int headerOnly, int viewer,
                    const printfile::ReaderProfile& profile, RecordFiller filler = RecordFiller::None) {
  printfile::MemoryFile file(data, size);
  printfile::CZkpFile reader(u"fuzz.zkxp", viewer != 0 ? printfile::ViewerPreviewRenderers()
                                                      : printfile::ApiPreviewRenderers(),
                             profile);
  reader.SetPlaneBudget(uint64_t{64} << 20);
  char16_t error[1024] = {};
  uint32_t background = 0x123456;
  const int channel = size > 0 ? data[0] & 3 : 0;
  const int result = reader.ParseOpenedFile(file, error, 1024, channel, &background, headerOnly, 1);
  const int images = reader.GetImageCount();
  if (result < 0 || headerOnly != 0) return;
  if (filler == RecordFiller::Vok2) modelinfo::FillVok2Record(reader);
  if (filler == RecordFiller::Vok500) modelinfo::FillVok500Record(reader);
  std::set<int> renderedPages;
  for (int index = 0; index <= images && index < reader.imageCount; ++index) {
    if (!renderedPages.insert(reader.imagePage[static_cast<size_t>(index)]).second) continue;
    for (int whiteOnly = 0; whiteOnly <= 1; ++whiteOnly) reader.DecodePage(index, whiteOnly, background);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Files over the cap never reach the decoder: the bounded reading refuses them.
  if (size > platform::kPrintFileCap) return 0;
  for (int headerOnly = 0; headerOnly <= 1; ++headerOnly) {
    for (int viewer = 0; viewer <= (headerOnly != 0 ? 0 : 1); ++viewer) {
      ParseAndRender(data, size, headerOnly, viewer, printfile::DuviduReaderProfile());
    }
  }
  ParseAndRender(data, size, 0, 0, printfile::Vok2ReaderProfile(), RecordFiller::Vok2);
  ParseAndRender(data, size, 0, 0, printfile::Vok500ReaderProfile(), RecordFiller::Vok500);
  return 0;
}
