// The private cupsd of a test run, as the tests that use it see it: pointing the process at it,
// restarting it, and the IPP requests a test makes itself to set up what the spooler interface
// does not make (classes, operation policies, paused queues, held jobs).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cupsd_test {

// Sets CUPS_SERVER to the private cupsd's socket and DUVIDU_SPOOLER=cups; the reason when the
// fixture's cupsd is not there.
std::optional<std::string> UsePrivateCupsd();

// Stops the private cupsd and starts it again on its own files.
bool RestartPrivateCupsd();

bool RunningAsRoot();

// The folder of the test PPDs: "Quorvel Vok pro" and one whose NickName differs in letter case.
std::filesystem::path TestDriverDirectory();

// The private cupsd's program folder; its backend/ and filter/ folders take tests' own files.
std::filesystem::path ServerBinDirectory();

// A name no other test of the run uses: the prefix, this process's id and a counter.
std::string UniqueQueueName(std::string_view prefix);

bool AddClass(std::string_view name, const std::vector<std::string>& members);
bool SetOperationPolicy(std::string_view queue, std::string_view policy);
bool PauseQueue(std::string_view queue);
bool DeleteQueue(std::string_view name, bool isClass);
// The names of the queue's attributes that begin with `prefix`, as cupsd reports them.
std::vector<std::string> QueueAttributeNames(std::string_view queue, std::string_view prefix);
// A RAW job created held; its id, or 0.
uint32_t SubmitHeldJob(std::string_view queue, std::span<const uint8_t> bytes);
// The text of one attribute of a job as cupsd reports it; empty when the job has none.
std::optional<std::string> JobAttributeText(uint32_t jobId, std::string_view name);

// What the private cupsd hands to the raster filter (testing/cupsd/cupsd-fixture.sh): its data
// folder (DUVIDU_DATA_DIR) and the folder its sanitizer reports go to.
std::filesystem::path FilterDataDirectory();
std::filesystem::path FilterSanitizerDirectory();
// The scheduler's folder for temporary files (the filters' TMPDIR).
std::filesystem::path FilterTemporaryDirectory();
// The private cupsd's error log (LogLevel debug) as it stands.
std::string ErrorLogText();
// Sends the private cupsd SIGHUP, which makes it reload its configuration and queues, and waits
// until it has logged the reload as complete.
bool ReloadPrivateCupsd();
// Why cupsd would refuse the filter or its user could not run it; nothing when all is well.
std::optional<std::string> FilterSetupProblem();

}  // namespace cupsd_test
