// Draws the programs' pictures: About banners and program icons, as schematics of what each
// program does. Run by the build target `duvidu_pictures` (not part of a normal build); its
// output in png/ is committed and embedded by the programs' resource modules.
//
// Usage: make_pictures <output folder>
#include <QColor>
#include <QFont>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The pictures of the firing adjustment and white/colour alignment pages (their own file).
std::vector<std::pair<std::string, std::function<QImage()>>> FiringAndAlignmentPictures();

namespace {

// The ink colours of the printers' heads, used throughout as the pictures' accents.
const QColor kCyan(0, 160, 220);
const QColor kMagenta(220, 0, 120);
const QColor kYellow(250, 210, 0);
const QColor kBlack(30, 30, 30);
const QColor kWhiteInk(245, 245, 245);
const QColor kSteel(90, 100, 115);
const QColor kNavy(20, 40, 80);

QImage Canvas(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(fill);
  return image;
}

// The banner's ground: a dark band that fades to the right, with the row of five ink stripes
// along its bottom edge.
void BannerGround(QPainter& p, int width, int height) {
  QLinearGradient band(0, 0, width, 0);
  band.setColorAt(0, kNavy);
  band.setColorAt(1, QColor(60, 90, 140));
  p.fillRect(0, 0, width, height, band);
  const QColor inks[] = {kCyan, kMagenta, kYellow, kBlack, kWhiteInk};
  const int stripe = 4;
  for (int i = 0; i < 5; ++i) p.fillRect(i * width / 5, height - stripe, width / 5 + 1, stripe, inks[i]);
}

// A garment printer seen from the front: body, platen with a shirt on it, the head carriage.
void PrinterSchematic(QPainter& p, QRectF box) {
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(kSteel);
  p.drawRoundedRect(box, 3, 3);
  const QRectF platen(box.left() + box.width() * 0.2, box.top() + box.height() * 0.55, box.width() * 0.6,
                      box.height() * 0.18);
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(platen);
  p.setBrush(kWhiteInk);
  p.drawRect(QRectF(box.left() + box.width() * 0.1, box.top() + box.height() * 0.18, box.width() * 0.8,
                    box.height() * 0.16));
  // Four drops under the carriage, one per colour.
  const QColor drops[] = {kCyan, kMagenta, kYellow, kBlack};
  for (int i = 0; i < 4; ++i) {
    p.setBrush(drops[i]);
    p.setPen(Qt::NoPen);
    const double x = box.left() + box.width() * (0.3 + 0.13 * i);
    p.drawEllipse(QPointF(x, box.top() + box.height() * 0.45), box.width() * 0.04, box.width() * 0.04);
  }
}

// A T-shirt outline with a printed square on its chest.
void Shirt(QPainter& p, QPointF centre, double size, QColor colour) {
  QPolygonF outline;
  const double s = size / 2;
  outline << QPointF(-0.35, -1) << QPointF(-0.15, -0.85) << QPointF(0.15, -0.85) << QPointF(0.35, -1)
          << QPointF(1, -0.6) << QPointF(0.8, -0.3) << QPointF(0.55, -0.45) << QPointF(0.55, 1)
          << QPointF(-0.55, 1) << QPointF(-0.55, -0.45) << QPointF(-0.8, -0.3) << QPointF(-1, -0.6);
  for (QPointF& point : outline) point = centre + point * s;
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(colour);
  p.drawPolygon(outline);
  p.setPen(Qt::NoPen);
  const QColor inks[] = {kCyan, kMagenta, kYellow};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(inks[i]);
    p.drawRect(QRectF(centre.x() - 0.3 * s + i * 0.2 * s, centre.y() - 0.3 * s, 0.2 * s, 0.5 * s));
  }
}

// The viewer's banner: a print file's preview, a shirt on the platen under a magnifier.
QImage ViewerBanner() {
  QImage image = Canvas(330, 42, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  BannerGround(p, image.width(), image.height());
  p.setPen(QPen(QColor(200, 210, 230), 1));
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(QRectF(14, 5, 44, 30));  // the platen seen from above
  Shirt(p, QPointF(36, 20), 26, kBlack);
  p.setPen(QPen(Qt::white, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(70, 17), 9, 9);
  p.drawLine(QPointF(76.5, 23.5), QPointF(84, 31));
  return image;
}

// The maintenance program's banner: the head seen from below, its nozzle rows firing, and a
// wrench.
QImage MaintenanceBanner() {
  QImage image = Canvas(330, 42, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  BannerGround(p, image.width(), image.height());
  p.setPen(QPen(Qt::white, 1.2));
  p.setBrush(kSteel);
  p.drawRoundedRect(QRectF(12, 6, 56, 18), 2, 2);
  const QColor rows[] = {kCyan, kMagenta, kYellow, kBlack};
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 4; ++row) {
    p.setBrush(rows[row]);
    for (int n = 0; n < 9; ++n) p.drawEllipse(QPointF(17 + n * 5.8, 9.5 + row * 3.8), 1.2, 1.2);
  }
  for (int n = 0; n < 9; ++n) {
    p.setBrush(rows[n % 4]);
    p.drawEllipse(QPointF(17 + n * 5.8, 29 + (n % 3) * 1.5), 1.4, 2.0);
  }
  // Wrench: a handle and an open jaw.
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(80, 32), QPointF(94, 14));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  QPainterPath jaw;
  jaw.addEllipse(QPointF(96, 11), 6, 6);
  QPainterPath notch;
  notch.addRect(QRectF(94, 2, 4, 8));
  p.drawPath(jaw.subtracted(notch));
  return image;
}

// The firmware updater's banner: a chip taking a new image, an arrow from the computer to the
// printer.
QImage FirmwareBanner() {
  QImage image = Canvas(330, 42, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  BannerGround(p, image.width(), image.height());
  // Computer screen on the left.
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(QColor(40, 60, 100));
  p.drawRect(QRectF(10, 7, 24, 17));
  p.drawLine(QPointF(22, 24), QPointF(22, 29));
  p.drawLine(QPointF(15, 30), QPointF(29, 30));
  // Arrow to the chip.
  p.setPen(QPen(kYellow, 2.5));
  p.drawLine(QPointF(39, 17), QPointF(55, 17));
  p.setBrush(kYellow);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({QPointF(55, 12), QPointF(62, 17), QPointF(55, 22)}));
  // The chip with its pins.
  p.setBrush(kSteel);
  p.setPen(QPen(Qt::white, 1.2));
  p.drawRect(QRectF(68, 8, 20, 20));
  for (int i = 0; i < 4; ++i) {
    const double at = 11 + i * 4.7;
    p.drawLine(QPointF(at, 8), QPointF(at, 5));
    p.drawLine(QPointF(at, 28), QPointF(at, 31));
    p.drawLine(QPointF(68, at), QPointF(65, at));
    p.drawLine(QPointF(88, at), QPointF(91, at));
  }
  p.setBrush(kCyan);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(73, 13, 10, 10));
  return image;
}

// The transparency tool's banner: a white sheet whose white turns into the checkerboard of
// transparency, an arrow between them.
QImage TransparencyBanner() {
  QImage image = Canvas(330, 42, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  BannerGround(p, image.width(), image.height());
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(12, 6, 26, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(kMagenta);
  p.drawEllipse(QPointF(25, 19), 7, 7);
  p.setPen(QPen(kYellow, 2.5));
  p.drawLine(QPointF(44, 19), QPointF(56, 19));
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  p.drawPolygon(QPolygonF({QPointF(56, 14), QPointF(63, 19), QPointF(56, 24)}));
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      p.setBrush((row + column) % 2 ? QColor(200, 200, 200) : QColor(120, 120, 120));
      p.drawRect(QRectF(68 + column * 26.0 / 6, 6 + row * 26.0 / 6, 26.0 / 6, 26.0 / 6));
    }
  }
  p.setBrush(kMagenta);
  p.drawEllipse(QPointF(81, 19), 7, 7);
  return image;
}

// The transparency tool's icon: a checkerboard corner under a white page.
QImage TransparencyIcon(int size) {
  QImage image = Canvas(size, size, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  const double cell = s / 8;
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      if (row + column < 7) continue;  // the page covers the top-left half
      p.setBrush((row + column) % 2 ? QColor(200, 200, 200) : QColor(120, 120, 120));
      p.drawRect(QRectF(column * cell, row * cell, cell, cell));
    }
  }
  p.setBrush(Qt::white);
  p.setPen(QPen(kSteel, s / 24));
  p.drawPolygon(QPolygonF({QPointF(s * 0.06, s * 0.06), QPointF(s * 0.94, s * 0.06), QPointF(s * 0.06, s * 0.94)}));
  p.setPen(Qt::NoPen);
  p.setBrush(kCyan);
  p.drawEllipse(QPointF(s * 0.32, s * 0.32), s * 0.12, s * 0.12);
  return image;
}

// Program icon 100: the printer with its four drops.
QImage PrinterIcon(int size) {
  QImage image = Canvas(size, size, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PrinterSchematic(p, QRectF(size * 0.06, size * 0.12, size * 0.88, size * 0.76));
  return image;
}

// Program icon 128: the chip with an upward arrow, for the firmware updater.
QImage FirmwareIcon(int size) {
  QImage image = Canvas(size, size, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  p.setPen(QPen(Qt::white, s / 24));
  p.setBrush(kSteel);
  p.drawRoundedRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76), s * 0.08, s * 0.08);
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  p.drawPolygon(QPolygonF({QPointF(s * 0.5, s * 0.2), QPointF(s * 0.75, s * 0.5), QPointF(s * 0.6, s * 0.5),
                           QPointF(s * 0.6, s * 0.8), QPointF(s * 0.4, s * 0.8), QPointF(s * 0.4, s * 0.5),
                           QPointF(s * 0.25, s * 0.5)}));
  return image;
}

// The platen-feeding pictures: the paper on the platen (portrait and landscape), the printer's
// panel showing the feeding pattern with its Print button, and print examples whose patches band
// less the nearer their number is to the smoothest one.
const QColor kPageGround(236, 240, 246);

// The platen from above, the paper taped on its front centre; the front is at the bottom.
QImage PlatenPaper(bool landscape) {
  QImage image = Canvas(216, 176, kPageGround);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF platen(38, 14, 140, 140);
  p.setPen(QPen(kSteel, 2));
  p.setBrush(QColor(50, 50, 55));
  p.drawRoundedRect(platen, 6, 6);
  const QSizeF paper = landscape ? QSizeF(110, 84) : QSizeF(84, 110);
  const QRectF sheet(platen.center().x() - paper.width() / 2, platen.bottom() - paper.height() - 8, paper.width(),
                     paper.height());
  p.setPen(QPen(QColor(180, 180, 180), 1));
  p.setBrush(Qt::white);
  p.drawRect(sheet);
  // Tape across the four corners.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 200, 120, 220));
  for (QPointF corner : {sheet.topLeft(), sheet.topRight(), sheet.bottomLeft(), sheet.bottomRight()}) {
    p.save();
    p.translate(corner);
    p.rotate(corner == sheet.topLeft() || corner == sheet.bottomRight() ? -45 : 45);
    p.drawRect(QRectF(-10, -3.5, 20, 7));
    p.restore();
  }
  // The arrow to the front of the printer.
  p.setPen(QPen(kMagenta, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(108, 158), QPointF(108, 172));
  p.setPen(Qt::NoPen);
  p.setBrush(kMagenta);
  p.drawPolygon(QPolygonF({QPointF(101, 166), QPointF(108, 175), QPointF(115, 166)}));
  return image;
}

// The printer's panel: its display shows the pattern's name, a finger presses Print.
QImage PanelPrint(const char* patternName) {
  QImage image = Canvas(216, 176, kPageGround);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(kSteel);
  p.drawRoundedRect(QRectF(10, 20, 196, 130), 8, 8);
  p.setPen(QPen(QColor(20, 60, 30), 1));
  p.setBrush(QColor(170, 220, 160));
  p.drawRect(QRectF(24, 34, 168, 40));
  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(20, 50, 25));
  p.drawText(QRectF(24, 34, 168, 40), Qt::AlignCenter, QString::fromLatin1(patternName));
  // Three buttons; the green one is Print.
  const QColor buttons[] = {QColor(200, 200, 200), QColor(200, 200, 200), QColor(40, 170, 70)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(buttons[i]);
    p.drawEllipse(QPointF(50 + i * 58, 110), 16, 16);
  }
  font.setPixelSize(10);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(146, 128, 56, 16), Qt::AlignCenter, "PRINT");
  // The finger coming down on Print.
  p.setPen(QPen(kNavy, 2));
  p.setBrush(QColor(240, 200, 170));
  p.drawRoundedRect(QRectF(158, 60, 16, 42), 8, 8);
  p.drawRoundedRect(QRectF(152, 88, 30, 40), 10, 10);
  return image;
}

// One printed patch: grey bands whose contrast grows with `banding` (0 is smooth).
void Patch(QPainter& p, QRectF box, int banding) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 110, 120));
  p.drawRect(box);
  const int strength = std::min(banding, 6) * 22;
  for (double y = box.top() + 3; y < box.bottom() && strength > 0; y += 6) {
    p.setBrush(QColor(std::min(255, 110 + strength), std::min(255, 110 + strength), std::min(255, 120 + strength)));
    p.drawRect(QRectF(box.left(), y, box.width(), 1.5));
  }
}

// Patches numbered from +`range` down to -`range`, the smoothest at `best` circled in red when
// `circled`; `best` outside the range leaves every patch banded.
QImage PrintExample(int range, int best, bool circled) {
  QImage image = Canvas(210, 126, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const int count = 2 * range + 1;
  const double width = 200.0 / count;
  QFont font("DejaVu Sans");
  font.setPixelSize(range > 3 ? 9 : 12);
  p.setFont(font);
  for (int i = 0; i < count; ++i) {
    const int number = range - i;
    const QRectF box(5 + i * width + 1, 22, width - 2, 88);
    Patch(p, box, std::abs(number - best) + (best > range || best < -range ? 2 : 0));
    p.setPen(kBlack);
    // Narrow patches take their numbers on two staggered rows.
    const double labelTop = range > 3 && i % 2 == 1 ? 11 : 2;
    p.drawText(QRectF(box.left() - 5, labelTop, box.width() + 10, 10), Qt::AlignCenter,
               number > 0 ? QString("+%1").arg(number) : QString::number(number));
    if (number == best && circled) {
      p.setPen(QPen(QColor(230, 0, 0), 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(box.adjusted(-3, -3, 3, 3));
    }
  }
  return image;
}

// The printer driver's banner on the core options tab: the printer with a shirt on its platen,
// and the road of a page from the computer to printed shirts in white and colour.
QImage DriverBanner() {
  QImage image = Canvas(559, 121, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  BannerGround(p, image.width(), image.height());
  PrinterSchematic(p, QRectF(24, 16, 130, 88));
  Shirt(p, QPointF(89, 74), 34, kBlack);
  // Dotted road from the printer to the shirts.
  p.setPen(QPen(QColor(200, 210, 230), 2, Qt::DotLine));
  p.drawLine(QPointF(170, 60), QPointF(250, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 210, 230));
  p.drawPolygon(QPolygonF({QPointF(250, 53), QPointF(262, 60), QPointF(250, 67)}));
  Shirt(p, QPointF(310, 60), 64, kBlack);
  Shirt(p, QPointF(400, 60), 64, kWhiteInk);
  Shirt(p, QPointF(490, 60), 64, kNavy.lighter(160));
  return image;
}

struct Picture {
  std::string file;
  std::function<QImage()> draw;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures <output folder>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);  // the offscreen platform is enough: nothing is shown
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "make_pictures: cannot make %s\n", argv[1]);
    return 1;
  }
  const std::vector<Picture> pictures = {
      {"bitmap-103.png", DriverBanner},
      {"bitmap-105.png", ViewerBanner},
      {"bitmap-184.png", FirmwareBanner},
      {"bitmap-216.png", MaintenanceBanner},
      {"bitmap-129.png", TransparencyBanner},
      {"icon-100-16.png", [] { return PrinterIcon(16); }},
      {"icon-100-32.png", [] { return PrinterIcon(32); }},
      {"icon-128-16.png", [] { return FirmwareIcon(16); }},
      {"icon-128-32.png", [] { return FirmwareIcon(32); }},
      {"icon-transparency-16.png", [] { return TransparencyIcon(16); }},
      {"icon-transparency-32.png", [] { return TransparencyIcon(32); }},
      // Platen feeding.
      {"bitmap-268.png", [] { return PlatenPaper(false); }},
      {"bitmap-298.png", [] { return PlatenPaper(true); }},
      {"bitmap-269.png", [] { return PanelPrint("FEEDING PATTERN(1)"); }},
      {"bitmap-299.png", [] { return PanelPrint("FEEDING PATTERN(2)"); }},
      {"bitmap-270.png", [] { return PrintExample(10, 4, true); }},
      {"bitmap-271.png", [] { return PrintExample(10, -5, true); }},
      {"bitmap-274.png", [] { return PrintExample(1, 0, true); }},
      {"bitmap-276.png", [] { return PrintExample(1, 1, true); }},
      {"bitmap-272.png", [] { return PrintExample(1, 4, false); }},
      {"bitmap-273.png", [] { return PrintExample(1, -4, false); }},
  };
  std::vector<Picture> all = pictures;
  for (auto& [file, draw] : FiringAndAlignmentPictures()) all.push_back({file, draw});
  for (const Picture& picture : all) {
    const QString path = out.filePath(QString::fromStdString(picture.file));
    QImage image = picture.draw();
    // Bitmaps are opaque 24-bit pictures; icons keep their transparency.
    if (picture.file.rfind("bitmap-", 0) == 0) image = image.convertToFormat(QImage::Format_RGB888);
    if (!image.save(path, "PNG")) {
      std::fprintf(stderr, "make_pictures: cannot write %s\n", path.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
