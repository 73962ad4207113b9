// The update run of seven parts totalling 16 MB to the printer simulator over loopback: its time
// per run and the peak of the process's resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "firmware/FirmUpApp.h"
#include "firmware/FirmUpSheet.h"
#include "kit/UiTexts.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"
#include "qwf/QwfFixture.h"

namespace {

// Prepares the sheet by hand instead of going through the wizard pages. The simulator starts
// first, and the printer entry then points to its address, so the update has something to connect
// to.
void BM_RunUpdateSevenParts16MB(benchmark::State& state) {
  platform::TestConfigDirectory config;
  const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address});
  std::string error;
  if (!simulator.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // The section name must equal the name given to SetPrinterName below.
  config.WriteFile("printers.conf",
                   "[Vok Press]\ndriver = Quorvel Vok pro\nport = socket://" + address.ToText() + ":9100\n");
  qwf::Content content;
  content.partSizes.assign(7, (16u << 20) / 7);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("lumfwup-bench-" + std::to_string(::getpid()) + ".qwf");
  qwf::WriteFile(path, qwf::Build(content));

  firmware::CZubFirmUpApp app;
  kit::SetProgramTexts(firmware::Resources(), 1033, firmware::kMessageTitle);
  firmware::CFirmUpSheet sheet(app, firmware::kSheetCaption);
  const std::string text = path.string();
  // Also stores the path in the sheet, so it has to come before GetFileFirmwareVersion. Widening
  // char by char is right only for an ASCII path.
  if (!sheet.CheckFirmwareFile(std::u16string(text.begin(), text.end()))) {
    state.SkipWithError("the firmware file does not pass its check");
    return;
  }
  sheet.SetPrinterName(u"Vok Press");
  // Flags and file version are set directly, because no CompareVersions call comes before the
  // update here.
  sheet.m_updateFlags.fill(1);
  sheet.m_fileVersions[0] = sheet.GetFileFirmwareVersion();
  for (auto _ : state) {
    const int32_t result = sheet.RunUpdate();
    if (result != 0) {
      state.SkipWithError(("update result " + std::to_string(result)).c_str());
      // Leaves only the loop, so the simulator is still stopped and the file removed.
      break;
    }
    state.PauseTiming();
    // Clears what the last run left, with the clock paused, so received parts do not pile up in
    // memory and the clearing is not timed.
    simulator.Update([](printer_sim::PrinterState& s) {
      s.firmwareParts.clear();
      s.commandLog.clear();
    });
    state.ResumeTiming();
  }
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in kilobytes, hence the division by 1024. The simulator object lives
  // in this process and counts too.
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (16 << 20));
  simulator.Stop();
  std::filesystem::remove(path);
}
// A fixed three iterations, instead of letting the library choose how often to repeat so long a
// run.
BENCHMARK(BM_RunUpdateSevenParts16MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
