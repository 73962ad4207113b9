// The dialog class the tests drive on the sample module: it replaces its texts from the string
// table when it opens, as the programs' dialogs do, and records what its handlers see.
#pragma once

#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "SampleIds.h"
#include "ui/Dialog.h"
#include "ui/Types.h"

class SampleDialog : public ui::Dialog {
 public:
  explicit SampleDialog(uint16_t language = 1033, ui::Window* owner = nullptr);

  // Behaviours the Parts give some dialogs.
  bool okDoesNothing = false;
  bool swallowEscape = false;

  // Exchanged by DoDataExchange.
  std::u16string name;
  int feature = 0;
  int radio = -1;
  int comboIndex = -1;
  int slider = 0;

  // What the handlers saw.
  std::vector<std::pair<int, int>> commands;  // id, code
  std::vector<std::tuple<int, int, int, bool>> scrolls;  // bar id, code, position, vertical
  std::vector<ui::MSG> preTranslated;
  std::vector<uintptr_t> timers;
  std::vector<std::pair<uint32_t, uintptr_t>> messages;
  std::vector<std::thread::id> messageThreads;
  int nestedResult = 0;
  int okCalls = 0;
  std::vector<std::pair<int, int>> sizes;  // cx, cy
  int paints = 0;
  int destroys = 0;

  bool OnInitDialog() override;
  void OnOK() override;
  bool PreTranslateMessage(ui::MSG& message) override;
  void OnCommand(int id, int code) override;
  void OnHScroll(int code, int position, ui::Window* bar) override;
  void OnVScroll(int code, int position, ui::Window* bar) override;
  void DoDataExchange(ui::DataExchange& exchange) override;
  void OnTimer(uintptr_t id) override;
  intptr_t OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
  void OnSize(int type, int cx, int cy) override;
  void OnPaint(ui::Painter& painter) override;
  void OnDestroy() override;

 private:
  uint16_t language_;
};

// Sets the window's text from entry `id` of the sample module; a missing entry keeps the text.
// Returns the lookup result, -101 for a null window.
int SetControlText(ui::Window* window, uint32_t id, uint16_t language);
