// The preview side of the main dialog: the view rectangle, rulers, zoom, scroll bars, dragging
// and the rendering of the picture by the reader.
#include <algorithm>
#include <functional>
#include <span>

#include "PUXQuickDlg.h"
#include "ViewerIds.h"
#include "ZkpFile.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/Painter.h"
#include "ui/Screen.h"
#include "ui/WindowExtras.h"

namespace viewer {
namespace {

// These labels lie outside the view, so ShowViewControls hides and shows them together with the
// bars and the zoom controls.
constexpr int kRulerLabels[] = {kRulerTop, kRulerMiddle, kRulerBottom, kRulerRight, kRulerCentre, kRulerLeft};
// MoveLayerControls shifts this group by one common offset measured at kLayerLabel, so a control
// left out of the list would stay behind when the others move.
constexpr int kLayerControls[] = {kLayerLabel, kLayerList, kWhiteDataCheck, kBackgroundLabel, kBackgroundSwatch,
                                  kChangeButton};

// `rect` moved so that its centre along x is `x` (width kept) and its bottom is `bottom`.
ui::Rect CentredAbove(const ui::Rect& rect, int x, int bottom) {
  // The right edge is taken from the left one plus the width, so an odd width survives the
  // halving: a label 31 wide centred on 100 goes from 85 to 116.
  const int left = x - rect.Width() / 2;
  return {left, bottom - rect.Height(), left + rect.Width(), bottom};
}

// `rect` moved so that its centre along y is `y` and its right edge is `right`.
ui::Rect CentredLeftOf(const ui::Rect& rect, int right, int y) {
  const int top = y - rect.Height() / 2;
  return {right - rect.Width(), top, right, top + rect.Height()};
}

// Out of sight: at minus its own size.
ui::Rect Hidden(const ui::Rect& rect) { return {-rect.Width(), -rect.Height(), 0, 0}; }

}  // namespace

// Without a reader this gives the default Platen, which DisplayPlaten also returns for page sizes
// that are not positive.
Platen CPUXQuickDlg::CurrentPlaten() const {
  if (!reader_) return {};
  return DisplayPlaten(reader_->pageWidth, reader_->pageHeight);
}

ui::ScrollBar* CPUXQuickDlg::Bar(int id) const { return ItemAs<ui::ScrollBar>(id); }

// The 1 by 1 fallback is below the 10-pixel minimum that LayoutViewControls and PaintPreview test
// for, so a dialog without a loaded file lays out and paints no preview.
ui::Rect CPUXQuickDlg::ComputeViewRect() const {
  const ui::Window* anchor = Item(kViewAnchor);
  if (!reader_ || anchor == nullptr) return {0, 0, 1, 1};
  return viewer::ComputeViewRect(ClientRect(), anchor->WindowRect(), scale_, CurrentPlaten());
}

// Returns the view to its unzoomed, unscrolled state. Only the positions of the bars are reset
// here; their ranges and pages depend on the picture and on zoom_ and come from
// UpdateScrollRanges.
void CPUXQuickDlg::ResetView() {
  if (auto* slider = ItemAs<ui::Trackbar>(kZoomSlider)) {
    slider->SetRange(0, 10, false);
    slider->SetTicFreq(2);
    slider->SetThumbLength(15);
    slider->SetPos(0);
  }
  // Must agree with slider position 0, since OnHScroll computes the zoom as position * 50 + 100.
  zoom_ = 100;
  for (int id : {kHorizontalBar, kVerticalBar}) {
    if (ui::ScrollBar* bar = Bar(id)) bar->SetScrollPos(0, true);
  }
  // An ink set below 16 turns whiteData_ on and disables the check box, so the user cannot change
  // it. Any other ink set, or no reader, turns it off and enables the box.
  whiteData_ = reader_ && reader_->inkSet < 16 ? 1 : 0;
  if (ui::Window* check = Item(kWhiteDataCheck)) check->Enable(whiteData_ == 0);
}

// Has to run after each change of zoom_ or of the picture's size. The bars count in picture
// pixels, not view pixels: the range covers the whole picture and the page is the part visible at
// the current zoom.
void CPUXQuickDlg::UpdateScrollRanges() {
  if (!reader_) return;
  if (ui::ScrollBar* bar = Bar(kHorizontalBar)) {
    bar->SetScrollRange(0, reader_->previewWidth - 1, true);
    bar->SetPage(VisibleSize(reader_->previewWidth, zoom_));
  }
  if (ui::ScrollBar* bar = Bar(kVerticalBar)) {
    bar->SetScrollRange(0, reader_->previewHeight - 1, true);
    bar->SetPage(VisibleSize(reader_->previewHeight, zoom_));
  }
}

// Places the scroll bars directly against the lower and right edges of the view, and the zoom
// slider with its two end labels below it. Distances are multiplied by scale_, while the thickness
// of the bars comes from the system. layoutCount_ rises only when a layout really takes place.
void CPUXQuickDlg::LayoutViewControls() {
  const ui::Rect view = ComputeViewRect();
  if (!reader_ || view.Width() <= 10 || view.Height() <= 10) return;
  ++layoutCount_;
  auto scaled = [this](double value) { return static_cast<int>(value * scale_); };
  if (ui::Window* bar = Item(kHorizontalBar)) {
    bar->Move({view.left, view.bottom, view.right, view.bottom + ui::SystemMetric(ui::SM_CYHSCROLL)});
  }
  if (ui::Window* bar = Item(kVerticalBar)) {
    bar->Move({view.right, view.top, view.right + ui::SystemMetric(ui::SM_CXVSCROLL), view.bottom});
  }
  if (ui::Window* slider = Item(kZoomSlider)) {
    const int top = view.bottom + scaled(20);
    slider->Move({view.left, top, view.right, top + scaled(30)});
  }
  // At scale 1 the labels take the strip from 30 to 50 pixels below the view, within the slider's
  // 20 to 50, and stand just outside its left and right ends.
  const int labelTop = view.bottom + scaled(30), labelBottom = view.bottom + scaled(50), labelWidth = scaled(37);
  if (ui::Window* low = Item(kZoomMinLabel)) {
    const int left = view.left - 1 - labelWidth;
    low->Move({left, labelTop, left + labelWidth, labelBottom});
  }
  if (ui::Window* high = Item(kZoomMaxLabel)) {
    high->Move({view.right + 1, labelTop, view.right + 1 + labelWidth, labelBottom});
  }
}

void CPUXQuickDlg::ShowViewControls(bool show) {
  for (int id : kRulerLabels) {
    if (ui::Window* label = Item(id)) label->Show(show);
  }
  for (int id : {kHorizontalBar, kVerticalBar, kZoomMinLabel, kZoomMaxLabel, kZoomSlider}) {
    if (ui::Window* control = Item(id)) control->Show(show);
  }
}

// The order of the steps matters. The ruler labels are placed first because MoveLayerControls
// reads the position of the top one, and the centre lines come after the picture because it would
// cover them.
void CPUXQuickDlg::PaintPreview(ui::Painter& painter) {
  const ui::Rect view = ComputeViewRect();
  if (!reader_ || view.Width() <= 10 || view.Height() <= 10) {
    ShowViewControls(false);
    return;
  }
  // With a reader but no rendered picture, nothing is drawn and the view controls keep their
  // present visibility.
  if (reader_->previewImage == nullptr) return;
  ShowViewControls(true);
  PlaceRulerLabels(view);
  MoveLayerControls(view);
  DrawFrameAndTicks(painter, view);
  DrawPreviewImage(painter, view);
  DrawCentreLines(painter, view);
  // The swatch belongs to the layer block, which MoveLayerControls likewise handles only for a
  // layerKind_ of 2 or more.
  if (layerKind_ >= 2) PaintBackgroundSwatch(kBackgroundSwatch, backgroundColour_);
}

// Sets the four end labels to the platen positions at the edges of the visible part, and lets the
// two centre labels follow the picture's centre. Called from PaintPreview, which has already
// checked that reader_ is set.
void CPUXQuickDlg::PlaceRulerLabels(const ui::Rect& view) {
  const Platen platen = CurrentPlaten();
  const int width = reader_->previewWidth, height = reader_->previewHeight;
  const int h = Bar(kHorizontalBar) != nullptr ? Bar(kHorizontalBar)->GetScrollPos() : 0;
  const int v = Bar(kVerticalBar) != nullptr ? Bar(kVerticalBar)->GetScrollPos() : 0;
  const RulerValues across = RulerLabelValues(h, VisibleSize(width, zoom_), width, platen.width);
  const RulerValues down = RulerLabelValues(v, VisibleSize(height, zoom_), height, platen.height);
  const int cx = ImageCentre(view.left, view.Width(), zoom_, width, h);
  const int cy = ImageCentre(view.top, view.Height(), zoom_, height, v);
  // Twelve scaled pixels leave room for the ruler ticks, which start one pixel outside the view
  // and are at most 10 long.
  const int above = view.top - static_cast<int>(12 * scale_);
  const int leftOf = view.left - static_cast<int>(12 * scale_);

  // Each label keeps its own size, since the new rectangle is derived from its current one. A null
  // text leaves the label's wording alone, as for the two centre labels.
  auto place = [this](int id, const std::function<ui::Rect(const ui::Rect&)>& where, const std::u16string* text) {
    ui::Window* label = Item(id);
    if (label == nullptr) return;
    label->Move(where(label->WindowRect()));
    if (text != nullptr) label->SetText(*text);
  };
  const std::u16string left = RulerText(across.start), right = RulerText(across.end);
  const std::u16string top = RulerText(down.start), bottom = RulerText(down.end);
  place(kRulerLeft, [&](const ui::Rect& r) { return CentredAbove(r, view.left, above); }, &left);
  place(kRulerRight, [&](const ui::Rect& r) { return CentredAbove(r, view.right, above); }, &right);
  // Zooming and scrolling can carry the picture's centre out of the view; the label is then parked
  // off the dialog instead of pointing at a wrong place.
  place(kRulerCentre, [&](const ui::Rect& r) {
    return cx >= view.left && cx <= view.right ? CentredAbove(r, cx, above) : Hidden(r);
  }, nullptr);
  place(kRulerTop, [&](const ui::Rect& r) { return CentredLeftOf(r, leftOf, view.top); }, &top);
  place(kRulerBottom, [&](const ui::Rect& r) { return CentredLeftOf(r, leftOf, view.bottom); }, &bottom);
  place(kRulerMiddle, [&](const ui::Rect& r) {
    return cy >= view.top && cy <= view.bottom ? CentredLeftOf(r, leftOf, cy) : Hidden(r);
  }, nullptr);
  // Moving a label draws it again where it went; invalidating it here would draw the dialog
  // behind it (the labels are transparent) and so run this paint again, without end.
}

// Moves the whole layer block so that its first label lands on the computed origin, keeping the
// arrangement of the controls among themselves. It needs kRulerTop in its final place, so
// PlaceRulerLabels has to run before it.
void CPUXQuickDlg::MoveLayerControls(const ui::Rect& view) {
  if (!reader_ || layerKind_ < 2) return;
  ui::Window* first = Item(kLayerLabel);
  ui::Window* ruler = Item(kRulerTop);
  ui::Window* separator = Item(kSeparator4);
  if (first == nullptr || ruler == nullptr || separator == nullptr) return;
  const ui::Point origin = LayerControlsOrigin(ClientRect().right, ruler->WindowRect().left,
                                               separator->WindowRect().top, view.bottom, scale_);
  const ui::Rect from = first->WindowRect();
  const int dx = origin.x - from.left, dy = origin.y - from.top;
  // This runs on each paint of the preview, so a block already in place is left untouched.
  if (dx == 0 && dy == 0) return;
  for (int id : kLayerControls) {
    if (ui::Window* control = Item(id)) {
      const ui::Rect r = control->WindowRect();
      control->MoveTo(r.left + dx, r.top + dy);
    }
  }
}

void CPUXQuickDlg::DrawFrameAndTicks(ui::Painter& painter, const ui::Rect& view) {
  // The frame lies one pixel outside the view, so the picture drawn later does not cover its upper
  // and left sides.
  DrawGuideLine(painter, view.left - 1, view.top - 1, view.Width() + 1, view.Height() + 1);
  const int strip = static_cast<int>(10 * scale_);
  const ui::COLORREF face = ui::SystemColour(ui::COLOR_BTNFACE);
  // The negative height and width make the bands extend up and to the left from the view. They are
  // filled before the ticks are drawn, as filling them afterwards would wipe the ticks out.
  painter.FillRect(view.left, view.top - 1, view.Width(), -strip, face);
  painter.FillRect(view.left - 1, view.top, -strip, view.Height(), face);

  const Platen platen = CurrentPlaten();
  const int h = Bar(kHorizontalBar) != nullptr ? Bar(kHorizontalBar)->GetScrollPos() : 0;
  const int v = Bar(kVerticalBar) != nullptr ? Bar(kVerticalBar)->GetScrollPos() : 0;
  const int cx = ImageCentre(view.left, view.Width(), zoom_, reader_->previewWidth, h);
  const int cy = ImageCentre(view.top, view.Height(), zoom_, reader_->previewHeight, v);
  // Ticks are laid out from the picture's centre, not from the view's edge, so they move with the
  // picture when it is scrolled or zoomed.
  for (const Tick& tick : RulerTicks(cx, view.left, view.right, platen.width, zoom_)) {
    DrawGuideLine(painter, tick.at, view.top - 1, 0, -tick.length);
  }
  for (const Tick& tick : RulerTicks(cy, view.top, view.bottom, platen.height, zoom_)) {
    DrawGuideLine(painter, view.left - 1, tick.at, -tick.length, 0);
  }
}

// Stretches the visible part of the picture over the whole view. The scroll positions select the
// source rectangle and zoom_ its size.
void CPUXQuickDlg::DrawPreviewImage(ui::Painter& painter, const ui::Rect& view) {
  const int width = reader_->previewWidth, height = reader_->previewHeight;
  if (width <= 0 || height <= 0) return;
  const int visibleWidth = VisibleSize(width, zoom_), visibleHeight = VisibleSize(height, zoom_);
  // Halftone is used when the visible part is wider than the view and has to shrink; only the
  // widths decide.
  const ui::StretchMode mode = view.Width() < visibleWidth ? ui::StretchMode::Halftone : ui::StretchMode::BlackOnWhite;
  ui::ScrollBar* horizontal = Bar(kHorizontalBar);
  ui::ScrollBar* vertical = Bar(kVerticalBar);
  const int column = horizontal != nullptr ? horizontal->GetScrollPos() : 0;
  const int row = vertical != nullptr ? vertical->GetScrollPos() : 0;
  // Rows of the bottom-up picture are counted from its bottom.
  const int limit = vertical != nullptr ? vertical->GetScrollLimit() : height - visibleHeight;
  // With a limit of 500, scroll position 0 gives bottom row 500, the upper end of the picture, and
  // position 500 gives row 0, its lower end.
  const int bottomRow = limit - row;
  const ui::Rect source{column, bottomRow, column + visibleWidth, bottomRow + visibleHeight};
  // Three bytes per pixel, with the rows counted without padding. The multiplication is done in
  // size_t so that a large picture does not overflow int.
  const size_t bytes = static_cast<size_t>(width) * 3 * static_cast<size_t>(height);
  painter.StretchDib(std::span<const uint8_t>(reader_->previewImage.get(), bytes), width, height, source, view, mode);
}

// Marks the platen's centre across the picture. Each line is dropped on its own once its
// coordinate leaves the view.
void CPUXQuickDlg::DrawCentreLines(ui::Painter& painter, const ui::Rect& view) {
  const int h = Bar(kHorizontalBar) != nullptr ? Bar(kHorizontalBar)->GetScrollPos() : 0;
  const int v = Bar(kVerticalBar) != nullptr ? Bar(kVerticalBar)->GetScrollPos() : 0;
  const int cx = ImageCentre(view.left, view.Width(), zoom_, reader_->previewWidth, h);
  const int cy = ImageCentre(view.top, view.Height(), zoom_, reader_->previewHeight, v);
  if (cy >= view.top && cy <= view.bottom) DrawGuideLine(painter, view.left, cy, view.Width(), 0);
  if (cx >= view.left && cx <= view.right) DrawGuideLine(painter, cx, view.top, 0, view.Height());
}

// With both dx and dy non-zero this draws the outline of a rectangle, as for the frame; with
// either one zero it draws a single straight line, as for ticks and centre lines.
void CPUXQuickDlg::DrawGuideLine(ui::Painter& painter, int x, int y, int dx, int dy) {
  painter.SetPen(ui::SystemColour(ui::COLOR_BTNSHADOW));
  if (dx != 0 && dy != 0) {
    const ui::Point outline[] = {{x, y}, {x + dx, y}, {x + dx, y + dy}, {x, y + dy}, {x, y}};
    painter.Polyline(outline, false);
    return;
  }
  painter.MoveTo(x, y);
  painter.LineTo(x + dx, y + dy);
}

void CPUXQuickDlg::PaintBackgroundSwatch(int control, uint32_t colour) {
  if (ui::Window* swatch = Item(control)) ui::SetFillColour(*swatch, colour);
}

// Has the reader decode the picture anew and then repaints the whole dialog. Scrolling and zooming
// do not need it, as they only change which part of the decoded picture is stretched.
void CPUXQuickDlg::RenderPreview() {
  if (!reader_) return;
  const ui::WaitCursor wait;
  // With whiteData_ off, the image count itself is passed as the entry, one past the last index.
  // With it on, the entry is the selection in the layer list, or -1 without a list.
  int entry = reader_->GetImageCount();
  if (whiteData_ != 0) {
    const auto* list = ItemAs<ui::ComboBox>(kLayerList);
    entry = list != nullptr ? list->GetCurSel() : -1;
  }
  reader_->DecodePage(entry, whiteData_, backgroundColour_);
  ++renderCount_;
  Invalidate(true);
}

// The extra 10 pixels cover the ruler ticks beside the view, which have to be redrawn when the
// picture moves along that ruler.
void CPUXQuickDlg::InvalidateView(bool left, bool top) {
  ui::Rect area = ComputeViewRect();
  if (left) area.left -= 10;
  if (top) area.top -= 10;
  ui::InvalidateRect(*this, area);
}

// Serves both the zoom slider and the horizontal scroll bar, as both report through this message;
// the control passed in tells them apart.
void CPUXQuickDlg::OnHScroll(int code, int position, ui::Window* bar) {
  if (bar != nullptr && bar == Item(kZoomSlider)) {
    auto* slider = ItemAs<ui::Trackbar>(kZoomSlider);
    ui::ScrollBar* horizontal = Bar(kHorizontalBar);
    ui::ScrollBar* vertical = Bar(kVerticalBar);
    // The old positions and zoom are read before anything changes, because ZoomedPosition needs
    // them to keep the same spot in the middle of the view.
    const int h = horizontal != nullptr ? horizontal->GetScrollPos() : 0;
    const int v = vertical != nullptr ? vertical->GetScrollPos() : 0;
    const int oldZoom = zoom_;
    // Slider positions 0 to 10 become 100 to 600 percent in steps of 50; position 3 gives 250.
    zoom_ = std::clamp(slider->GetPos(), 0, 10) * 50 + 100;
    // The new page sizes must be set before the new positions, which are meant for the new zoom.
    UpdateScrollRanges();
    if (reader_) {
      if (horizontal != nullptr) horizontal->SetScrollPos(ZoomedPosition(h, reader_->previewWidth, oldZoom, zoom_), true);
      if (vertical != nullptr) vertical->SetScrollPos(ZoomedPosition(v, reader_->previewHeight, oldZoom, zoom_), true);
    }
    InvalidateView(true, true);
    return;
  }
  if (bar != nullptr && bar == Item(kHorizontalBar) && reader_) {
    auto* scroll = Bar(kHorizontalBar);
    const int width = reader_->previewWidth;
    if (const auto next =
            ScrollCodePosition(code, scroll->GetScrollPos(), 0, width - 1, VisibleSize(width, zoom_), position)) {
      scroll->SetScrollPos(*next, true);
    }
    // Sideways scrolling changes only the upper ruler, so just the top is widened; OnVScroll does
    // the same for the left one.
    InvalidateView(false, true);
  }
  ui::Dialog::OnHScroll(code, position, bar);
}

void CPUXQuickDlg::OnVScroll(int code, int position, ui::Window* bar) {
  if (bar != nullptr && bar == Item(kVerticalBar) && reader_) {
    auto* scroll = Bar(kVerticalBar);
    const int height = reader_->previewHeight;
    if (const auto next =
            ScrollCodePosition(code, scroll->GetScrollPos(), 0, height - 1, VisibleSize(height, zoom_), position)) {
      scroll->SetScrollPos(*next, true);
    }
    InvalidateView(true, false);
  }
  ui::Dialog::OnVScroll(code, position, bar);
}

// Starts a drag only when zoomed in and inside the view, whose right and bottom edges do not
// count. The start point and both scroll positions are kept for OnMouseMove.
void CPUXQuickDlg::OnLButtonDown(unsigned flags, ui::Point point) {
  ui::Dialog::OnLButtonDown(flags, point);
  if (!reader_ || zoom_ <= 100) return;
  const ui::Rect view = ComputeViewRect();
  if (point.x < view.left || point.x >= view.right || point.y < view.top || point.y >= view.bottom) return;
  dragging_ = 1;
  dragStart_ = point;
  dragStartH_ = Bar(kHorizontalBar) != nullptr ? Bar(kHorizontalBar)->GetScrollPos() : 0;
  dragStartV_ = Bar(kVerticalBar) != nullptr ? Bar(kVerticalBar)->GetScrollPos() : 0;
  // Capture keeps mouse moves and the button release coming to the dialog when the pointer leaves
  // it.
  ui::SetCapture(*this);
}

// Each position is computed from the start of the drag, not from the previous move, so rounding
// errors do not add up.
void CPUXQuickDlg::OnMouseMove(unsigned flags, ui::Point point) {
  ui::Dialog::OnMouseMove(flags, point);
  if (dragging_ == 0 || !reader_) return;
  const ui::Rect view = ComputeViewRect();
  if (ui::ScrollBar* bar = Bar(kHorizontalBar)) {
    bar->SetScrollPos(DragPosition(dragStartH_, dragStart_.x, point.x, reader_->previewWidth, zoom_, view.Width()), true);
  }
  if (ui::ScrollBar* bar = Bar(kVerticalBar)) {
    bar->SetScrollPos(DragPosition(dragStartV_, dragStart_.y, point.y, reader_->previewHeight, zoom_, view.Height()),
                      true);
  }
  InvalidateView(true, true);
}

// Ends any drag and gives up the capture, also when the button press did not start one.
void CPUXQuickDlg::OnLButtonUp(unsigned flags, ui::Point point) {
  ui::Dialog::OnLButtonUp(flags, point);
  ui::ReleaseCapture();
  dragging_ = 0;
}

}  // namespace viewer
