// The shared job-information flow's view of a Zub5 reader: the parse and composition of a file,
// the composite page drawn with the Zub5 kernels, and the preview buffer.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "JobInfoSource.h"
#include "Zk5File.h"

namespace zub5 {

class Zk5JobSource : public printfile::JobInfoSource {
 public:
  Zk5JobSource(CZk5File& reader, std::u16string path) : reader_(reader), path_(std::move(path)) {}

  // Opens the path, parses and composes; `background` receives the garment colour.
  int ParseJob(char16_t* text, size_t textLength, uint32_t& background) override;
  // The composite: the last entry of the page list (-1 when there is none).
  int JobImageCount() const override;
  // The renderer chooser of the other builds is not used: the reader picks its kernel.
  bool DrawJobPage(int index, uint32_t background, printfile::RendererChooser choose) override;
  printfile::PreviewView JobPreview() const override;

 private:
  CZk5File& reader_;
  std::u16string path_;
};

}  // namespace zub5
