// Starting Qt's application object. Qt ends the process when its platform plug-in cannot be
// opened, so before creating the object we check that the named platform can open here; where
// it cannot, no object is made and every window operation fails plainly, so that a library
// called by a host without a display never ends its host.
#include <QApplication>
#include <QLibraryInfo>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include "DialogWidget.h"
#include "ui/App.h"
#include "ui/ProgramStart.h"

namespace ui {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool PluginExists(const std::string& platform) {
  std::vector<std::filesystem::path> folders;
  const std::string extra = Environment("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!extra.empty()) folders.emplace_back(extra);
  folders.emplace_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
  std::error_code error;
  for (const auto& folder : folders) {
    if (std::filesystem::exists(folder / ("libq" + platform + ".so"), error)) return true;
  }
  return false;
}

bool UnixSocketAccepts(const std::string& path, bool abstract) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = abstract ? 1 : 0;
  if (path.size() + offset >= sizeof(address.sun_path)) {
    ::close(fd);
    return false;
  }
  path.copy(address.sun_path + offset, path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
  ::close(fd);
  return connected;
}

// An X display the program could open: a local display whose socket accepts, or a remote one
// (which cannot be probed without the protocol and is taken as given).
bool XDisplayReachable() {
  const std::string display = Environment("DISPLAY");
  if (display.empty()) return false;
  const size_t colon = display.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = display.substr(0, colon);
  if (!host.empty() && host != "unix") return true;
  const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
  const std::string socket = "/tmp/.X11-unix/X" + number;
  return UnixSocketAccepts(socket, true) || UnixSocketAccepts(socket, false);
}

bool WaylandReachable() {
  std::string name = Environment("WAYLAND_DISPLAY");
  if (name.empty()) return false;
  if (name.front() != '/') {
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    name = runtime + "/" + name;
  }
  return UnixSocketAccepts(name, false);
}

// Why the platform cannot open here, or empty when it can.
std::string PlatformProblem(const std::string& platform) {
  if (!PluginExists(platform)) return "the Qt platform plug-in \"" + platform + "\" is not installed";
  if (platform == "offscreen" || platform == "minimal") return {};
  if (platform == "xcb") {
    if (Environment("DISPLAY").empty()) return "no display (DISPLAY is not set)";
    return XDisplayReachable() ? std::string() : "the display \"" + Environment("DISPLAY") + "\" does not answer";
  }
  if (platform == "wayland") {
    if (Environment("WAYLAND_DISPLAY").empty()) return "no display (WAYLAND_DISPLAY is not set)";
    return WaylandReachable() ? std::string() : "the Wayland display \"" + Environment("WAYLAND_DISPLAY") + "\" does not answer";
  }
  // Frame buffers, VNC and others: not opened from a library.
  return "the Qt platform \"" + platform + "\" is not one that can be opened here";
}

// Empty when a platform Qt would choose can open; otherwise why none of the candidates can.
std::string NoPlatformReason() {
  const std::string requested = Environment("QT_QPA_PLATFORM");
  if (requested.empty()) {
    if (Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty())
      return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    const std::string x = PlatformProblem("xcb");
    if (x.empty()) return {};
    const std::string wayland = PlatformProblem("wayland");
    if (wayland.empty()) return {};
    return Environment("DISPLAY").empty() ? wayland : x;
  }
  // Qt tries the names of a ';'-separated list in order; a name may carry ':options'.
  std::string reasons;
  size_t start = 0;
  while (start <= requested.size()) {
    size_t end = requested.find(';', start);
    if (end == std::string::npos) end = requested.size();
    std::string name = requested.substr(start, end - start);
    name = name.substr(0, name.find(':'));
    if (!name.empty()) {
      const std::string problem = PlatformProblem(name);
      if (problem.empty()) return {};
      reasons += (reasons.empty() ? "" : "; ") + problem;
    }
    start = end + 1;
  }
  return reasons.empty() ? "QT_QPA_PLATFORM names no platform" : reasons;
}

// The application object of the layer. Every event sent or posted passes its notify once before
// Qt delivers it (and hands it on to parents), which is where a dialog's pre-translation step
// belongs: it sees each key and button release once, ahead of the control's own handling.
class LayerApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonRelease) &&
        receiver->isWidgetType()) {
      // The innermost dialog first (a property page inside its sheet), then each dialog around
      // it up to the top-level window.
      for (QWidget* widget = static_cast<QWidget*>(receiver); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* dialog = dynamic_cast<DialogWidget*>(widget); dialog != nullptr && dialog->PreTranslate(receiver, event))
          return true;
        if (widget->isWindow()) break;
      }
    }
    return QApplication::notify(receiver, event);
  }
};

std::once_flag startOnce;
bool started = false;

}  // namespace

bool EnsureGui() {
  std::call_once(startOnce, [] {
    if (QCoreApplication::instance() != nullptr) {
      started = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
      return;
    }
    if (!NoPlatformReason().empty()) return;
    static int argc = 1;
    static char name[] = "duvidu";
    static char* argv[] = {name, nullptr};
    new LayerApplication(argc, argv);  // lives for the rest of the process, as the platform's would
    QApplication::setQuitOnLastWindowClosed(false);
    started = true;
  });
  return started && IsGuiThread();
}

void ProcessWaitingEvents() {
  if (!IsGuiThread()) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::string WhyNoGui() {
  if (EnsureGui()) return {};
  if (QCoreApplication::instance() != nullptr && !IsGuiThread()) return "not the thread that started the windows";
  if (QCoreApplication::instance() != nullptr) return "the process runs without windows";
  const std::string reason = NoPlatformReason();
  return reason.empty() ? "no display" : reason;
}

bool IsGuiThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application != nullptr && QThread::currentThread() == application->thread();
}

}  // namespace ui
