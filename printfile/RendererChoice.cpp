#include "RendererChoice.h"

namespace printfile {

PreviewLineRenderer ChooseApiRenderer(const PreviewRendererSet& set, const RenderRequest& request) {
  const bool firstSet = request.resolutionCode == 0;
  if (!request.withWhite) return firstSet ? set.colorLine1 : set.colorLine2;
  if (request.onBlack) {
    if (firstSet) return request.previewVariant == 0 ? set.line1c : set.line1b;
    return request.previewVariant == 0 ? set.line2b : set.line3;
  }
  return firstSet ? set.line1a : set.line2a;
}

}  // namespace printfile
