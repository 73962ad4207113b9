/*
 * Picks the function that draws a preview line out of a set. White amounts are tested first, so
 * background and variant count only for pages that have them. The two rules differ in what selects
 * set 2, a nonzero resolution code or the 1200 dpi flag.
 */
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

PreviewLineRenderer ChooseVok2Renderer(const PreviewRendererSet& set, const RenderRequest& request) {
  const bool secondSet = request.across1200;
  if (!request.withWhite) return secondSet ? set.colorLine2 : set.colorLine1;
  if (request.onBlack) {
    if (secondSet) return request.previewVariant != 0 ? set.line3 : set.line2b;
    return request.previewVariant != 0 ? set.line1b : set.line1c;
  }
  return secondSet ? set.line2a : set.line1a;
}

}  // namespace printfile
