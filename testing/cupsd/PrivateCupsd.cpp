/*
 * Finds the private cupsd through the files in its state folder and sends it administrative IPP
 * requests. UsePrivateCupsd has to succeed before the request functions are used, because they go
 * to the server that CUPS_SERVER names. Those functions build on NewRequest, and the ones that
 * need just success or failure finish in Send. The folder functions derive their paths from the
 * recorded run directory, while reloading is confirmed by counting lines in the error log.
 */
#include "PrivateCupsd.h"

#include <cups/cups.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <signal.h>
#include <unistd.h>

namespace cupsd_test {
namespace {

std::string QueueUri(std::string_view name, bool isClass) {
  char uri[HTTP_MAX_URI];
  const std::string queue(name);
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   isClass ? "/classes/%s" : "/printers/%s", queue.c_str());
  return uri;
}

ipp_t* NewRequest(ipp_op_t operation, std::string_view queue, bool isClass) {
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(queue, isClass).c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

// Takes over the request: cupsDoRequest frees it, so the caller must not touch it afterwards. The
// response is dropped and the outcome read from libcups' last status.
bool Send(ipp_t* request, const char* resource) {
  ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, resource));
  return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace

std::optional<std::string> UsePrivateCupsd() {
  std::ifstream server(DUVIDU_TEST_CUPSD_STATE "/server");
  std::string socket;
  // Returns before the environment is changed, so a failed call leaves the process pointing where
  // it did.
  if (!std::getline(server, socket) || socket.empty()) return "the private cupsd is not running (see the test cupsd_start)";
  ::setenv("CUPS_SERVER", socket.c_str(), 1);
  ::setenv("DUVIDU_SPOOLER", "cups", 1);
  return std::nullopt;
}

bool RestartPrivateCupsd() {
  // The quotes keep a path with spaces as one shell argument.
  const std::string command = std::string("'" DUVIDU_TEST_CUPSD_SCRIPT "' restart '" DUVIDU_TEST_CUPSD_STATE "'");
  return std::system(command.c_str()) == 0;
}

bool RunningAsRoot() { return ::geteuid() == 0; }

std::filesystem::path TestDriverDirectory() { return DUVIDU_TEST_PPD_DIR; }

std::string UniqueQueueName(std::string_view prefix) {
  static std::atomic<unsigned> counter{0};
  // The process id separates test programs running side by side, the atomic counter the calls
  // within one: "Vok" in process 812 gives Vok-812-1, then Vok-812-2.
  return std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

bool AddClass(std::string_view name, const std::vector<std::string>& members) {
  ipp_t* request = NewRequest(IPP_OP_CUPS_ADD_MODIFY_CLASS, name, true);
  std::vector<std::string> uris;
  for (const std::string& member : members) uris.push_back(QueueUri(member, false));
  std::vector<const char*> values;
  // The pointers are taken in a second loop, once uris is complete. Growing that vector can move
  // its strings and would leave earlier pointers dangling.
  for (const std::string& uri : uris) values.push_back(uri.c_str());
  ippAddStrings(request, IPP_TAG_PRINTER, IPP_TAG_URI, "member-uris", static_cast<int>(values.size()), nullptr, values.data());
  ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
  ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
  return Send(request, "/admin/");
}

bool SetOperationPolicy(std::string_view queue, std::string_view policy) {
  // Add-Modify changes just the attributes it is sent, so an existing queue keeps its device and
  // description.
  ipp_t* request = NewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, queue, false);
  ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-op-policy", nullptr, std::string(policy).c_str());
  return Send(request, "/admin/");
}

bool PauseQueue(std::string_view queue) { return Send(NewRequest(IPP_OP_PAUSE_PRINTER, queue, false), "/admin/"); }

bool DeleteQueue(std::string_view name, bool isClass) {
  return Send(NewRequest(isClass ? IPP_OP_CUPS_DELETE_CLASS : IPP_OP_CUPS_DELETE_PRINTER, name, isClass), "/admin/");
}

std::vector<std::string> QueueAttributeNames(std::string_view queue, std::string_view prefix) {
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue, false), "/");
  std::vector<std::string> names;
  // Without a response the loop does not run and the list is empty.
  for (ipp_attribute_t* a = ippFirstAttribute(response); a != nullptr; a = ippNextAttribute(response)) {
    const char* name = ippGetName(a);
    // Separators between attribute groups have no name, hence the null check.
    if (name != nullptr && std::string_view(name).starts_with(prefix)) names.emplace_back(name);
  }
  ippDelete(response);
  return names;
}

uint32_t SubmitHeldJob(std::string_view queue, std::span<const uint8_t> bytes) {
  ipp_t* request = NewRequest(IPP_OP_PRINT_JOB, queue, false);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_RAW);
  ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "job-hold-until", nullptr, "indefinite");
  // An array and not a pointer to a literal, since mkstemp writes the final name over the X's.
  char path[] = "/tmp/duvidu-held-XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd < 0) {
    ippDelete(request);
    return 0;
  }
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ::close(fd);
  // cupsDoFileRequest frees the request it is given. When the write fell short it is not called,
  // so the request is deleted here and the response is null, which ends in a job id of 0.
  ipp_t* response = written ? cupsDoFileRequest(CUPS_HTTP_DEFAULT, request, "/", path) : (ippDelete(request), nullptr);
  ::unlink(path);
  ipp_attribute_t* id = response != nullptr ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
  const uint32_t jobId = id != nullptr ? static_cast<uint32_t>(ippGetInteger(id, 0)) : 0;
  ippDelete(response);
  return jobId;
}

namespace {

// Read anew on each call, so nothing stale is kept. The file must exist: an empty result would
// turn the folders built on it into relative paths.
std::filesystem::path RunDirectory() {
  std::ifstream in(DUVIDU_TEST_CUPSD_STATE "/rundir");
  std::string line;
  std::getline(in, line);
  return line;
}

}  // namespace

std::filesystem::path ServerBinDirectory() { return RunDirectory() / "serverbin"; }

std::filesystem::path FilterDataDirectory() { return RunDirectory() / "data"; }

std::filesystem::path FilterSanitizerDirectory() { return RunDirectory() / "sanitizer"; }

std::filesystem::path FilterTemporaryDirectory() { return RunDirectory() / "spool" / "tmp"; }

std::string ErrorLogText() {
  std::ifstream in(DUVIDU_TEST_CUPSD_STATE "/log/error_log");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {

size_t CountOf(const std::string& text, std::string_view what) {
  size_t count = 0;
  // Continues behind each match, so matches do not overlap: "aa" occurs twice in "aaaa". The
  // searched text must not be empty, or the position would never advance.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

}  // namespace

bool ReloadPrivateCupsd() {
  constexpr std::string_view kReloaded = "Full reload complete.";
  std::ifstream in(DUVIDU_TEST_CUPSD_STATE "/cupsd.process");
  pid_t pid = 0;
  // Counted before the signal goes out, so that even a very quick reload is noticed. With two
  // earlier reloads in the log, the wait ends at the third.
  const size_t before = CountOf(ErrorLogText(), kReloaded);
  // Zero and negative numbers are refused because kill would take them as process groups rather
  // than one process.
  if (!(in >> pid) || pid <= 0 || ::kill(pid, SIGHUP) != 0) return false;
  // cupsd logs each reload it finishes; the bound only ends a test that would otherwise hang.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < limit) {
    if (CountOf(ErrorLogText(), kReloaded) > before) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::optional<std::string> FilterSetupProblem() {
  std::ifstream in(DUVIDU_TEST_CUPSD_STATE "/filter-problem");
  // The file's existence is what reports a problem; even an empty one gives a value, with empty
  // text.
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text;
}

}  // namespace cupsd_test
