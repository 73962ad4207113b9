// Loaded into an installed program by the install test (LD_PRELOAD): once the program shows its
// first top-level window, writes that window's class and title into the file that
// DUVIDU_WINDOW_PROBE names and ends the process with status 0. The test so learns, without
// waiting for any time, that the installed program found its libraries and reached its window.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstWindow : public QObject {
 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow()) return false;
    if (FILE* file = std::fopen(std::getenv("DUVIDU_WINDOW_PROBE"), "w")) {
      std::fprintf(file, "%s %s\n", widget->metaObject()->className(), widget->windowTitle().toUtf8().constData());
      std::fclose(file);
    }
    ::_exit(0);
  }
};

void WatchWindows() { QCoreApplication::instance()->installEventFilter(new FirstWindow); }

// Before main: the watch starts with the program's application object, whenever it makes one.
__attribute__((constructor)) void RegisterWatch() {
  if (std::getenv("DUVIDU_WINDOW_PROBE") != nullptr) qAddPreRoutine(WatchWindows);
}

}  // namespace
