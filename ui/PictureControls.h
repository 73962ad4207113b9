// The picture and icon controls of dialog templates: a picture shows the module's bitmap that the
// template names (nothing when the module lacks it), an icon static the module's large icon.
#pragma once

#include <memory>

class QWidget;

namespace ui {

struct ControlTemplate;
struct Module;
class Window;

// Makes the control's window and widget (a child of `parent`); the caller attaches them.
QWidget* MakeImageControl(const Module& module, const ControlTemplate& control, QWidget& parent,
                          std::unique_ptr<Window>& window);

}  // namespace ui
