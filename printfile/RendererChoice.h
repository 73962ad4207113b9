// Which line renderer of a set draws a page. Each model build has its own rule; DuviduApi's is
// ChooseApiRenderer.
#pragma once

#include "PreviewRenderers.h"

namespace printfile {

// What the choice may depend on.
struct RenderRequest {
  int resolutionCode = 0;  // the reader's resolution code (0 for 600 dpi across)
  int xResolution = 0;     // the horizontal resolution of the last graphics start
  bool onBlack = false;    // the white is drawn as laid on a black background
  int previewVariant = 0;  // the driver settings' preview variant bit
  bool withWhite = false;  // the page has white amounts
  bool across1200 = false;  // the last graphics start was 1200 dpi across
};

using RendererChooser = PreviewLineRenderer (*)(const PreviewRendererSet& set, const RenderRequest& request);

// Set 1 for resolution code 0, else set 2; on black the variant bit picks 1b over 1c and 3 over
// 2b; a page without white amounts is drawn by the set's colour-only renderer.
PreviewLineRenderer ChooseApiRenderer(const PreviewRendererSet& set, const RenderRequest& request);

// The Vok2 rule: set 2 when the last graphics start was 1200 dpi across, else set 1; on black
// the variant bit picks 3 over 2b and 1b over 1c; a page without white amounts is drawn by the
// set's colour-only renderer.
PreviewLineRenderer ChooseVok2Renderer(const PreviewRendererSet& set, const RenderRequest& request);

}  // namespace printfile
