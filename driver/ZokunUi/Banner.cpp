// The banner page: the core options page loses its tree and its three other controls and shows
// the driver's picture and four lines of text instead.
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string>

#include "OemUi.h"
#include "UiText.h"
#include "ZokunUiIds.h"
#include "platform/FileVersion.h"
#include "ui/Bitmap.h"
#include "ui/Module.h"
#include "ui/Window.h"
#include "ui_modules/ZokunUiModule.h"

namespace zokunui {
namespace {

QString ToQ(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The control id of a widget the host's dialog layer made; 0 for any other widget.
int ControlId(const QWidget* widget) {
  const ui::Window* window = ui::Window::FromWidget(widget);
  return window == nullptr ? 0 : window->GetDlgCtrlID();
}

QLabel* Line(QWidget& page, const char* name, int top, const std::optional<std::u16string>& text) {
  auto* label = new QLabel(&page);
  label->setObjectName(name);
  label->setFont(page.font());
  // A missing string leaves the line's text as it was: empty.
  if (text) label->setText(ToQ(*text));
  const int height = QFontMetrics(page.font()).height() + 4;
  label->setGeometry(8, top, std::max(page.width() - 16, zokunui::kBannerWidth), height);
  label->show();
  return label;
}

}  // namespace

void MakeBannerPage(void* pageWidget, uint16_t language) {
  auto* page = static_cast<QWidget*>(pageWidget);
  if (page == nullptr) return;
  int top = kBannerHeight + 8;
  for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const int id = ControlId(child);
    if (id == kCoreTree || id == kCoreControl1221 || id == kCoreControl1222 || id == kCoreControl8000) {
      child->hide();
      if (id == kCoreTree) top = std::max(top, child->y());
    }
  }
  auto* picture = new QLabel(page);
  picture->setObjectName("banner103");
  if (const ui::BitmapResource* bitmap = ZokunUiModule().FindBitmap(kBannerBitmap)) {
    QPixmap pixmap;
    pixmap.loadFromData(bitmap->png.data(), static_cast<uint>(bitmap->png.size()), "PNG");
    picture->setPixmap(pixmap);
  }
  picture->setGeometry(0, 0, kBannerWidth, kBannerHeight);
  picture->show();

  std::optional<std::u16string> version = PluginString(kStrVersion, language);
  if (version) {
    const auto number = platform::ReadFileVersion(OwnLibraryPath()).value_or(platform::FileVersion{});
    char digits[48];
    std::snprintf(digits, sizeof digits, " %d.%d.%d", number.major, number.minor, number.build);
    for (const char* c = digits; *c != '\0'; ++c) *version += static_cast<char16_t>(*c);
  }
  const int step = QFontMetrics(page->font()).height() + 8;
  Line(*page, "banner213", top, PluginString(kStrDriverName, language));
  Line(*page, "banner210", top + step, version);
  Line(*page, "banner211", top + 2 * step, PluginString(kStrBannerLine1, language));
  Line(*page, "banner212", top + 3 * step, PluginString(kStrBannerLine2, language));
}

}  // namespace zokunui
