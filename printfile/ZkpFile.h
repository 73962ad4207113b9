// CZkpFile reads one saved print file: it checks every command, keeps the job settings the
// commands carry and reduces the raster data of each graphics section to preview planes (four
// 16-bit samples a pixel for C, M, Y, K and one for white), plus a total page over all images.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ErrorText.h"
#include "File.h"
#include "JobEscape.h"
#include "JobInfoSource.h"
#include "ParseState.h"
#include "PlaneStore.h"
#include "PreviewRenderers.h"
#include "ReadBuffer.h"
#include "ReaderProfile.h"
#include "RendererChoice.h"

namespace printfile {

class CZkpFile;

// A plane of 16-bit samples.
using SamplePlanes = PlaneStore<uint16_t>;
using SampleBuffer = SamplePlanes::Buffer;
// Zeroed samples, or null when they cannot be allocated.
SampleBuffer AllocateSamples(uint64_t count);

// The start-command reader of the DuviduApi build.
int ReadJobStartCommand(CZkpFile& reader, ReadBuffer& file, ParseState& state, ErrorText& error);

// True when the path's extension (from its last '.') is `mark`, without regard to ASCII case;
// false for a null mark.
bool HasMarkExtension(std::u16string_view path, const char16_t* mark);

// Category of a ParseFile result for the viewer's messages: 0 success, 1 bad data, 2 internal,
// 3 file not opened, 4 memory, 5 empty file.
int ClassifyReadError(int result);

class CZkpFile : public JobInfoSource {
  // Declared first: the public plane fields below are its members.
  SamplePlanes planes_{PlaneLayout{4, 4}};

 public:
  // Paths of this many UTF-16 units or more are refused with kOpenFailed.
  static constexpr size_t kPathLength = 260;
  // ParseFile's result for a file that cannot be opened.
  static constexpr int kOpenFailed = -20;
  // What the planes and the preview image of one file may take together, in bytes.
  static constexpr uint64_t kDefaultPlaneBudget = SamplePlanes::kDefaultPlaneBudget;

  // `renderers` is the set DecodePage draws with: the API library's by default, the viewer's for
  // the viewer. `profile` is the model build's reader rules; it must outlive the reader.
  explicit CZkpFile(const char16_t* path, const PreviewRendererSet& renderers = ApiPreviewRenderers(),
                    const ReaderProfile& profile = DuviduReaderProfile());
  ~CZkpFile() override;
  CZkpFile(const CZkpFile&) = delete;
  CZkpFile& operator=(const CZkpFile&) = delete;

  // Opens the file by name and parses it. `errorTextLength` is the caller's buffer in characters.
  int ParseFile(char16_t* errorText, size_t errorTextLength, int whiteChannel, uint32_t* backgroundColor,
                int headerOnly, int unused, int reportTransparentColor);
  // The same over a file that is already open (tests and fuzzing).
  int ParseOpenedFile(File& file, char16_t* errorText, size_t errorTextLength, int whiteChannel,
                      uint32_t* backgroundColor, int headerOnly, int reportTransparentColor);

  int GetImageCount() const;
  // Renders the page of image entry `index` into the preview image: 1 when it did, 0 when the
  // index names no entry or the page has no colour plane or there is no preview image.
  // `choose` picks the line renderer from the reader's set.
  int DecodePage(int index, int whiteOnly, uint32_t backgroundColor, RendererChooser choose = &ChooseApiRenderer);
  // Fills the preview image from the page's planes: 0, or -1 when the page cannot be drawn.
  int RenderPage(int page, int whiteOnly, uint32_t backgroundColor, int blackBackgroundFlag,
                 RendererChooser choose = &ChooseApiRenderer);
  // The print-time factor in hundredths (PrintTimeFactor).
  int32_t ScaledSettingValue() const;
  int GetImageKind(int index) const;
  void ResetJobSettings();
  void Reset() { ResetJobSettings(); }

  // Command readers of one parse.
  int ReadSharpCommand(ReadBuffer& file, ParseState& state, ErrorText& error);
  int ReadDotCountCommand(ReadBuffer& file, uint32_t length, ErrorText& error);
  int ReadGraphicsStartCommand(ReadBuffer& file, uint32_t length, ParseState& state, ErrorText& error);
  int AllocPreviewPlanes(const uint8_t* payload, ParseState& state, ErrorText& error);
  int ReadRasterRecord(ReadBuffer& file, uint16_t code, uint32_t length, ParseState& state, ErrorText& error);
  int ReadRasterCommand(ReadBuffer& file, uint16_t code, uint32_t length, ParseState& state, ErrorText& error) {
    return ReadRasterRecord(file, code, length, state, error);
  }
  int ReadGraphicsEndCommand(ReadBuffer& file, uint32_t length, ParseState& state, ErrorText& error);
  int AddTotalPage(ErrorText& error);
  int MergeImages(ErrorText& error) { return AddTotalPage(error); }

  // Test and fuzzing seam: the byte budget of planes and preview image.
  void SetPlaneBudget(uint64_t bytes) { planes_.SetPlaneBudget(bytes); }
  // Samples a plane holds in each row (the widest previewWidth can become).
  uint32_t PlaneStride() const { return planes_.Stride(); }
  const ReaderProfile& Profile() const { return *profile_; }

  // The job-information flow's view of this reader.
  int ParseJob(char16_t* text, size_t textLength, uint32_t& background) override;
  int JobImageCount() const override { return GetImageCount(); }
  bool DrawJobPage(int index, uint32_t background, RendererChooser choose) override;
  PreviewView JobPreview() const override;
  operator PreviewView() const { return JobPreview(); }  // NOLINT: the picture helpers take a reader

  char16_t filePath[kPathLength] = {};
  // The profile's file-name mark (DuviduApi: the extension ".zkx2").
  int isZkx2 = 0;
  int mode = 0;
  int whiteChannel = 0;
  uint8_t whiteKind = 0;
  std::unique_ptr<uint8_t[], FreeDeleter>& previewImage = planes_.preview;
  int previewWidth = 0;
  int previewHeight = 0;
  int xResolution = 1200;
  int yResolution = 1200;
  // Set by a graphics start of 1200 dpi across: picks the preview renderers and is reported.
  int xResolutionIs1200 = 0;
  float pageWidth = 14.0f;
  float pageHeight = 16.0f;
  float platenValueB = 0;
  float platenValueA = 0;
  int whiteMultiLevel = 1;
  int colorMultiLevel = 1;
  // From here to densityIndex every field is cleared by ResetJobSettings.
  char jobName[128] = {};
  std::tm* jobTime = nullptr;
  char jobComment[128] = {};
  int setting45Byte22 = 0;
  char platenName[32] = {};
  int cutSheetKind = 0;
  int rollKind = 0;
  int rollMode = 0;
  int inkSet = 0;
  int blackBackground = 0;
  int resolutionCode = 0;
  int mask = 0;
  int highlight = 0;
  int printTimeBase = 0;
  int whiteness = 0;
  int whiteBoost = 0;
  int ecoMode = 0;
  int printQualityCode = 0;
  int whiteInkVersion = 0;
  int fastWhitePrintMode = 0;
  int densityIndex = 0;
  int qualityMode = 1;
  int whiteLayerCopies = 0;
  // From here to whiteColorPauseInterval every field is cleared by ResetJobSettings.
  int saturation = 0;
  int brightness = 0;
  int contrast = 0;
  int cyanBalance = 0;
  int magentaBalance = 0;
  int yellowBalance = 0;
  int blackBalance = 0;
  int transColorOn = 0;
  uint32_t transColor = 0;
  int tolerance = 0;
  int minWhiteness = 0;
  int chokeWidth = 0;
  int previewVariant = 0;
  int blackOnly = 0;
  int colorInkVolume = 0;
  int doublePrinting = 0;
  int direction9Is1 = 0;
  int direction9Is2 = 0;
  int uniDirection = 0;
  int colorInkAmount = 0;
  int whiteInkAmount = 0;
  int printCount = 0;
  int multiPass = 0;
  int twoLayerWhite = 0;
  int twoLayerWhiteInterval = 0;
  int whiteColorPause = 0;
  int whiteColorPauseInterval = 0;
  int skipSection = 0;
  // The command bytes that model job-information records read by position. The two graphics-start
  // pairs are twoLayerWhite/twoLayerWhiteInterval and whiteColorPause/whiteColorPauseInterval, the
  // level doublePrinting and the byte-10 value multiPass.
  struct KeptCommands {
    uint8_t driverSettings[32];   // the last driver settings command (0x2D)
    uint8_t driverSettings2[32];  // the last driver settings2 command (0x2C)
    bool driverSettingsRead;
    bool driverSettings2Read;
    uint8_t startByte7;  // byte 7 of the job start
  };
  KeptCommands kept{};
  // Image entries: the page that shows each image and its kind (1 colour, 2 white, 3 both).
  std::vector<int> imagePage;
  std::vector<int> imageKind;
  int imageCount = 0;
  int pageCount = 0;
  // Per page: C, M, Y, K samples, and one white sample a pixel (null when the page has no white).
  std::vector<SampleBuffer>& colorPlanes = planes_.colorPlanes;
  std::vector<SampleBuffer>& whitePlanes = planes_.whitePlanes;

 private:
  friend int ReadJobStartCommand(CZkpFile&, ReadBuffer&, ParseState&, ErrorText&);

  void AddImage(int page, int kind);
  void FreePlanes();
  uint16_t* ColorPlane(int page) const { return planes_.ColorPlane(page); }
  uint16_t* WhitePlane(int page) const { return planes_.WhitePlane(page); }
  bool WhiteInMode() const { return mode >= 0 && mode < 32 && (profile_->whiteModes >> mode & 1u) != 0; }
  void SpreadHalfResolution();
  void FinishWhitePlane(uint16_t* white) const;
  int AddExtraWhiteLayer(ErrorText& error);

  void ReadDriverSettings(const uint8_t* payload);

  const PreviewRendererSet* renderers_;
  const ReaderProfile* profile_;
  bool pathTooLong_ = false;
  std::tm jobTimeValue_{};
  bool sectionHasColor_ = false;
};

}  // namespace printfile
