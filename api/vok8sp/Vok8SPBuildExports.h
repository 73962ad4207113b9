// What the family's export sources need to know of the extra-colour build: its public header, its
// C prefix and its traits (record, image-processing records, profile, dialog profile, model
// library, status query, job information, editor rules and log variant). The family's export
// sources are compiled into libVok8SPApi.so with this header.
#pragma once

#include "Vok8ModelLibrary.h"
#include "Vok8SPApi.h"
#include "access/ModelMask.h"
#include "vok8dialog/Vok8SPSettingsDialog.h"
#include "frame/LibraryAttach.h"
#include "vok8family/FamilyEditor.h"
#include "vok8family/JobInformation.h"
#include "vok8family/Vok8SPOptions.h"
#include "vok8family/Vok8SPStatusQuery.h"
#include "vok8log/Vok8LogFile.h"

// The C name of a family export or public type in this build: VOK8FAMILY_NAME(CheckOption) is
// Vok8SPCheckOption.
#define VOK8FAMILY_NAME(name) Vok8SP##name
#define VOK8FAMILY_API VOK8SP_API

namespace vok8family {

struct ThisBuild {
  using Record = Vok8SPPrintOption;
  using Descriptor = Vok8SpImgDescriptor;
  using Params = Vok8SpImgParams;
  using OpenEntry = Vok8SpOpenZkImgProcessParamEntry;
  static const Build& Profile() { return Vok8SPBuild(); }
  static const vok8dialog::SettingsDialogProfile& Dialog() { return vok8dialog::Vok8SPSettingsDialog(); }
  static apiframe::ModelLibrary& Library() { return apiframe::HeldModelLibrary(); }
  static const printerquery::StatusQueryProfile& StatusQuery() { return Vok8SPStatusQueryProfile(); }
  static const JobInfoBuild& JobInformation() { return ExtraColourJobInfoBuild(); }
  static constexpr size_t kJobInfoSize = kExtraColourJobInfoSize;
  static const printfile::EditorRules& EditorRules() { return Vok8EditorRules(); }
  static constexpr vok8log::Vok8LogBuild kLogBuild = vok8log::Vok8LogBuild::Vok8SP;
  // Model bit 16 on the three port classes: network, local and file output.
  static constexpr printeraccess::ModelMask kEnumeratedPrinters = 0xE0000010;
};

}  // namespace vok8family
