/*
 * Keeps one process-wide hook for common dialogs and one for modal dialogs; setting a hook
 * replaces the last, and an empty function removes it.
 */
#include "ui/TestHooks.h"

namespace ui {
namespace {

// A local static is built on first use, whatever the order of static initialisation.
std::function<CommonDialogAnswer(const CommonDialogRequest&)>& DialogHook() {
  static std::function<CommonDialogAnswer(const CommonDialogRequest&)> hook;
  return hook;
}

}  // namespace

std::function<void(Dialog&)>& ModalHook() {
  static std::function<void(Dialog&)> hook;
  return hook;
}

void SetCommonDialogHookForTesting(std::function<CommonDialogAnswer(const CommonDialogRequest&)> hook) {
  DialogHook() = std::move(hook);
}

const std::function<CommonDialogAnswer(const CommonDialogRequest&)>& CommonDialogHook() { return DialogHook(); }

void SetModalHookForTesting(std::function<void(Dialog&)> hook) { ModalHook() = std::move(hook); }

}  // namespace ui
