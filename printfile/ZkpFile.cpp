/*
 * Turns a print file into job settings and image pages, one command at a time. The constructor
 * only records the path and its mark. ParseFile opens the file, and ParseOpenedFile resets the
 * settings, then loops over lead bytes and hands escape and '#' commands to readers that store
 * what they find in this object. A negative result ends the loop. After a successful full parse
 * the total page is added, and DrawJobPage can then draw the picture that JobPreview describes.
 */
#include "ZkpFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace printfile {

SampleBuffer AllocateSamples(uint64_t count) { return SamplePlanes::AllocateZeroed(count); }

// A null path is kept as an empty one, which ParseFile answers with -501.
CZkpFile::CZkpFile(const char16_t* path, const PreviewRendererSet& renderers, const ReaderProfile& profile)
    : renderers_(&renderers), profile_(&profile) {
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
  // The mark comes from the file name alone, before anything is opened.
  isZkx2 = HasMarkExtension(std::u16string_view(filePath, length), profile.markExtension) ? 1 : 0;
}

bool HasMarkExtension(std::u16string_view path, const char16_t* mark) {
  if (mark == nullptr) return false;
  const std::u16string_view wanted(mark);
  // The extension is the text from the last '.' on, compared without regard to ASCII case.
  const size_t dot = path.rfind(u'.');
  // The mark includes its dot, so "job.ZKX2" has five units from the dot on and matches ".zkx2".
  if (dot == std::u16string_view::npos || path.size() - dot != wanted.size()) return false;
  for (size_t i = 0; i < wanted.size(); ++i) {
    char16_t c = path[dot + i];
    char16_t w = wanted[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (w >= u'A' && w <= u'Z') w = static_cast<char16_t>(w - u'A' + u'a');
    if (c != w) return false;
  }
  return true;
}

CZkpFile::~CZkpFile() = default;

// Failures before the file is open return without touching errorText, so the caller must go by the
// result.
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
  // Must come before the first command is read, or settings of an earlier parse would remain where
  // this file sets none.
  ResetJobSettings();

  int result = 0;
  uint64_t leadBytes = 0;
  while (result >= 0 && !state.stop && !state.ended) {
    uint8_t lead = 0;
    // Running out of data is an error only in a full parse; a header-only read may end without a
    // job end command.
    if (!buffer.ReadByte(lead)) {
      if (!state.ended && !state.headerOnly) {
        error.Write("nothing job end command");
        result = -96;
      }
      break;
    }
    ++leadBytes;
    // Zero bytes between commands are skipped but still counted, so a file of zeros alone fails
    // with -96 and not as empty.
    if (lead == 0) continue;
    if (lead == 0x1B) {
      result = ReadJobEscapeCommand(buffer, state, error, [this](ReadBuffer& f, ParseState& s, ErrorText& e) {
        return ReadJobStartCommand(*this, f, s, e);
      });
    } else if (lead == '#') {
      result = ReadSharpCommand(buffer, state, error);
    } else {
      char text[32];
      std::snprintf(text, sizeof text, "illegal command %02X", lead);
      error.Write(text);
      result = -21;
    }
  }
  // An empty file replaces the -96 and its message from the loop with -97 and an empty text, also
  // in a header-only read.
  if (leadBytes == 0) {
    error.Write("");
    result = -97;
  }

  planes_.ReleaseLineBuffer();
  // The caller's colour stays untouched unless the transparent colour is both requested and on, or
  // mode is 1, which forces 0xFFFFFF.
  if (backgroundColor != nullptr && reportTransparentColor != 0 && transColorOn != 0) {
    *backgroundColor = transColor;
    if (mode == 1) *backgroundColor = 0xFFFFFF;
  }
  // The total page needs a complete, successful parse; its own failure becomes the result.
  if (result >= 0 && !state.headerOnly) result = AddTotalPage(error);
  if (mode == 1 && backgroundColor != nullptr) *backgroundColor = 0xFFFFFF;
  return result;
}

// With two or more entries the last is left out: three entries count as 2, though GetImageKind
// still accepts index 2.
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
  cutSheetKind = rollKind = rollMode = inkSet = blackBackground = resolutionCode = xResolutionIs1200 = 0;
  mask = highlight = printTimeBase = whiteness = whiteBoost = ecoMode = 0;
  printQualityCode = whiteInkVersion = fastWhitePrintMode = densityIndex = 0;
  qualityMode = profile_->qualityModeAtReset;
  // Has to follow the chained assignment above, which zeroes resolutionCode; the Vok500 profile
  // starts it at 1.
  resolutionCode = profile_->resolutionCodeAtReset;
  whiteLayerCopies = 0;
  kept = KeptCommands{};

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

// The page count drops to 0 together with the planes, so it never promises pages that were
// released.
void CZkpFile::FreePlanes() {
  planes_.Clear();
  pageCount = 0;
}

// Both lists grow together, which lets one index serve for page and kind and lets GetImageKind
// check against imageCount alone.
void CZkpFile::AddImage(int page, int kind) {
  imagePage.push_back(page);
  imageKind.push_back(kind);
  imageCount = static_cast<int>(imagePage.size());
}

// Runs a full parse without reporting the transparent colour, so background changes only for mode
// 1.
int CZkpFile::ParseJob(char16_t* text, size_t textLength, uint32_t& background) {
  return ParseFile(text, textLength, 0, &background, 0, 0, 0);
}

bool CZkpFile::DrawJobPage(int index, uint32_t background, RendererChooser choose) {
  return DecodePage(index, 0, background, choose) != 0;
}

// The view receives a bare pointer to the image this reader owns, so it must not be used after the
// reader is gone.
PreviewView CZkpFile::JobPreview() const {
  return PreviewView{previewImage.get(), previewWidth, previewHeight, xResolution, yResolution,
                     whiteMultiLevel != 0 || colorMultiLevel != 0};
}

// Unlisted negative results fall into category 1, so a new internal or memory error needs its own
// case here.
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
