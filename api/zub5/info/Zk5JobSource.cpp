/*
 * Adapts a borrowed reader to the shared job-information flow. ParseJob comes first: it loads the
 * file, composes the pages and derives the background colour. The page index, the drawing and the
 * preview view then depend on what it left in the reader.
 */
#include "Zk5JobSource.h"

#include "ErrorText.h"
#include "File.h"
#include "JobInfoFill.h"

namespace zub5 {

int Zk5JobSource::ParseJob(char16_t* text, size_t textLength, uint32_t& background) {
  printfile::ErrorText error(text, textLength);
  auto file = printfile::OpenStdioFile(path_, "rb");
  if (file == nullptr) return -1;
  int result = reader_.Parse(*file, error);
  file->Close();
  if (result >= 0) result = reader_.ComposePages(error);
  if (result < 0) return result;
  background = GarmentColour(reader_.State());
  return 0;
}

int Zk5JobSource::JobImageCount() const {
  const auto& pages = reader_.PageList();
  return pages.empty() ? -1 : static_cast<int>(pages.size()) - 1;
}

bool Zk5JobSource::DrawJobPage(int index, uint32_t background, printfile::RendererChooser /*choose*/) {
  // Stops the -1 that JobImageCount gives for an empty page list; other indexes must be below the
  // list's size.
  if (index < 0) return false;
  const int page = reader_.PageList()[static_cast<size_t>(index)];
  // The white-shade flag is on when driver byte 11 is 0.
  return reader_.RenderPreview(page, background, reader_.State().driverSettings[11] == 0);
}

printfile::PreviewView Zk5JobSource::JobPreview() const {
  const auto& planes = reader_.PlaneSlots();
  const auto& state = reader_.State();
  return printfile::PreviewView{planes.preview.get(), static_cast<int>(planes.Stride()),
                                static_cast<int>(planes.Rows()), state.xResolution, state.yResolution, false};
}

}  // namespace zub5
