/*
 * Builds the source of the dialog's texts once, on first use, and hands later callers the same
 * object.
 */
#include "DialogTexts.h"

#include "ui/Language.h"
#include "ui_modules/Vok500ApiModule.h"

namespace vok500dialog {

const optiondialog::ResourceContext& Vok500ResourceContext() {
  static const optiondialog::ResourceContext context{Vok500ApiModule(), kVok500ToolsKey, ui::ReadSetupLangId,
                                                     u"Vok500"};
  return context;
}

}  // namespace vok500dialog
