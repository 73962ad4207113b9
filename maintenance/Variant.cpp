/*
 * Supplies the fixed settings of one program variant from a function-local static, built on the
 * first call, so references to it stay valid while the program runs.
 */
#include "maintenance/Variant.h"

#include "maintenance/PageTable.h"
#include "maintenance/ResourceIds.h"
#include "ui_modules/MaintenanceModule.h"

namespace maintenance {
namespace {

// Stored in the variant as a function, so MaintenanceModule() runs only when a caller asks for the
// module.
const ui::Module* LumcareModule() { return &MaintenanceModule(); }

}  // namespace

const Variant& LumcareVariant() {
  static const Variant variant{
      .module = LumcareModule,
      .title = u"Vok pro Maintenance",
      .ownMutex = "lumcare",
      .ownRunningString = kAlreadyRunningString,
      .otherMutex = "lumcareroll",
      .otherRunningString = kRollRunningString,
      .logFilePrefix = u"",
      .excludedNamePart = u"ROLL",
      .requiredNamePart = u"",
      .supportedEquipment = 0,
      .demoEquipment = 0,
      .alignmentFirstTemplate = 137,
      .pageTemplates = kProcedurePageTemplates,
  };
  return variant;
}

}  // namespace maintenance
