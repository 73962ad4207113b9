/*
 * Talks to cupsd about single jobs over IPP and starts command-line programs. The job calls build
 * a request with NewJobRequest and send it over libcups' default connection, so the process must
 * already point at the private cupsd (UsePrivateCupsd). RunProgram hands on the same environment,
 * so lp and lpadmin reach that cupsd too. QueryJob takes one reading and does not wait; tests wrap
 * it in Eventually.
 */
#include "CupsdJobs.h"

#include "PrivateCupsd.h"

#include <cups/cups.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace cupsd_test {
namespace {

// A request about one job, made as this process's user.
ipp_t* NewJobRequest(ipp_op_t operation, long long jobId) {
  ipp_t* request = ippNewRequest(operation);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%lld", jobId);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // One last check after the limit, so a condition that came true during the final sleep still
  // counts, and a limit of zero still tests once.
  return condition();
}

std::pair<int, std::string> RunProgram(const std::vector<std::string>& args) {
  if (args.empty()) return {-1, ""};
  int out[2];
  if (::pipe(out) != 0) return {-1, ""};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const bool started = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string output;
  char buffer[4096];
  // The read ends when no write end of the pipe is open, which is why this process closes its own
  // copy first. Reading before waitpid also keeps a child with much output from blocking on a full
  // pipe.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  if (!started || ::waitpid(pid, &status, 0) != pid) return {-1, output};
  // A program that exits with 3 gives 3; one ended by a signal has no exit status and gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

JobStatus QueryJob(int jobId) {
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, NewJobRequest(IPP_OP_GET_JOB_ATTRIBUTES, jobId), "/");
  JobStatus status;
  if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) status.state = ippGetInteger(a, 0);
  if (ipp_attribute_t* a = ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT)) {
    status.printerStateMessage = ippGetString(a, 0, nullptr);
  }
  if (ipp_attribute_t* a = ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD)) {
    for (int i = 0; i < ippGetCount(a); ++i) status.reasons.emplace_back(ippGetString(a, i, nullptr));
  }
  ippDelete(response);
  return status;
}

std::optional<std::string> JobAttributeText(uint32_t jobId, std::string_view name) {
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, NewJobRequest(IPP_OP_GET_JOB_ATTRIBUTES, jobId), "/");
  std::optional<std::string> text;
  // IPP_TAG_ZERO matches an attribute of whatever type. ippGetString then returns null for a
  // number, so an integer attribute gives nullopt just as an absent one does.
  ipp_attribute_t* attribute = response != nullptr ? ippFindAttribute(response, std::string(name).c_str(), IPP_TAG_ZERO) : nullptr;
  if (attribute != nullptr && ippGetString(attribute, 0, nullptr) != nullptr) text = ippGetString(attribute, 0, nullptr);
  ippDelete(response);
  return text;
}

bool CancelJob(int jobId) {
  ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, NewJobRequest(IPP_OP_CANCEL_JOB, jobId), "/jobs/"));
  // cupsLastError holds the status of the latest request on this thread, so no other request may
  // come in between. IPP numbers its success codes up to this one.
  return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace cupsd_test
