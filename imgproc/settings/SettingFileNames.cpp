/*
 * Maps the print settings to file names through chains of early returns, so the order of the tests
 * decides which setting wins. Nothing is opened here and no state is kept. The returned views
 * point at string literals, so they stay valid.
 */
#include "settings/SettingFileNames.h"

namespace imgproc {
namespace {

bool HighResolution(const SettingFileSelection& s) { return s.horizontalResolution == 3; }
bool White(const SettingFileSelection& s) { return s.whiteInk != 0; }
// White ink printed without colour under it: "_OFF" files.
bool WhiteOff(const SettingFileSelection& s) { return s.whiteOff != 0 || s.colourMode == 3; }

}  // namespace

std::string_view CalibrationFileName(const SettingFileSelection& s) {
  const bool hr = HighResolution(s);
  if (!White(s)) return hr ? "ZiruviV_AR_UZ.iva" : "DuviduC_SP.zkc";
  // Tested before WhiteOff, so a nonzero whiteOff changes nothing in colour mode 2.
  if (s.colourMode == 2) {
    if (!hr) return "DuviduN_WCMYK.zkc";
    return s.printMethod != 0 ? "DuviduN_HR_WCMYK_DTF.zkc" : "DuviduN_HR_WCMYK.zkc";
  }
  if (WhiteOff(s)) return hr ? "DuviduN_HR_WCMY_OFF.zkc" : "DuviduN_WCMY_OFF.zkc";
  return hr ? "DuviduN_HR_WCMY.zkc" : "DuviduN_WCMY.zkc";
}

std::string_view LookUpTableFileName(const SettingFileSelection& s) {
  const bool hr = HighResolution(s);
  const bool w1 = s.resolutionOption != 0;
  // Any code but 254 wins over resolution, white ink and colour mode: code 10 with
  // resolutionOption 0 gives the W0 name even when horizontalResolution is 0.
  if (s.inkVolumeCode != 254) return w1 ? "DuviduN_HR_DTF_W1.zkl" : "DuviduN_HR_DTF_W0.zkl";
  if (!White(s)) return hr ? "DuviduN_HR_CO.zkl" : "DuviduN_CO.zkl";
  if (s.colourMode == 2) {
    if (!hr) return "VoduzuZ_AVIVO.zez";
    return w1 ? "DuviduN_HR_WCMYK_W1.zkl" : "DuviduN_HR_WCMYK_W0.zkl";
  }
  if (WhiteOff(s)) return hr ? "DuviduN_HR_WCMY_OFF.zkl" : "DuviduN_WCMY_OFF.zkl";
  if (!hr) return "DuviduN_WCMY.zkl";
  return w1 ? "DuviduN_HR_WCMY_W1.zkl" : "DuviduN_HR_WCMY_W0.zkl";
}

std::string_view AutoSettingFileName(const SettingFileSelection& s) {
  if (!HighResolution(s)) return "Duvidu.zka";
  if (!White(s)) return "Duvidu_HR.zka";
  return s.colourMode == 2 ? "Duvidu_HR_WCMYK.zka" : "Duvidu_HR_W.zka";
}

}  // namespace imgproc
