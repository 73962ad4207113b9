// The application object: one per program or library. A program's InitInstance runs its modal
// dialog or sheet and the program ends when it returns; a library's object lives while the
// library is loaded and its GUI starts on first use.
#pragma once

#include <string>
#include <vector>

namespace ui {

class Window;

class App {
 public:
  App();
  virtual ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The object of this process (the most recently constructed one still alive), or null.
  static App* Current();

  // Programs: records the command line, then runs InitInstance; returns the exit code.
  int Run(int argc, char** argv);
  virtual bool InitInstance();
  virtual int ExitInstance();

  // The running dialog or sheet that owns message boxes.
  Window* MainWindow() const { return mainWindow_; }
  void SetMainWindow(Window* window) { mainWindow_ = window; }

  // The caption of AppMessageBox.
  const std::u16string& Title() const { return title_; }
  void SetTitle(std::u16string title) { title_ = std::move(title); }

  // The path of the running executable, at most 520 characters (empty when longer).
  static std::u16string ExecutablePath();
  // The command line as one text (arguments quoted where they hold spaces) and split.
  const std::u16string& CommandLine() const { return commandLine_; }
  const std::vector<std::u16string>& Arguments() const { return arguments_; }
  void SetCommandLine(int argc, char** argv);

 private:
  Window* mainWindow_ = nullptr;
  std::u16string title_;
  std::u16string commandLine_;
  std::vector<std::u16string> arguments_;
  App* previous_ = nullptr;
};

// Makes Qt's application object on first use, on the calling thread. True when windows can be
// shown from this thread: a platform could be opened and this is the thread that started the GUI.
bool EnsureGui();
bool IsGuiThread();
// Takes and handles every event waiting for the GUI thread (paints, timers, input) and returns;
// nothing when the GUI has not started.
void ProcessWaitingEvents();

}  // namespace ui
