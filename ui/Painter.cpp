#include "ui/Painter.h"

#include <QPainter>
#include <QWidget>

namespace ui {

Painter::Painter(QWidget& target) : painter_(std::make_unique<QPainter>(&target)) {}

Painter::Painter(QPaintDevice& target) : painter_(std::make_unique<QPainter>(&target)) {}

Painter::~Painter() = default;

}  // namespace ui
