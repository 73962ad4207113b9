// The transfer-file reader (`TransferReader`) of a context opened with transferMode 2: it reads the
// file forward, one line record at a time, and fills the mask rows of each band. Every length in the
// file is checked before it is used: a corrupt file gives an error, never a write outside a buffer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace imgproc {

class TransferReader {
 public:
  // Opens the file and reads its header: 0, or -850, -851, -852, -853.
  static int Open(const std::string& path, std::unique_ptr<TransferReader>& out);
  // As Open, on a stream the reader then owns (closed on every path).
  static int Open(std::FILE* file, std::unique_ptr<TransferReader>& out);

  // The mask rows of page lines firstLine .. firstLine + lineCount - 1 into `destination`, rows of
  // `width` bytes one after the other. 0, -860 for a width other than the file's, or the code of the
  // first bad record; after an error every later band gets that code too.
  int ReadBand(int width, int firstLine, int lineCount, uint8_t* destination);

  int width() const { return width_; }

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  TransferReader(std::FILE* file, int width) : file_(file), width_(width) {}
  int ReadLineRecord();
  int ReadLineData();

  std::unique_ptr<std::FILE, FileCloser> file_;
  int width_;
  int64_t lastLine_ = -1;      // page line of the line record last read; INT64_MAX at the end
  std::vector<uint8_t> mask_;  // the mask of that line
  std::vector<uint8_t> data_;  // the data record's bytes as read
  int error_ = 0;
};

}  // namespace imgproc
