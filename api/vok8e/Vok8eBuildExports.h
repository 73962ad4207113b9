// What the family's export sources need to know of the Vok8e build: its public header, its C
// prefix and its traits (record, image-processing records, profile, dialog profile, model
// library, status query, job information, editor rules and log variant). The family's export sources are compiled
// into libVok8eApi.so with this header.
#pragma once

#include "Vok8ModelLibrary.h"
#include "Vok8eApi.h"
#include "access/ModelMask.h"
#include "frame/LibraryAttach.h"
#include "vok8dialog/Vok8eSettingsDialog.h"
#include "vok8family/FamilyEditor.h"
#include "vok8family/JobInformation.h"
#include "vok8family/Vok8eOptions.h"
#include "vok8family/Vok8eStatusQuery.h"
#include "vok8log/Vok8LogFile.h"

// The C name of a family export or public type in this build: VOK8FAMILY_NAME(CheckOption) is
// Vok8eCheckOption.
#define VOK8FAMILY_NAME(name) Vok8e##name
#define VOK8FAMILY_API VOK8E_API

namespace vok8family {

struct ThisBuild {
  using Record = Vok8ePrintOption;
  using Descriptor = Vok8eImgDescriptor;
  using Params = Vok8eImgParams;
  using OpenEntry = Vok8eOpenZkImgProcessParamEntry;
  static const Build& Profile() { return Vok8eBuild(); }
  static const vok8dialog::SettingsDialogProfile& Dialog() { return vok8dialog::Vok8eSettingsDialog(); }
  static apiframe::ModelLibrary& Library() { return apiframe::HeldModelLibrary(); }
  static const printerquery::StatusQueryProfile& StatusQuery() { return Vok8eStatusQueryProfile(); }
  static const JobInfoBuild& JobInformation() { return Vok8eJobInfoBuild(); }
  static constexpr size_t kJobInfoSize = kVok8eJobInfoSize;
  static const printfile::EditorRules& EditorRules() { return Vok8eEditorRules(); }
  static constexpr vok8log::Vok8LogBuild kLogBuild = vok8log::Vok8LogBuild::Vok8e;
  // Model bit 256 on the three port classes: network, local and file output.
  static constexpr printeraccess::ModelMask kEnumeratedPrinters = 0xE0000100;
};

}  // namespace vok8family
