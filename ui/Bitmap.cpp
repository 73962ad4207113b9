/*
 * Decodes image files into bottom-up 24-bit bitmaps and shows bitmaps and icons in Qt widgets.
 * Bitmap::Decode turns the rows upside down into the bitmap's own storage, and ToQImage turns them
 * back when a picture paints. The painting widget holds no image itself: it finds its Window and
 * draws what the Picture owns at that moment. Icons bypass Bitmap and go from decoded files
 * straight to pixmaps.
 */
#include "ui/Bitmap.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "PictureControls.h"
#include "platform/Image.h"
#include "ui/DialogTemplate.h"
#include "ui/Module.h"
#include "ui/Screen.h"

namespace ui {
namespace {

QImage DecodeImage(std::span<const uint8_t> file) {
  // fromData takes the length as an int, so a larger file is refused rather than cut by the cast;
  // the null image tells the callers.
  if (file.empty() || file.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return {};
  return QImage::fromData(file.data(), static_cast<int>(file.size()));
}

// The bitmap as Qt draws it: top-down rows.
QImage ToQImage(const Bitmap& bitmap) {
  // This image only borrows the bitmap's bytes, so the bitmap has to stay alive while it is in
  // use.
  const QImage bottomUp(bitmap.Bits().data(), bitmap.Width(), bitmap.Height(), bitmap.Stride(), QImage::Format_BGR888);
  return bottomUp.mirrored(false, true);
}

// Draws the picture's bitmap over the whole control.
class PictureWidget : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    const auto* picture = dynamic_cast<const Picture*>(Window::FromWidget(this));
    const Bitmap* bitmap = picture != nullptr ? picture->GetBitmap() : nullptr;
    if (bitmap == nullptr) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), ToQImage(*bitmap));
  }
};

// The large image of an icon: the biggest that decodes.
QPixmap LargeIcon(const IconResource& icon) {
  QPixmap largest;
  for (std::span<const uint8_t> file : icon.images) {
    QPixmap image = QPixmap::fromImage(DecodeImage(file));
    // Width decides, and on a tie the earlier image stays: widths 16, 48 and 32 give the 48 one.
    if (!image.isNull() && image.width() > largest.width()) largest = image;
  }
  return largest;
}

}  // namespace

// Negative sizes become 0. bits_ is sized from the clamped members, so width_ and height_ must be
// declared before it.
Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bits_(static_cast<size_t>(platform::DibStride24(width_)) * static_cast<size_t>(height_), 0) {}

std::unique_ptr<Bitmap> Bitmap::Decode(std::span<const uint8_t> file) {
  // BGR888 fixes three bytes a pixel in the order the row copy relies on. A null image stays null
  // through the conversion, so one test covers a failed decode as well.
  const QImage image = DecodeImage(file).convertToFormat(QImage::Format_BGR888);
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return nullptr;
  auto bitmap = std::make_unique<Bitmap>(image.width(), image.height());
  const size_t rowBytes = static_cast<size_t>(image.width()) * 3;
  for (int y = 0; y < image.height(); ++y) {
    // Row y from the top is row height - 1 - y from the bottom.
    uint8_t* row = bitmap->bits_.data() + static_cast<size_t>(bitmap->Stride()) * static_cast<size_t>(image.height() - 1 - y);
    std::memcpy(row, image.constScanLine(y), rowBytes);
  }
  return bitmap;
}

std::unique_ptr<Bitmap> Bitmap::Load(const Module& module, int id) {
  const BitmapResource* resource = module.FindBitmap(id);
  return resource != nullptr ? Decode(resource->png) : nullptr;
}

// Takes ownership of the new bitmap and hands back the old one. It works before a widget is
// attached: MakeImageControl sets the bitmap first and the first paint finds it.
std::unique_ptr<Bitmap> Picture::SetBitmap(std::unique_ptr<Bitmap> bitmap) {
  std::unique_ptr<Bitmap> previous = std::move(bitmap_);
  bitmap_ = std::move(bitmap);
  if (Widget() != nullptr) Widget()->update();
  return previous;
}

const Bitmap* Picture::GetBitmap() const { return bitmap_.get(); }

void Picture::ScaleByScreen() {
  const Rect place = WindowRect();
  const double scale = ScreenScale();
  // The top left corner stays and only the size is scaled. At scale 1.5 a picture of 100 by 41
  // becomes 150 by 62, since lround takes 61.5 up.
  const int width = static_cast<int>(std::lround(place.Width() * scale));
  const int height = static_cast<int>(std::lround(place.Height() * scale));
  Move({place.left, place.top, place.left + width, place.top + height});
}

bool SetWindowIcons(Window& window, const Module& module, int iconId) {
  const IconResource* resource = module.FindIcon(iconId);
  if (resource == nullptr || window.Widget() == nullptr) return false;
  QIcon icon;
  for (std::span<const uint8_t> file : resource->images) {
    const QPixmap image = QPixmap::fromImage(DecodeImage(file));
    // Each image that decodes is added, so Qt can pick a fitting size; if none does, the window
    // keeps the icon it had.
    if (!image.isNull()) icon.addPixmap(image);
  }
  if (icon.isNull()) return false;
  window.Widget()->setWindowIcon(icon);
  return true;
}

bool CopyWindowIcons(Window& window, const Window& from) {
  if (window.Widget() == nullptr || from.Widget() == nullptr) return false;
  window.Widget()->setWindowIcon(from.Widget()->windowIcon());
  return true;
}

QWidget* MakeImageControl(const Module& module, const ControlTemplate& control, QWidget& parent,
                          std::unique_ptr<Window>& window) {
  if (control.kind == ControlKind::Icon) {
    auto* label = new QLabel(&parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (const IconResource* icon = module.FindIcon(control.resource)) label->setPixmap(LargeIcon(*icon));
    window = std::make_unique<IconStatic>();
    return label;
  }
  auto picture = std::make_unique<Picture>();
  // A bitmap the module lacks (the roll build leaves some out) leaves the control empty.
  if (control.resource != 0) picture->SetBitmap(Bitmap::Load(module, control.resource));
  window = std::move(picture);
  return new PictureWidget(&parent);
}

}  // namespace ui
