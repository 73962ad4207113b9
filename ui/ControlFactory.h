// Makes the controls of a dialog template: each one's widget at its place in pixels, its text
// and style, and its notifications wired to the dialog's handlers.
#pragma once

#include <map>
#include <memory>
#include <vector>

namespace ui {

class Dialog;
class DialogWidget;
class Window;
struct DialogTemplate;

void MakeControls(Dialog& dialog, DialogWidget& widget, const DialogTemplate& dialogTemplate,
                  std::map<int, std::unique_ptr<Window>>& items, std::vector<std::unique_ptr<Window>>& unnamed);

}  // namespace ui
