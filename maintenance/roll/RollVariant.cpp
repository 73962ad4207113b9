/*
 * Supplies the one record that turns the shared maintenance program into the roll-to-roll build:
 * its module, titles, mutex names, page list, page factory and option fields. The record is built
 * on the first call, and each later call returns a reference to the same object.
 */
#include "roll/RollVariant.h"

#include "maintenance/ResourceIds.h"
#include "roll/RollPages.h"
#include "ui_modules/RollModule.h"

namespace maintenance {
namespace {

const ui::Module* RollModuleOf() { return &RollModule(); }

}  // namespace

const Variant& RollVariant() {
  static const Variant variant{
      .module = RollModuleOf,
      .title = u"Vok pro Maintenance (Roll)",
      .ownMutex = "lumcareroll",
      .ownRunningString = kRollRunningString,
      .otherMutex = "lumcare",
      .otherRunningString = kAlreadyRunningString,
      .logFilePrefix = u"Roll_",
      .excludedNamePart = u"",
      .requiredNamePart = u"ROLL",
      .supportedEquipment = 1,
      .demoEquipment = 1,
      .alignmentFirstTemplate = 138,
      .pageTemplates = kRollPageTemplates,
      .makePage = roll::MakeRollPage,
      .rollBeltPitch = true,
      .mainPageNote = 397,
      .noChoiceTemplate = 129,
  };
  return variant;
}

}  // namespace maintenance
