// The pictures of the maintenance program's firing adjustment and white/colour alignment pages:
// where the paper or the shirt goes on the platen, printing from the panel, and the example
// prints of the check patterns. Shapes only, with the digits and signs the pages name.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const QColor kCyan(0, 160, 220);
const QColor kMagenta(220, 0, 120);
const QColor kYellow(250, 210, 0);
const QColor kInk(30, 30, 30);
const QColor kWhiteInk(245, 245, 245);
const QColor kSteel(90, 100, 115);
const QColor kGround(228, 232, 238);
const QColor kPlaten(60, 60, 60);
const QColor kGarment(25, 25, 28);
const QColor kMark(220, 30, 30);

constexpr int kStepWidth = 240;
constexpr int kStepHeight = 160;

// Digits, signs and the capital A as 5 x 7 pixel glyphs, one row a byte, bit 4 leftmost.
struct Glyph {
  char letter;
  std::array<uint8_t, 7> rows;
};
constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
};

void PixelText(QPainter& p, const std::string& text, double x, double y, double scale, QColor colour) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (size_t i = 0; i < text.size(); ++i) {
    for (const Glyph& glyph : kGlyphs) {
      if (glyph.letter != text[i]) continue;
      for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
          if ((glyph.rows[static_cast<size_t>(row)] >> (4 - column) & 1) == 0) continue;
          p.drawRect(QRectF(x + (static_cast<double>(i) * 6 + column) * scale, y + row * scale, scale, scale));
        }
      }
    }
  }
  p.restore();
}

double PixelTextWidth(const std::string& text, double scale) {
  return text.empty() ? 0 : (static_cast<double>(text.size()) * 6 - 1) * scale;
}

QImage Canvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(kGround);
  return image;
}

// What lies on the platen.
enum class Medium { WhitePaperFrontRight, BlackPaperFrontRight, BlackPaperMiddle, Shirt };

// The platen seen from above, its front edge at the bottom, with the medium on it.
void PlatenFromAbove(QPainter& p, QRectF platen, Medium medium) {
  p.setPen(QPen(kSteel, 2));
  p.setBrush(kPlaten);
  p.drawRoundedRect(platen, 4, 4);
  p.setPen(QPen(Qt::white, 1.5));
  const double w = platen.width();
  const double h = platen.height();
  switch (medium) {
    case Medium::WhitePaperFrontRight:
      p.setBrush(Qt::white);
      p.drawRect(QRectF(platen.right() - w * 0.5, platen.bottom() - h * 0.55, w * 0.46, h * 0.5));
      break;
    case Medium::BlackPaperFrontRight:
      p.setBrush(kGarment);
      p.drawRect(QRectF(platen.right() - w * 0.5, platen.bottom() - h * 0.55, w * 0.46, h * 0.5));
      break;
    case Medium::BlackPaperMiddle:
      p.setBrush(kGarment);
      p.drawRect(QRectF(platen.center().x() - w * 0.3, platen.center().y() - h * 0.36, w * 0.6, h * 0.72));
      break;
    case Medium::Shirt: {
      QPolygonF outline;
      outline << QPointF(-0.35, -1) << QPointF(-0.15, -0.85) << QPointF(0.15, -0.85) << QPointF(0.35, -1)
              << QPointF(1, -0.6) << QPointF(0.8, -0.3) << QPointF(0.55, -0.45) << QPointF(0.55, 1)
              << QPointF(-0.55, 1) << QPointF(-0.55, -0.45) << QPointF(-0.8, -0.3) << QPointF(-1, -0.6);
      const double s = std::min(w, h) * 0.6;
      for (QPointF& point : outline) point = platen.center() + point * s;
      p.setBrush(kGarment);
      p.drawPolygon(outline);
      break;
    }
  }
}

// An arrow from `from` to `to` in the mark colour.
void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.save();
  p.setPen(QPen(kMark, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  const QPointF d = to - from;
  const double length = std::max(1.0, std::hypot(d.x(), d.y()));
  const QPointF u = d / length;
  const QPointF n(-u.y(), u.x());
  p.setPen(Qt::NoPen);
  p.setBrush(kMark);
  p.drawPolygon(QPolygonF({to + u * 4, to - u * 8 + n * 6, to - u * 8 - n * 6}));
  p.restore();
}

// Step 2: the medium placed on the platen, the platen height gauge at "A" beside it.
QImage PlacementPicture(Medium medium) {
  QImage image = Canvas(kStepWidth, kStepHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PlatenFromAbove(p, QRectF(20, 14, 140, 132), medium);
  // The height gauge: a lever with its notches, set to the top notch, marked A.
  p.setPen(QPen(kSteel, 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(186, 30, 20, 100));
  for (int notch = 0; notch < 4; ++notch) p.drawLine(QPointF(186, 44 + notch * 24), QPointF(206, 44 + notch * 24));
  p.setBrush(kMark);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(196, 44), 6, 6);
  PixelText(p, "A", 214, 38, 2, kInk);
  if (medium == Medium::WhitePaperFrontRight || medium == Medium::BlackPaperFrontRight) {
    Arrow(p, QPointF(90, 150), QPointF(118, 124));
  } else {
    Arrow(p, QPointF(90, 6), QPointF(90, 30));
  }
  return image;
}

// Steps 3 and 5: the pattern on the medium, the panel's display and a finger on the Print button.
QImage PrintPicture(Medium medium) {
  QImage image = Canvas(kStepWidth, kStepHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PlatenFromAbove(p, QRectF(14, 30, 110, 110), medium);
  const bool white = medium != Medium::WhitePaperFrontRight;
  const QRectF area = medium == Medium::WhitePaperFrontRight || medium == Medium::BlackPaperFrontRight
                          ? QRectF(74, 82, 40, 40)
                          : QRectF(50, 70, 38, 38);
  p.setPen(Qt::NoPen);
  const QColor rows[] = {kCyan, kMagenta, kYellow, white ? kWhiteInk : kInk};
  for (int row = 0; row < 4; ++row) {
    p.setBrush(rows[row]);
    for (int n = 0; n < 6; ++n) p.drawRect(QRectF(area.left() + n * 7, area.top() + row * 10, 4, 7));
  }
  // The panel: display with the job's bar, the round Print button pressed.
  p.setPen(QPen(kSteel, 2));
  p.setBrush(QColor(200, 205, 212));
  p.drawRoundedRect(QRectF(140, 30, 88, 110), 6, 6);
  p.setBrush(QColor(30, 60, 40));
  p.drawRect(QRectF(150, 42, 68, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 230, 140));
  p.drawRect(QRectF(156, 50, 56, 5));
  p.drawRect(QRectF(156, 60, 36, 5));
  p.setBrush(QColor(40, 170, 80));
  p.setPen(QPen(Qt::white, 2));
  p.drawEllipse(QPointF(184, 108), 16, 16);
  Arrow(p, QPointF(184, 154), QPointF(184, 128));
  return image;
}

// Nine numbered blocks of fine lines; `smooth` says which print even, `straightA` whether the A
// line above them runs straight.
QImage FiringExample(const std::vector<int>& smooth, bool straightA, bool circleSmoothest) {
  QImage image = Canvas(300, 110);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(6, 6, 288, 98), Qt::white);
  PixelText(p, "A", 10, 12, 2, kInk);
  p.setPen(QPen(kInk, 2));
  if (straightA) {
    p.drawLine(QPointF(24, 19), QPointF(288, 19));
  } else {
    for (int piece = 0; piece < 8; ++piece) {
      const double y = 19 + (piece % 2 == 0 ? -2 : 2);
      p.drawLine(QPointF(24 + piece * 33, y), QPointF(24 + piece * 33 + 30, y));
    }
  }
  for (int block = 1; block <= 9; ++block) {
    const double left = 12 + (block - 1) * 31.5;
    const std::string digit = std::to_string(block);
    PixelText(p, digit, left + 12 - PixelTextWidth(digit, 2) / 2, 30, 2, kInk);
    const bool even = std::find(smooth.begin(), smooth.end(), block) != smooth.end();
    const double shift = even ? 0 : (block - 5) * 0.8 + (block < 5 ? -1.5 : 1.5);
    p.setPen(QPen(kInk, 1));
    for (int line = 0; line < 7; ++line) {
      const double x = left + 2 + line * 3.4;
      p.drawLine(QPointF(x, 50), QPointF(x, 72));
      p.drawLine(QPointF(x + shift, 72), QPointF(x + shift, 96));
    }
    if (circleSmoothest && even && smooth.size() == 1) {
      p.setPen(QPen(kMark, 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(left - 4, 26, 32, 76));
    }
  }
  return image;
}

// The 13 x 13 alignment matrix printed on a dark ground, numbered -6 ... 6 on both axes. White
// shows at the squares' edges except where the print is aligned: the square at (`x`, `y`), which
// is circled.
QImage AlignmentExample(int x, int y, bool shirt) {
  QImage image = Canvas(220, 220);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(4, 4, 212, 212), shirt ? QColor(40, 40, 48) : kGarment);
  if (shirt) {
    p.setPen(QPen(QColor(70, 70, 80), 1));
    for (int line = 0; line < 212; line += 6) p.drawLine(QPointF(4, 4 + line), QPointF(216, 4 + line));
  }
  for (int i = 0; i < 13; ++i) {
    const std::string signedLabel = (i - 6 < 0 ? "-" : i - 6 > 0 ? "+" : "") + std::to_string(std::abs(i - 6));
    PixelText(p, signedLabel, 40 + i * 13.5 + 6 - PixelTextWidth(signedLabel, 1) / 2, 10, 1, Qt::white);
    PixelText(p, signedLabel, 32 - PixelTextWidth(signedLabel, 1), 30 + i * 13.5, 1, Qt::white);
  }
  for (int row = 0; row < 13; ++row) {
    for (int column = 0; column < 13; ++column) {
      const QRectF cell(40 + column * 13.5, 26 + row * 13.5, 11, 11);
      const int dx = column - 6 - x;
      const int dy = row - 6 - y;
      p.setPen(Qt::NoPen);
      p.setBrush(kWhiteInk);
      p.drawRect(cell.translated(dx * 0.35, dy * 0.35));
      p.setBrush(kCyan);
      p.drawRect(cell);
    }
  }
  p.setPen(QPen(kMark, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(40 + (x + 6) * 13.5 + 5.5, 26 + (y + 6) * 13.5 + 5.5), 10, 10);
  return image;
}

}  // namespace

// File names and drawings of the pictures above, for make_pictures.
std::vector<std::pair<std::string, std::function<QImage()>>> FiringAndAlignmentPictures() {
  return {
      {"bitmap-193.png", [] { return FiringExample({2}, true, true); }},
      {"bitmap-194.png", [] { return FiringExample({4, 5, 6}, true, false); }},
      {"bitmap-195.png", [] { return FiringExample({}, false, false); }},
      {"bitmap-203.png", [] { return PrintPicture(Medium::BlackPaperFrontRight); }},
      {"bitmap-204.png", [] { return PlacementPicture(Medium::WhitePaperFrontRight); }},
      {"bitmap-205.png", [] { return PrintPicture(Medium::WhitePaperFrontRight); }},
      {"bitmap-206.png", [] { return PlacementPicture(Medium::BlackPaperFrontRight); }},
      {"bitmap-207.png", [] { return PlacementPicture(Medium::Shirt); }},
      {"bitmap-208.png", [] { return PrintPicture(Medium::Shirt); }},
      {"bitmap-302.png", [] { return AlignmentExample(2, -3, true); }},
      {"bitmap-303.png", [] { return AlignmentExample(0, 0, true); }},
      {"bitmap-307.png", [] { return AlignmentExample(2, -3, false); }},
      {"bitmap-314.png", [] { return PlacementPicture(Medium::BlackPaperMiddle); }},
      {"bitmap-315.png", [] { return PrintPicture(Medium::BlackPaperMiddle); }},
      {"bitmap-316.png", [] { return AlignmentExample(0, 0, false); }},
  };
}
