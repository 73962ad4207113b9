// CZk5File::RenderPreview: a page's planes through the kernel chosen for the job.
#include "Zk5File.h"
#include "Zk5Kernels.h"

namespace zub5 {

// Draws one page slot into the shared preview buffer by gathering the job's state into a
// KernelChoice and running the kernel that ChooseKernel names. The resolution and driver byte come
// from the job state, not from the slot, so every slot is drawn with the values the last commands
// left.
bool CZk5File::RenderPreview(int page, uint32_t garment, bool whiteShade) {
  const uint8_t* cmyk = planes_.ColorPlane(page);
  uint8_t* out = planes_.preview.get();
  if (cmyk == nullptr || out == nullptr) return false;
  // Plane mode 1 hides a white plane even when the page has one, so the choice and the kernel
  // agree.
  const uint8_t* white = state_.planeMode == 1 ? nullptr : planes_.WhitePlane(page);
  const size_t count = static_cast<size_t>(planes_.Pixels());
  KernelChoice choice;
  choice.yResolution = state_.yResolution;
  choice.whitePlane = white != nullptr;
  choice.planeMode = state_.planeMode;
  choice.whiteShade = whiteShade;
  choice.driverByte12 = state_.driverSettings[12];
  switch (ChooseKernel(choice)) {
    case KernelId::ColorOnly600: RenderColorOnly600(out, cmyk, nullptr, count); break;
    case KernelId::ColorOnly1200: RenderColorOnly1200(out, cmyk, nullptr, count); break;
    case KernelId::WhiteOpacity600: RenderWhiteOpacity600(out, cmyk, white, count); break;
    case KernelId::WhiteOpacity1200: RenderWhiteOpacity1200(out, cmyk, white, count); break;
    case KernelId::WhiteShade600: RenderWhiteShade600(out, cmyk, white, count); break;
    case KernelId::WhiteShade600Dim: RenderWhiteShade600Dim(out, cmyk, white, count); break;
    case KernelId::WhiteShade1200: RenderWhiteShade1200(out, cmyk, white, count); break;
    // The only kernel that uses the garment colour; the others ignore it.
    case KernelId::GarmentTint1200: RenderGarmentTint1200(out, cmyk, white, count, garment); break;
  }
  return true;
}

}  // namespace zub5
