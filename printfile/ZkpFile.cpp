#include "ZkpFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace printfile {

void FreeDeleter::operator()(void* pointer) const { std::free(pointer); }

SampleBuffer AllocateSamples(uint64_t count) {
  if (count > SIZE_MAX / sizeof(uint16_t)) return nullptr;
  // calloc(0) may give null; one sample keeps an empty plane distinct from a missing one.
  return SampleBuffer(static_cast<uint16_t*>(std::calloc(count > 0 ? static_cast<size_t>(count) : 1, sizeof(uint16_t))));
}

CZkpFile::CZkpFile(const char16_t* path, const PreviewRendererSet& renderers) : renderers_(&renderers) {
  size_t length = 0;
  if (path != nullptr) {
    while (path[length] != u'\0') ++length;
  }
  // A path that does not fit is refused when the file is opened, never cut: its first
  // characters may name another file.
  if (length >= kPathLength) {
    pathTooLong_ = true;
    return;
  }
  std::copy(path, path + length, filePath);
  filePath[length] = u'\0';
  // The extension is the text from the last '.' on, compared without regard to ASCII case.
  size_t dot = length;
  for (size_t i = 0; i < length; ++i) {
    if (filePath[i] == u'.') dot = i;
  }
  static constexpr char16_t kZkx2[] = u".zkx2";
  if (dot < length && length - dot == 5) {
    bool same = true;
    for (size_t i = 0; i < 5; ++i) {
      char16_t c = filePath[dot + i];
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
      same = same && c == kZkx2[i];
    }
    isZkx2 = same ? 1 : 0;
  }
}

CZkpFile::~CZkpFile() = default;

int CZkpFile::ParseFile(char16_t* errorText, size_t errorTextLength, int channel, uint32_t* backgroundColor,
                        int headerOnly, int /*unused*/, int reportTransparentColor) {
  if (pathTooLong_) return kOpenFailed;
  if (filePath[0] == u'\0') return -501;
  const std::unique_ptr<File> file = OpenStdioFile(std::u16string_view(filePath), "rb");
  if (file == nullptr) return kOpenFailed;
  return ParseOpenedFile(*file, errorText, errorTextLength, channel, backgroundColor, headerOnly,
                         reportTransparentColor);
}

int CZkpFile::ParseOpenedFile(File& file, char16_t* errorText, size_t errorTextLength, int channel,
                              uint32_t* backgroundColor, int headerOnly, int reportTransparentColor) {
  ErrorText error(errorText, errorTextLength);
  whiteChannel = channel;
  ReadBuffer buffer(file);
  ParseState state;
  state.headerOnly = headerOnly != 0;
  ResetJobSettings();

  int result = 0;
  uint64_t leadBytes = 0;
  while (result >= 0 && !state.stop && !state.ended) {
    uint8_t lead = 0;
    if (!buffer.ReadByte(lead)) {
      if (!state.ended && !state.headerOnly) {
        error.Write("nothing job end command");
        result = -96;
      }
      break;
    }
    ++leadBytes;
    if (lead == 0) continue;
    if (lead == 0x1B) {
      result = ReadJobEscapeCommand(*this, buffer, state, error, &ReadJobStartCommand);
    } else if (lead == '#') {
      result = ReadSharpCommand(buffer, state, error);
    } else {
      char text[32];
      std::snprintf(text, sizeof text, "illegal command %02X", lead);
      error.Write(text);
      result = -21;
    }
  }
  if (leadBytes == 0) {
    error.Write("");
    result = -97;
  }

  state.lineBuffer.reset();
  if (backgroundColor != nullptr && reportTransparentColor != 0 && transColorOn != 0) {
    *backgroundColor = transColor;
    if (mode == 1) *backgroundColor = 0xFFFFFF;
  }
  if (result >= 0 && !state.headerOnly) result = AddTotalPage(error);
  if (mode == 1 && backgroundColor != nullptr) *backgroundColor = 0xFFFFFF;
  return result;
}

int CZkpFile::GetImageCount() const { return imageCount >= 2 ? imageCount - 1 : imageCount; }

int CZkpFile::GetImageKind(int index) const {
  if (index < 0 || index >= imageCount) return 0;
  return imageKind[static_cast<size_t>(index)];
}

void CZkpFile::ResetJobSettings() {
  xResolution = 1200;
  yResolution = 1200;
  mode = 0;
  whiteKind = 0;
  pageWidth = 14.0f;
  pageHeight = 16.0f;
  platenValueA = 0;
  platenValueB = 0;
  whiteMultiLevel = 1;
  colorMultiLevel = 1;

  std::memset(jobName, 0, sizeof jobName);
  jobTime = nullptr;
  std::memset(jobComment, 0, sizeof jobComment);
  setting45Byte22 = 0;
  std::memset(platenName, 0, sizeof platenName);
  cutSheetKind = rollKind = rollMode = inkSet = blackBackground = resolutionCode = 0;
  mask = highlight = printTimeBase = whiteness = whiteBoost = ecoMode = 0;
  printQualityCode = whiteInkVersion = fastWhitePrintMode = densityIndex = 0;
  qualityMode = 1;
  whiteLayerCopies = 0;

  saturation = brightness = contrast = 0;
  cyanBalance = magentaBalance = yellowBalance = blackBalance = 0;
  transColorOn = 0;
  transColor = 0;
  tolerance = minWhiteness = chokeWidth = previewVariant = blackOnly = colorInkVolume = 0;
  doublePrinting = direction9Is1 = direction9Is2 = uniDirection = 0;
  colorInkAmount = whiteInkAmount = printCount = multiPass = 0;
  twoLayerWhite = twoLayerWhiteInterval = whiteColorPause = whiteColorPauseInterval = 0;

  FreePlanes();
}

void CZkpFile::FreePlanes() {
  previewImage.reset();
  colorPlanes.clear();
  whitePlanes.clear();
  pageCount = 0;
  planeBytesUsed_ = 0;
  planeStride_ = 0;
}

void CZkpFile::AddImage(int page, int kind) {
  imagePage.push_back(page);
  imageKind.push_back(kind);
  imageCount = static_cast<int>(imagePage.size());
}

bool CZkpFile::TakeBudget(uint64_t bytes) {
  if (bytes > planeBudget_ || planeBytesUsed_ > planeBudget_ - bytes) return false;
  planeBytesUsed_ += bytes;
  return true;
}

uint16_t* CZkpFile::ColorPlane(int page) const {
  if (page < 0 || static_cast<size_t>(page) >= colorPlanes.size()) return nullptr;
  return colorPlanes[static_cast<size_t>(page)].get();
}

uint16_t* CZkpFile::WhitePlane(int page) const {
  if (page < 0 || static_cast<size_t>(page) >= whitePlanes.size()) return nullptr;
  return whitePlanes[static_cast<size_t>(page)].get();
}

int ClassifyReadError(int result) {
  if (result >= 0) return 0;
  switch (result) {
    case -602: case -91: case -90: return 4;
    case -601: case -600: case -503: case -501: return 2;
    case -97: return 5;
    case -20: return 3;
    default: return 1;
  }
}

}  // namespace printfile
