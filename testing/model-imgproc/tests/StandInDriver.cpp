#include "StandInDriver.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "Vok2ModelLibrary.h"
#include "Vok500ModelLibrary.h"
#include "Vok8ModelLibrary.h"
#include "Zub5ModelLibrary.h"

namespace model_imgproc::test {

namespace {

// Lowest byte first: 0x0102 is stored as 02 01 00 00. The four bytes must already exist, since
// nothing is resized.
void StoreLe32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// A longer text is cut at `size` and then has no NUL; a shorter one leaves the rest of the field
// as it was, so callers zero the field first.
void StoreText(std::vector<uint8_t>& bytes, size_t offset, size_t size, const std::string& text) {
  std::memcpy(bytes.data() + offset, text.data(), std::min(size, text.size()));
}

// The Zub5 callback's length is 32 bits; the capture keeps the 64-bit form.
int Capture32(const void* data, int32_t length, void* userData, int pad, int stream, int flush) {
  return CaptureStreams::Callback(data, static_cast<uint64_t>(length), userData, pad, stream, flush);
}

// The descriptor goes by value and the params by address of a local that ends with this call. Both
// vectors must be at least as long as the model's record types, because the copies take their
// length from the types.
template <typename Open, typename Descriptor, typename Params, typename Callback>
void* OpenWith(const Library& library, const std::vector<uint8_t>& d, const std::vector<uint8_t>& p, int width,
               void* user, Callback callback, int* status) {
  Descriptor descriptor;
  Params params;
  std::memcpy(descriptor.bytes, d.data(), sizeof descriptor.bytes);
  std::memcpy(params.bytes, p.data(), sizeof params.bytes);
  auto open = library.Entry<Open>("OpenZkImgProcessParam");
  return open(descriptor, &params, width, user, callback, status);
}

}  // namespace

std::string StandInPath(const std::string& variant, const ModelRow& row) {
  return std::string(DUVIDU_MODEL_STANDIN_DIR) + "/" + variant + "/" + row.fileName;
}

// RTLD_LOCAL keeps the entry names, which the models share, out of the global scope, so each
// lookup goes through its own handle.
Library::Library(const std::string& path) : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}

Library::~Library() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

// Null for a failed load as well as an unknown name; Entry casts it unchecked, so test Loaded()
// before calling an entry.
void* Library::Symbol(const char* name) const { return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr; }

Picture HalfDarkPicture(int width, int height, int bytesPerPixel) {
  Picture picture{width, height, bytesPerPixel, {}};
  picture.pixels.assign(picture.Stride() * static_cast<size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = picture.pixels.data() + static_cast<size_t>(y) * picture.Stride();
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = row + static_cast<size_t>(x) * static_cast<size_t>(bytesPerPixel);
      // Integer halving gives an odd width's middle column to the light side: width 5 has 2 black
      // and 3 grey pixels.
      const uint8_t level = x < width / 2 ? 0 : 200;
      pixel[0] = pixel[1] = pixel[2] = level;
      if (bytesPerPixel == 4) pixel[3] = 255;
    }
  }
  return picture;
}

std::vector<uint8_t> MakeDescriptor(const ModelRow& row, const JobRequest& request) {
  std::vector<uint8_t> d(row.descriptorSize);
  for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<uint8_t>(i * 7 + 1);  // every byte visible in the journal
  StoreLe32(d, kInkOffset, request.ink);
  StoreLe32(d, row.copiesOffset, request.copies);
  // Clears the pattern from the whole field, so a short name is followed by NULs and not by
  // pattern bytes.
  std::fill(d.begin() + static_cast<long>(row.jobNameOffset),
            d.begin() + static_cast<long>(row.jobNameOffset + row.jobNameBytes), 0);
  StoreText(d, row.jobNameOffset, row.jobNameBytes, request.jobName);
  return d;
}

std::vector<uint8_t> MakeParams(const ModelRow& row, const JobRequest& request) {
  std::vector<uint8_t> p(row.blockSize);
  // The step differs from the descriptor's, so the two records look different in the journal.
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i * 13 + 5);
  StoreLe32(p, kResolutionOffset, request.at1200 ? kResolutionCode1200 : 0);
  StoreLe32(p, row.transferLayerOffset, request.transferLayer);
  std::fill(p.begin() + static_cast<long>(row.transferFileOffset),
            p.begin() + static_cast<long>(row.transferFileOffset + kTransferFileBytes), 0);
  StoreText(p, row.transferFileOffset, kTransferFileBytes, request.transferFile);
  return p;
}

void* OpenContext(const Library& library, const ModelRow& row, const JobRequest& request, int width, CaptureStreams& capture,
                  int* status) {
  const std::vector<uint8_t> d = MakeDescriptor(row, request);
  const std::vector<uint8_t> p = MakeParams(row, request);
  ZkWriteCallback callback = &CaptureStreams::Callback;
  switch (row.model) {
    case Model::kVok2:
      return OpenWith<Vok2OpenZkImgProcessParamEntry, Vok2ImgDescriptor, Vok2ImgParams>(library, d, p, width, &capture,
                                                                                         callback, status);
    case Model::kVok500:
      // The JSON text replaces both records here; the other models ignore useJson.
      if (request.useJson) {
        auto open = library.Entry<Vok500OpenZkImgProcessJsonEntry>("OpenZkImgProcessJson");
        return open(request.json.c_str(), width, &capture, callback, status);
      }
      return OpenWith<Vok500OpenZkImgProcessParamEntry, Vok500ImgDescriptor, Vok500ImgParams>(
          library, d, p, width, &capture, callback, status);
    case Model::kVok8:
      return OpenWith<Vok8OpenZkImgProcessParamEntry, Vok8ImgDescriptor, Vok8ImgParams>(library, d, p, width, &capture,
                                                                                         callback, status);
    case Model::kVok8Sp:
      return OpenWith<Vok8SpOpenZkImgProcessParamEntry, Vok8SpImgDescriptor, Vok8SpImgParams>(
          library, d, p, width, &capture, callback, status);
    case Model::kVok8e:
      return OpenWith<Vok8eOpenZkImgProcessParamEntry, Vok8eImgDescriptor, Vok8eImgParams>(
          library, d, p, width, &capture, callback, status);
    case Model::kZub5:
      return OpenWith<Zub5OpenZkImgProcessParamEntry, Zub5ImgDescriptor, Zub5ImgParams>(library, d, p, width, &capture,
                                                                                         &Capture32, status);
  }
  // Reached only by a model value outside the cases; RunJob takes this null as a failed open too.
  return nullptr;
}

std::unique_ptr<JobRun> RunJob(const Library& library, const ModelRow& row, const Picture& picture,
                               const JobRequest& request) {
  auto run = std::make_unique<JobRun>();
  run->descriptor = MakeDescriptor(row, request);
  run->params = MakeParams(row, request);
  // The context keeps writing to run->capture until the close, so the JobRun lives on the heap,
  // where returning it does not move it.
  void* context = OpenContext(library, row, request, picture.width, run->capture, &run->openStatus);
  run->opened = context != ZK_INVALID_HANDLE && context != nullptr;
  if (!run->opened) return run;
  auto handle = static_cast<ZkImgProcessHandle>(context);

  // Rounded up so that no row is left over: 32 rows in 3 bands give 11, 11 and 10. A low picture
  // can yield fewer bands than asked, as 4 rows in 3 bands give 2 and 2. `bands` must be above
  // zero.
  const int bandHeight = (picture.height + request.bands - 1) / request.bands;
  for (int first = 0; first < picture.height; first += bandHeight) {
    const int lines = std::min(bandHeight, picture.height - first);
    const uint8_t* rows = picture.Row(first);
    int result;
    if (row.zub5Dialect) {
      Zub5BandHeader band{};
      band.width = picture.width;
      band.height = lines;
      band.planes = 1;
      band.bitCount = static_cast<uint16_t>(picture.bytesPerPixel * 8);
      auto process = library.Entry<Zub5ImgProcessEntry>(picture.bytesPerPixel == 4 ? "ZkImgProcess_RGBA" : "ZkImgProcess");
      result = process(handle, rows, &band, first, 0, 0);
    } else {
      const ZkBandInfo band{0, picture.width, lines};
      // Extra ink selects the RGBA entry whatever the picture's format, so such a picture needs 4
      // bytes a pixel. The Zub5 branch ignores the plane.
      if (!request.extraInk.empty()) {
        auto process = library.Entry<ZkImgProcessRgbaSpEntry>("ZkImgProcess_RGBA_SP");
        // This plane has no row padding, unlike the picture: at width 64, row 8 starts at byte
        // 1024.
        const uint8_t* extra = request.extraInk.data() + static_cast<size_t>(first) * picture.width * 2;
        result = process(handle, rows, extra, &band, first, 0, 0);
      } else {
        auto process = library.Entry<ZkImgProcessEntry>(picture.bytesPerPixel == 4 ? "ZkImgProcess_RGBA" : "ZkImgProcess");
        result = process(handle, rows, &band, first, 0, 0);
      }
    }
    // A failed band does not stop the job: later bands, the page end and the close still run, so
    // each result can be checked and the context is still closed.
    run->bandResults.push_back(result);
  }
  run->endPage = library.Entry<ZkEndPageEntry>("ZkEndPage")(handle, 0);
  run->close = library.Entry<ZkCloseImgProcessEntry>("CloseZkImgProcessParam")(handle);
  return run;
}

}  // namespace model_imgproc::test
