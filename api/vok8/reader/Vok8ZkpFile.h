// CZkpFile of the Vok8 family reads one saved print file front to back: it checks every command,
// keeps the job's settings, and adds the raster lines of each graphics section into 16-bit preview
// planes (a colour plane of C, M, Y, K samples, and of the extra inks in jobs that carry them, and a
// white plane of one sample a pixel, 16384 for full coverage), from which it renders an RGBA
// preview image.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "ErrorText.h"
#include "ExtraInkFold.h"
#include "File.h"
#include "JobInfoSource.h"
#include "ParseState.h"
#include "PlaneStore.h"
#include "ReadBuffer.h"
#include "ReaderBuild.h"

namespace vok8family {

// The values the job's commands set (0 until a command sets them).
struct KeptSettings {
  char jobName[129] = {};     // 128 bytes and a terminator
  char jobComment[129] = {};
  bool hasTimeStamp = false;
  std::tm timeStamp{};        // driver bytes 2-5 as local time
  uint8_t driver6 = 0, driver7 = 0, driver8 = 0, driver13 = 0, driver20 = 0, driver21 = 0, driver22 = 0,
          driver28 = 0, driver29 = 0;
  bool driver9Is1 = false, driver9Is2 = false;
  uint8_t driver10 = 0;
  uint8_t driver11 = 0;  // 0: the preview shows the white composition
  bool driver12Bit0 = false, driver12Bit1 = false;
  uint8_t driver14 = 0;
  uint8_t driver15 = 0;  // density index
  uint8_t driver16 = 0;  // background flag
  uint32_t backgroundColour = 0;  // 0x00BBGGRR from driver bytes 17-19
  uint16_t driver23to24 = 0;
  int32_t driver25 = 0, driver26 = 0, driver27 = 0, driver31 = 0;
  bool driver30Bit0 = false, driver30Bit1 = false;
  uint8_t settings2Byte6 = 1;
  uint8_t settings2Byte14 = 0, settings2Byte16 = 0, settings2Byte21 = 0;
  uint8_t settings2[32] = {};  // the whole payload of the last driver settings2 command
  bool driver30Bit2 = false;
  uint32_t extraInkAmount = 0;        // command 0xA6, bytes 36-39
  uint32_t secondExtraInkAmount = 0;  // command 0xA7, bytes 64-67
  char platenName[32] = {};  // 31 bytes and a terminator
  bool platenHeightGiven = false;
  uint8_t platenHeightCode = 0;
  int roll = 0;
  uint8_t inkByte = 0;
  uint8_t fastMode = 0;
  uint16_t printCount = 0;
  int resolutionCode = 0;
  uint8_t speedCharacter = 0;
  uint8_t multiplePass = 0;
  uint8_t twoLayerWhite = 0, twoLayerInterval = 0;
  uint8_t pauseValue = 0, pauseInterval = 0;
  int doublePrintingLevel = 0;
  int whiteTableIndex = 0;
  int32_t colourInkAmount = 0, whiteInkAmount = 0;
};

// The job as read so far.
struct JobState {
  uint32_t channelCount = 0;  // colour samples a pixel, set by the job start
  int whitePlaneMode = 0;  // 1 no white planes, 2 white planes, 3 white planes with roll
  uint32_t whiteSelector = 0;
  uint8_t whiteMode = 0;   // graphics byte 1 of the last graphics start
  uint32_t previewWidth = 0;
  uint32_t previewHeight = 0;
  int xResolution = 1200;
  int yResolution = 1200;
  float platenWidth = 14.0f;  // whole inches
  float platenHeight = 16.0f;
  float platenValueA = 0.0f;
  float platenValueB = 0.0f;
  int colourBitsCode = 1;
  int whiteBitsCode = 1;
  bool skip = false;  // the current section carries nothing
  int planeCount = 0;
  KeptSettings kept;
};

struct ImageEntry {
  int slot = 0;
  int kind = 0;
};

class CZkpFile : public printfile::JobInfoSource {
 public:
  using Planes = printfile::PlaneStore<uint16_t>;
  static constexpr size_t kPathCapacity = 259;

  explicit CZkpFile(std::u16string_view path, const ReaderBuild& build = Vok8ReaderBuild());
  ~CZkpFile() override = default;
  CZkpFile(const CZkpFile&) = delete;
  CZkpFile& operator=(const CZkpFile&) = delete;

  // Opens the path and parses it: 0 or a negative code, its text in errorText. `background` (may
  // be null) receives 0xFFFFFF for a job without white planes, and the driver settings' colour when
  // `wantBackground` is set. `unused` is not read.
  int ParseFile(char16_t* errorText, size_t errorTextLength, uint32_t whiteSelector, uint32_t* background,
                int headerOnly, int unused, int wantBackground);
  // The same over an open file (tests and fuzzing).
  int Parse(printfile::File& file, printfile::ErrorText& error, uint32_t whiteSelector, uint32_t* background,
            bool headerOnly, bool wantBackground);

  void ResetJobState();
  int GetImageCount() const;
  // Renders image entry `imageIndex` into the preview image with the renderer `choose` picks: 1,
  // or 0 when nothing can be rendered.
  int DecodePage(int imageIndex, int previewMode, uint32_t background,
                 printfile::RendererChooser choose = &printfile::ChooseApiRenderer);
  // The extra-colour build's preview: `extraOnly` shows the extra inks alone (C, M, Y and K of
  // every pixel cleared) in a job of more than four channels; the extra inks are folded by the
  // sub-ink code of the rendered slot's entry.
  int DecodePage(int imageIndex, int previewMode, int extraOnly, uint32_t background);
  // The Vok8e build's preview: `foldFirstPair` folds channels 4 and 5 into C, M and Y; channels 6
  // and 7 are not drawn (`foldSecondPair` is carried in the fold mode only).
  int DecodePage(int imageIndex, int previewMode, int foldFirstPair, int foldSecondPair, uint32_t background);
  // Any build's preview with an explicit treatment of the extra inks.
  int DecodePageWith(int imageIndex, int previewMode, const PreviewInks& inks, uint32_t background,
                     printfile::RendererChooser choose = &printfile::ChooseApiRenderer);
  int32_t ScaledSettingValue() const;
  // The sub-ink code of a rendered slot: the kind of the image entry of that index, shifted right
  // by 4 (0 when there is none).
  int SubInkCode(int slot) const;

  // The treatment of extra inks the job-information flow draws with.
  void SetJobPreviewInks(const PreviewInks& inks) { jobPreviewInks_ = inks; }

  // The job-information flow's view: the parse of the path (white selector 0, no header-only
  // stop, no driver background), the composite's index, its drawing and the preview image.
  int ParseJob(char16_t* text, size_t textLength, uint32_t& background) override;
  int JobImageCount() const override { return GetImageCount(); }
  bool DrawJobPage(int index, uint32_t background, printfile::RendererChooser choose) override;
  printfile::PreviewView JobPreview() const override;

  // Test and fuzzing seam: the byte budget of the planes and the preview image.
  void SetPlaneBudget(uint64_t bytes) { planes_.SetPlaneBudget(bytes); }

  const std::u16string& Path() const { return path_; }
  const JobState& State() const { return state_; }
  const ReaderBuild& Build() const { return build_; }
  // Colour samples of a plane pixel (4 before the job start).
  uint32_t ChannelCount() const { return state_.channelCount != 0 ? state_.channelCount : 4; }
  const KeptSettings& Kept() const { return state_.kept; }
  const Planes& PlaneSlots() const { return planes_; }
  const std::vector<ImageEntry>& Images() const { return images_; }
  const uint8_t* PreviewImage() const { return planes_.preview.get(); }

 private:
  using ParseState = printfile::ParseState;

  int ReadJobStartCommand(printfile::ReadBuffer& file, ParseState& parse, printfile::ErrorText& error);
  int ReadSharpCommand(printfile::ReadBuffer& file, ParseState& parse, printfile::ErrorText& error);
  void KeepDriverSettings(const uint8_t* payload);
  int ReadGraphicsStartCommand(const uint8_t* payload, ParseState& parse, printfile::ErrorText& error);
  int ReadRasterLine(printfile::ReadBuffer& file, uint32_t selector, int32_t length, ParseState& parse,
                     printfile::ErrorText& error);
  void DrawLine(uint32_t selector, uint32_t first, uint32_t end, const ParseState& parse);
  int ReadGraphicsEndCommand();
  int ReadDotCountCommand(const uint8_t* payload, uint32_t length);
  const printfile::CommandCheck* FindCheck(uint16_t code) const;
  const ExtraRaster* FindExtraRaster(uint16_t code) const;
  void SetResolutionCode(const uint8_t* graphicsStart);
  int AppendCompositeImage(printfile::ErrorText& error);
  void RenderPreview(const uint8_t* colourBytes, const uint8_t* whiteBytes, int previewMode, uint32_t background,
                     const PreviewInks& inks, int subInkCode, printfile::RendererChooser choose);
  // The density factor of table A when the speed character admits it, else 1.0.
  double DensityFactorForSpeed() const;

  std::u16string path_;
  ReaderBuild build_;
  JobState state_;
  Planes planes_;
  std::vector<ImageEntry> images_;
  PreviewInks jobPreviewInks_;
};

}  // namespace vok8family
