// Fuzz target of the setting-file readers that take a file: auto-setting, gamma, improvement,
// look-up table, calibration (four inks and with white) and the halftone parameter file. Each
// reader must refuse a damaged file with its code, never read past what the file holds.
//
// Input: byte 0 selects the reader (value % 7, in the order above; for the look-up table bit 3
// asks for the white-ink form); byte 1 is the level of the improvement and white curves; the rest
// is the file's content.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "halftone/MaskDiffusionParameters.h"
#include "settings/AutoSettingFile.h"
#include "settings/CalibrationFile.h"
#include "settings/GammaFile.h"
#include "settings/ImprovementFile.h"
#include "settings/LookUpTableFile.h"

namespace {

// One scratch folder per process, removed at exit; each input replaces the file in it.
class ScratchFile {
 public:
  ScratchFile() {
    char pattern[] = "/tmp/setting-files-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) std::abort();
    dir_ = pattern;
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string File() const { return (dir_ / "setting-file").string(); }

 private:
  std::filesystem::path dir_;
};

// A loaded value comes with code 0, a refusal with a negative code and no value.
template <class T>
void ExpectConsistent(const imgproc::Loaded<T>& loaded) {
  if ((loaded.code == 0) != (loaded.value != nullptr) || loaded.code > 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFile scratch;
  if (size < 2) return 0;
  const std::string path = scratch.File();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
  }
  const int32_t level = data[1];
  const imgproc::CalibrationLevels levels{};
  switch (data[0] % 7) {
    case 0: {
      imgproc::AutoSettingFile file{};
      if (imgproc::ReadAutoSettingFile(path, file) > 0) std::abort();
      break;
    }
    case 1: {
      imgproc::GammaTable table{};
      if (imgproc::ReadGammaFile(path, table) > 0) std::abort();
      break;
    }
    case 2: {
      imgproc::CurveBlock curve{};
      if (imgproc::LoadImprovementCurve(path, level % 48, curve) > 0) std::abort();
      break;
    }
    case 3:
      ExpectConsistent(imgproc::LoadLookUpTable(path, (data[0] & 8) != 0));
      break;
    case 4:
      ExpectConsistent(imgproc::LoadCalibrationCurves(path, levels));
      break;
    case 5:
      ExpectConsistent(imgproc::LoadCalibrationCurvesWithWhite(path, levels, level % 48));
      break;
    default: {
      std::FILE* file = std::fopen(path.c_str(), "rb");
      if (file == nullptr) std::abort();
      (void)imgproc::ReadMaskDiffusionParameters(file);
      std::fclose(file);
      break;
    }
  }
  return 0;
}
