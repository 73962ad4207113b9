// Drawing a page of a parsed print file into the preview image through the renderer set the
// reader was made with.

#include "JobInfoRecord.h"
#include "PlaneAmounts.h"
#include "ZkpFile.h"

namespace printfile {

int CZkpFile::DecodePage(int index, int whiteOnly, uint32_t backgroundColor, RendererChooser choose) {
  if (index < 0 || index >= imageCount || static_cast<size_t>(index) >= imagePage.size()) return 0;
  const int page = imagePage[static_cast<size_t>(index)];
  if (previewImage == nullptr || ColorPlane(page) == nullptr) return 0;
  return RenderPage(page, whiteOnly, backgroundColor, blackBackground == 0 ? 1 : 0, choose) == 0 ? 1 : 0;
}

int CZkpFile::RenderPage(int page, int whiteOnly, uint32_t backgroundColor, int blackBackgroundFlag,
                         RendererChooser choose) {
  const uint16_t* color = ColorPlane(page);
  if (previewImage == nullptr || color == nullptr || previewWidth <= 0 || previewHeight <= 0 ||
      static_cast<uint32_t>(previewWidth) > planes_.Stride()) {
    return -1;
  }
  const size_t count = static_cast<size_t>(previewWidth) * static_cast<size_t>(previewHeight);
  const bool withWhite = WhiteInMode();
  const uint16_t* whiteSamples = withWhite ? WhitePlane(page) : nullptr;

  const std::unique_ptr<uint8_t[]> cmyk = PlaneSampleAmounts(color, count * 4);
  const std::unique_ptr<uint8_t[]> white =
      whiteSamples != nullptr ? PlaneSampleAmounts(whiteSamples, count) : nullptr;
  if (cmyk == nullptr || (whiteSamples != nullptr && white == nullptr)) return -1;

  if (mode == 1) {
    whiteOnly = 0;
    backgroundColor = 0xFFFFFF;
  }
  // A page without a white plane in a job with white (a colour-only section) is drawn as the
  // colour-only renderers draw it.
  RenderRequest request;
  request.resolutionCode = resolutionCode;
  request.xResolution = xResolution;
  request.withWhite = white != nullptr;
  request.onBlack = withWhite && blackBackgroundFlag != 0 && white != nullptr;
  request.previewVariant = previewVariant;
  request.across1200 = xResolutionIs1200 != 0;
  const PreviewLineRenderer render = choose(*renderers_, request);
  render(previewImage.get(), cmyk.get(), white.get(), count, whiteOnly, backgroundColor);
  return 0;
}

int32_t CZkpFile::ScaledSettingValue() const { return PrintTimeFactor(*this); }

}  // namespace printfile
