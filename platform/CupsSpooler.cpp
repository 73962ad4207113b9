/*
 * Implements the spooler interface on top of cupsd, with IPP requests for queues, printer data,
 * ports and jobs. Opening a printer lists the queues, finds the name and checks access; the
 * resulting CupsPrinter keeps that queue's description and works from it. A document runs from
 * StartDocument through Write to EndDocument or AbortDocument on a connection of its own, while
 * the other requests use the calling thread's default connection. Requests that change a queue go
 * to the "/admin/" resource, and failures come back as the error class and code derived from the
 * IPP status.
 */
#include "platform/CupsSpooler.h"

#include <charconv>
#include <string>
#include <utility>

#include "CupsIpp.h"
#include "CupsMapping.h"
#include "InstalledDrivers.h"
#include "PrintersConf.h"
#include "SpoolerPorts.h"

namespace platform {
namespace {

// Thirty seconds, for the connection that carries a document; ServerAnswers uses a much shorter
// limit.
constexpr int kConnectTimeoutMs = 30000;

// What one listing said about a queue or class. It is a snapshot: later changes on the server do
// not show in it.
struct CupsQueue {
  std::string name;
  bool isClass = false;
  std::string deviceUri;
  // Empty when the server sent no such attribute, which DriverName passes on as it is.
  std::optional<std::string> makeAndModel;
  std::vector<std::string> members;
  std::vector<std::string> ports;  // the device URI, or the members' device URIs of a class
};

// Carries a failure over into a result of the wanted type, with both its error class and its code.
template <class T>
SpoolerResult<T> RefusedBy(const SpoolerFailure& failure) {
  return SpoolerResult<T>::Refused(failure.error, failure.code);
}

// One queue per printer-attribute group of the response.
std::vector<CupsQueue> QueuesOf(ipp_t* response) {
  // The queues are collected first and the ports filled in afterwards, since a class may be listed
  // before its members.
  std::vector<CupsQueue> queues;
  CupsQueue current;
  bool named = false;
  auto finish = [&] {
    // A group without a printer-name, such as the operation attributes at the start of the answer,
    // leaves no queue behind.
    if (named) queues.push_back(std::move(current));
    current = CupsQueue{};
    named = false;
  };
  for (ipp_attribute_t* a = ippFirstAttribute(response); a != nullptr; a = ippNextAttribute(response)) {
    const char* name = ippGetName(a);
    // libcups marks the border between two groups with an attribute that has no name.
    if (name == nullptr) {
      finish();
      continue;
    }
    if (ippGetGroupTag(a) != IPP_TAG_PRINTER) continue;
    const std::string_view key(name);
    if (key == "printer-name") {
      current.name = ippGetString(a, 0, nullptr);
      named = true;
    } else if (key == "printer-type") {
      current.isClass = (ippGetInteger(a, 0) & CUPS_PRINTER_CLASS) != 0;
    } else if (key == "device-uri") {
      current.deviceUri = ippGetString(a, 0, nullptr);
    } else if (key == "printer-make-and-model") {
      current.makeAndModel = ippGetString(a, 0, nullptr);
    } else if (key == "member-names") {
      for (int i = 0; i < ippGetCount(a); ++i) current.members.emplace_back(ippGetString(a, i, nullptr));
    }
  }
  // The last group need not be followed by a separator, so it is closed here. If one did follow,
  // nothing is named and this adds nothing.
  finish();
  for (CupsQueue& queue : queues) {
    if (!queue.isClass) {
      if (!queue.deviceUri.empty()) queue.ports.push_back(queue.deviceUri);
      continue;
    }
    // Ports follow the order of the members. A member that is itself a class, is not in the list
    // or has no device URI adds none, so a class of two printers where one has no URI ends up with
    // one port.
    for (const std::string& member : queue.members) {
      for (const CupsQueue& other : queues) {
        if (!other.isClass && other.name == member && !other.deviceUri.empty()) queue.ports.push_back(other.deviceUri);
      }
    }
  }
  return queues;
}

// The local queues and classes: remote and discovered printers are left out.
SpoolerResult<std::vector<CupsQueue>> ListQueues() {
  IppMessage request = NewIppRequest(IPP_OP_CUPS_GET_PRINTERS);
  static const char* const kAttributes[] = {"printer-name", "printer-type", "device-uri", "printer-make-and-model",
                                            "member-names"};
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(kAttributes), nullptr,
                kAttributes);
  // The server compares only the bits set in the mask with this value; 0 therefore demands that
  // both the remote and the discovered bit are clear.
  ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_ENUM, "printer-type", 0);
  ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_ENUM, "printer-type-mask",
                CUPS_PRINTER_REMOTE | CUPS_PRINTER_DISCOVERED);
  IppOutcome outcome = SendIppRequest(CUPS_HTTP_DEFAULT, std::move(request), "/");
  if (!outcome.Succeeded()) {
    // cupsd answers "not found" when it has no queue at all.
    if (outcome.failure.error == SpoolerError::UnknownPrinter) return SpoolerResult<std::vector<CupsQueue>>::Of({});
    return RefusedBy<std::vector<CupsQueue>>(outcome.failure);
  }
  return SpoolerResult<std::vector<CupsQueue>>::Of(QueuesOf(outcome.response.get()));
}

// Moves the match out of the list, so the caller must not use that element of `queues` afterwards.
// The returned name has the server's spelling, which the later URIs are built from, even if `name`
// differs in case.
std::optional<CupsQueue> FindQueue(std::vector<CupsQueue>& queues, std::string_view name) {
  for (CupsQueue& queue : queues) {
    if (EqualIgnoringAsciiCase(queue.name, name)) return std::move(queue);
  }
  return std::nullopt;
}

// Two ports become "a,b"; an empty list gives an empty string, which PortName avoids by returning
// nothing instead.
std::string JoinPorts(const std::vector<std::string>& ports) {
  std::string joined;
  for (const std::string& port : ports) {
    if (!joined.empty()) joined += ',';
    joined += port;
  }
  return joined;
}

// Asks for the queue's attributes, which its operation policy may refuse; `all` fetches every
// attribute, the queue options among them.
IppOutcome GetQueueAttributes(const CupsQueue& queue, bool all) {
  IppMessage request = NewIppRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(queue.name, queue.isClass).c_str());
  // Naming one small attribute keeps the answer short when only the permission matters, as in
  // OpenPrinter.
  if (!all) ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
  return SendIppRequest(CUPS_HTTP_DEFAULT, std::move(request), "/");
}

// The same operation creates a printer that does not exist and changes one that does; AddPrinter
// and the setters both start from it. Attributes that the request does not name keep their values
// on an existing queue.
IppMessage NewModifyRequest(const CupsQueue& queue) {
  IppMessage request = NewIppRequest(queue.isClass ? IPP_OP_CUPS_ADD_MODIFY_CLASS : IPP_OP_CUPS_ADD_MODIFY_PRINTER);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(queue.name, queue.isClass).c_str());
  return request;
}

// With `ppd` set, the file is sent along as the request's document and becomes the queue's PPD.
SpoolerStatus SendAdministration(IppMessage request, const char* ppd = nullptr) {
  IppOutcome outcome = SendIppRequest(CUPS_HTTP_DEFAULT, std::move(request), "/admin/", ppd);
  if (!outcome.Succeeded()) return RefusedBy<SpoolerDone>(outcome.failure);
  return SpoolerSucceeded();
}

// An answer without job-state counts as a failed query. Missing reasons do not: the job is then
// just not taken as incoming.
JobQuery JobQueryOf(ipp_t* message) {
  ipp_attribute_t* state = ippFindAttribute(message, "job-state", IPP_TAG_ENUM);
  if (state == nullptr) return {JobState::QueryFailed, 0};
  ipp_attribute_t* reasons = ippFindAttribute(message, "job-state-reasons", IPP_TAG_KEYWORD);
  const bool incoming = reasons != nullptr && ippContainsString(reasons, "job-incoming");
  return JobQueryFromIpp(ippGetInteger(state, 0), incoming);
}

// The index K of "<option>.K-default", or 0 when the name is not a piece of that option.
size_t PieceIndex(std::string_view attribute, std::string_view option) {
  constexpr std::string_view kDefault = "-default";
  // For option "duvidu-data-x", the attribute "duvidu-data-x.2-default" leaves ".2" and gives 2.
  // The main option "duvidu-data-x-default" leaves nothing and gives 0, as does ".2b", where the
  // digits do not reach the end.
  if (!attribute.starts_with(option) || !attribute.ends_with(kDefault)) return 0;
  std::string_view rest = attribute.substr(option.size(), attribute.size() - option.size() - kDefault.size());
  if (rest.size() < 2 || rest[0] != '.') return 0;
  size_t index = 0;
  auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), index);
  return error == std::errc() && end == rest.data() + rest.size() ? index : 0;
}

// An open queue with at most one document in progress. `http_` is non-null exactly while a
// document is open, and `streaming_` tells whether its data transfer has begun. Printer data and
// job requests do not touch that connection, so they can be made in the middle of a document.
class CupsPrinter : public SpoolerPrinter {
 public:
  explicit CupsPrinter(CupsQueue queue) : queue_(std::move(queue)) {}
  // A document that was started but not ended is cancelled here; without one this does nothing.
  ~CupsPrinter() override { AbortDocument(); }

  std::optional<std::string> PortName() override {
    // No port at all is reported as no answer rather than as an empty name.
    if (queue_.ports.empty()) return std::nullopt;
    return JoinPorts(queue_.ports);
  }

  std::optional<std::string> DriverName() override { return queue_.makeAndModel; }

  SpoolerResult<PrinterDataValue> GetPrinterData(std::string_view valueName) override {
    using Result = SpoolerResult<PrinterDataValue>;
    if (!IsValidPrinterDataName(valueName)) return Result::Refused(SpoolerError::Failed, kErrorFileNotFound);
    // Fetches everything once; the lookup below then finds the main option and its pieces in this
    // one response, so they belong to the same state of the queue.
    IppOutcome outcome = GetQueueAttributes(queue_, true);
    if (!outcome.Succeeded()) return RefusedBy<PrinterDataValue>(outcome.failure);
    auto [read, value] = ReadPrinterDataOptions(valueName, [&](const std::string& option) {
      // cupsd presents a queue option under its name with "-default" appended, the same form that
      // SetPrinterData writes.
      return IppText(outcome.response.get(), (option + "-default").c_str());
    });
    switch (read) {
      case PrinterDataRead::Found:
        return Result::Of(std::move(value));
      case PrinterDataRead::NoValue:
        // An absent value and an invalid name give the same code; a stored value that cannot be
        // decoded is told apart by the code after the switch.
        return Result::Refused(SpoolerError::Failed, kErrorFileNotFound);
      case PrinterDataRead::Corrupt:
        break;
    }
    return Result::Refused(SpoolerError::Failed, kErrorInvalidParameter);
  }

  SpoolerStatus SetPrinterData(std::string_view valueName, const PrinterDataValue& value) override {
    if (!IsValidPrinterDataName(valueName)) return SpoolerStatus::Refused(SpoolerError::Failed, kErrorInvalidParameter);
    // The current attributes are needed to learn which pieces an earlier value left behind.
    IppOutcome current = GetQueueAttributes(queue_, true);
    if (!current.Succeeded()) return RefusedBy<SpoolerDone>(current.failure);
    const auto options = PrinterDataOptions(valueName, value);
    // The first entry is the main option, so a value held whole has 0 pieces and every numbered
    // piece found below is deleted.
    const size_t pieces = options.size() - 1;
    IppMessage request = NewModifyRequest(queue_);
    for (const auto& [option, text] : options) {
      ippAddString(request.get(), IPP_TAG_PRINTER, IPP_TAG_TEXT, (option + "-default").c_str(), nullptr, text.c_str());
    }
    // Pieces of a longer earlier value would otherwise be read as part of this one.
    const std::string option = PrinterDataOptionName(valueName);
    ipp_t* attributes = current.response.get();
    for (ipp_attribute_t* a = ippFirstAttribute(attributes); a != nullptr; a = ippNextAttribute(attributes)) {
      const char* name = ippGetName(a);
      // If the old value had pieces 1 to 5 and the new one has 2, then 3, 4 and 5 are deleted. The
      // main option and unrelated attributes have index 0 and stay. PrinterDataPieceCount depends
      // on this clearing, since it takes an existing first piece as the sign of a split value.
      if (name != nullptr && PieceIndex(name, option) > pieces) {
        ippAddOutOfBand(request.get(), IPP_TAG_PRINTER, IPP_TAG_DELETEATTR, name);
      }
    }
    // New texts and deletions travel in one request, so no separate clean-up request has to
    // follow.
    return SendAdministration(std::move(request));
  }

  // A server-side default: cupsd adds "<option>=<value>" to every job of the queue that names no
  // value of its own.
  SpoolerStatus SetDefaultJobOption(std::string_view option, std::string_view value) override {
    // Both parts are checked before anything is sent, because the option name becomes part of an
    // attribute name.
    if (!IsValidPrinterDataName(option) || !IsValidDefaultJobOptionValue(value)) {
      return SpoolerStatus::Refused(SpoolerError::Failed, kErrorInvalidParameter);
    }
    IppMessage request = NewModifyRequest(queue_);
    ippAddString(request.get(), IPP_TAG_PRINTER, IPP_TAG_NAME, (std::string(option) + "-default").c_str(), nullptr,
                 std::string(value).c_str());
    return SendAdministration(std::move(request));
  }

  // A refused request, an invalid name and an option that is not set all come back empty; the
  // caller cannot tell them apart.
  std::optional<std::string> DefaultJobOption(std::string_view option) override {
    if (!IsValidPrinterDataName(option)) return std::nullopt;
    IppOutcome outcome = GetQueueAttributes(queue_, true);
    if (!outcome.Succeeded()) return std::nullopt;
    return IppText(outcome.response.get(), (std::string(option) + "-default").c_str());
  }

  SpoolerStatus SetPort(std::string_view portName) override {
    // A class prints through its members' ports; it has none of its own to move.
    if (queue_.isClass) return SpoolerStatus::Refused(SpoolerError::Failed, kErrorInvalidParameter);
    IppMessage request = NewModifyRequest(queue_);
    ippAddString(request.get(), IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, std::string(portName).c_str());
    SpoolerStatus status = SendAdministration(std::move(request));
    // PortName answers from the stored description, so that has to follow the change; after a
    // refusal it keeps the old port.
    if (status) queue_.ports = {std::string(portName)};
    return status;
  }

  // Creates the job without data and returns its id, or 0 on failure. A second call while a
  // document is open also returns 0 and leaves the open one alone.
  uint32_t StartDocument(std::string_view documentName) override {
    if (http_) return 0;
    // The data transfer stays open between Write calls, and a connection in that state cannot
    // carry other requests; hence one just for the document.
    http_ = ConnectToServer(kConnectTimeoutMs);
    if (!http_) return 0;
    IppMessage request = NewIppRequest(IPP_OP_CREATE_JOB);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(queue_.name, queue_.isClass).c_str());
    // Kept in a member because StartStream needs the name again when the first data arrives.
    documentName_ = documentName;
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, documentName_.c_str());
    IppOutcome outcome = SendIppRequest(http_.get(), std::move(request), "/");
    ipp_attribute_t* id = outcome.Succeeded() ? ippFindAttribute(outcome.response.get(), "job-id", IPP_TAG_INTEGER) : nullptr;
    if (id == nullptr || ippGetInteger(id, 0) <= 0) {
      // Dropping the connection puts the object back to "no document", so StartDocument can be
      // tried again and the destructor cancels nothing.
      http_.reset();
      return 0;
    }
    jobId_ = static_cast<uint32_t>(ippGetInteger(id, 0));
    return jobId_;
  }

  // cupsd has no pages in a RAW document.
  bool StartPage() override { return http_ != nullptr; }
  bool EndPage() override { return http_ != nullptr; }

  std::optional<size_t> Write(std::span<const uint8_t> bytes) override {
    // Comes before the test for empty input, so an empty write still opens the stream, and without
    // an open document it reports failure instead of 0.
    if (!StartStream()) return std::nullopt;
    if (bytes.empty()) return 0;
    if (cupsWriteRequestData(http_.get(), reinterpret_cast<const char*>(bytes.data()), bytes.size()) != HTTP_STATUS_CONTINUE) {
      // The document remains open after a failed write; EndDocument, AbortDocument or the
      // destructor has to finish it.
      return std::nullopt;
    }
    return bytes.size();
  }

  bool EndDocument() override {
    // For a document without any write this opens the stream now, so that an empty document is
    // still sent and the job gets its end.
    if (!StartStream()) {
      AbortDocument();
      return false;
    }
    // Ends the data and reads the server's verdict, so it must run before the connection is
    // closed.
    const ipp_status_t status = cupsFinishDocument(http_.get(), queue_.name.c_str());
    http_.reset();
    streaming_ = false;
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
      // The job was already created and would stay in the queue without its document; the cancel
      // works after the reset because it uses the default connection.
      CancelJob(jobId_);
      return false;
    }
    return true;
  }

  void AbortDocument() override {
    // Makes repeated calls harmless: after EndDocument or an earlier abort there is no connection,
    // and a finished job is not cancelled by the destructor.
    if (!http_) return;
    // Dropping the connection ends the unfinished Send-Document; cupsd never prints a document
    // that did not arrive whole, and the cancel ends the job.
    http_.reset();
    streaming_ = false;
    CancelJob(jobId_);
  }

  // Lists the jobs that are still queued, with their status bits. A failed request gives an empty
  // list, just like a queue without jobs.
  std::vector<SpoolerJob> Jobs() override {
    IppMessage request = NewIppRequest(IPP_OP_GET_JOBS);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(queue_.name, queue_.isClass).c_str());
    static const char* const kAttributes[] = {"job-id", "job-state", "job-state-reasons"};
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(kAttributes), nullptr,
                  kAttributes);
    IppOutcome outcome = SendIppRequest(CUPS_HTTP_DEFAULT, std::move(request), "/");
    std::vector<SpoolerJob> jobs;
    if (!outcome.Succeeded()) return jobs;
    ipp_t* response = outcome.response.get();
    // Each job is a group of attributes; job-id comes first in cupsd's answers, but the group is
    // read whole so the order does not matter.
    int jobId = 0;
    int state = 0;
    bool incoming = false;
    auto finish = [&] {
      // The group of operation attributes has no job-id and is skipped by this test.
      if (jobId > 0) {
        JobQuery query = JobQueryFromIpp(state, incoming);
        // Delivered and cancelled jobs are left out, and so is a job whose state was missing,
        // since state 0 maps to QueryFailed.
        if (query.state == JobState::Queued) jobs.push_back({static_cast<uint32_t>(jobId), query.status});
      }
      // The values must not carry over: a job without job-state-reasons would otherwise inherit
      // "incoming" from the one before it.
      jobId = state = 0;
      incoming = false;
    };
    for (ipp_attribute_t* a = ippFirstAttribute(response); a != nullptr; a = ippNextAttribute(response)) {
      const char* name = ippGetName(a);
      if (name == nullptr) {
        finish();
        continue;
      }
      if (ippGetGroupTag(a) != IPP_TAG_JOB) continue;
      const std::string_view key(name);
      if (key == "job-id") jobId = ippGetInteger(a, 0);
      if (key == "job-state") state = ippGetInteger(a, 0);
      if (key == "job-state-reasons") incoming = ippContainsString(a, "job-incoming");
    }
    // Closes the last job, which has no separator after it.
    finish();
    return jobs;
  }

  JobQuery QueryJob(uint32_t jobId) override {
    // 0 is what StartDocument returns on failure, so it is answered without asking the server.
    if (jobId == 0) return {JobState::NoSuchJob, 0};
    IppMessage request = NewIppRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, JobUri(jobId).c_str());
    static const char* const kAttributes[] = {"job-state", "job-state-reasons"};
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(kAttributes), nullptr,
                  kAttributes);
    IppOutcome outcome = SendIppRequest(CUPS_HTTP_DEFAULT, std::move(request), "/");
    if (!outcome.Succeeded()) {
      // UnknownPrinter is simply the class for the "not found" status; for a job URI it means that
      // the job is unknown. Other failures leave the job's fate open.
      return {outcome.failure.error == SpoolerError::UnknownPrinter ? JobState::NoSuchJob : JobState::QueryFailed, 0};
    }
    return JobQueryOf(outcome.response.get());
  }

  bool DeleteJob(uint32_t jobId) override { return jobId != 0 && CancelJob(jobId); }

 private:
  // The Send-Document starts with the first write (or the end of an empty document).
  bool StartStream() {
    if (!http_) return false;
    // Lets Write and EndDocument call this each time while the Send-Document is started only once.
    if (streaming_) return true;
    // The raw format has cupsd pass the data on without converting it, and the final 1 marks this
    // as the job's last document, so the job needs no further request to be complete.
    if (cupsStartDocument(http_.get(), queue_.name.c_str(), static_cast<int>(jobId_), documentName_.c_str(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
      return false;
    }
    streaming_ = true;
    return true;
  }

  // Static and on the default connection, so it works whether or not a document connection exists.
  // The result says whether the server accepted the cancel.
  static bool CancelJob(uint32_t jobId) {
    IppMessage request = NewIppRequest(IPP_OP_CANCEL_JOB);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, JobUri(jobId).c_str());
    return SendIppRequest(CUPS_HTTP_DEFAULT, std::move(request), "/jobs/").Succeeded();
  }

  CupsQueue queue_;
  HttpConnection http_;  // the connection of the document being written
  // True from a successful start of the Send-Document until the document ends or is aborted.
  bool streaming_ = false;
  // Keeps its value after the document ends; it is `http_`, not this, that says whether a document
  // is open.
  uint32_t jobId_ = 0;
  std::string documentName_;
};

}  // namespace

// Needs two requests: the listing supplies the kind, ports and exact spelling of the queue, and
// the second one finds out whether the user is let in, so that a refusal shows here and not at the
// first use.
SpoolerResult<std::unique_ptr<SpoolerPrinter>> CupsSpooler::OpenPrinter(std::string_view name, SpoolerAccess) {
  using Result = SpoolerResult<std::unique_ptr<SpoolerPrinter>>;
  auto queues = ListQueues();
  if (!queues) return Result::From(queues);
  auto queue = FindQueue(*queues.value, name);
  if (!queue) return Result::Refused(SpoolerError::UnknownPrinter);
  // The queue's operation policy decides whether this user may use it.
  IppOutcome access = GetQueueAttributes(*queue, false);
  if (!access.Succeeded()) return RefusedBy<std::unique_ptr<SpoolerPrinter>>(access.failure);
  return Result::Of(std::make_unique<CupsPrinter>(std::move(*queue)));
}

SpoolerResult<std::vector<SpoolerPrinterInfo>> CupsSpooler::Printers() {
  using Result = SpoolerResult<std::vector<SpoolerPrinterInfo>>;
  auto queues = ListQueues();
  if (!queues) return Result::From(queues);
  std::vector<SpoolerPrinterInfo> printers;
  for (CupsQueue& queue : *queues.value) {
    printers.push_back({std::move(queue.name), std::move(queue.ports), std::move(queue.makeAndModel)});
  }
  return Result::Of(std::move(printers));
}

// Checks the name, the driver and then the existing queues before it sends anything. The last
// check matters most: the request would silently change a queue of that name instead of failing.
SpoolerStatus CupsSpooler::AddPrinter(const NewPrinter& printer) {
  if (!IsValidCupsQueueName(printer.name)) return SpoolerStatus::Refused(SpoolerError::Failed, kErrorInvalidPrinterName);
  std::optional<InstalledDriver> driver;
  // Without a driver name no PPD is sent, and the queue is created without one.
  if (!printer.driver.empty()) {
    driver = FindInstalledDriver(printer.driver);
    if (!driver) return SpoolerStatus::Refused(SpoolerError::Failed, kErrorUnknownPrinterDriver);
  }
  auto queues = ListQueues();
  if (!queues) return SpoolerStatus::From(queues);
  // FindQueue ignores case, so "Office" is refused when "office" exists.
  if (FindQueue(*queues.value, printer.name)) return SpoolerStatus::Refused(SpoolerError::Failed, kErrorPrinterAlreadyExists);

  // Only the name and the kind are read by NewModifyRequest; the port goes into the request
  // itself.
  CupsQueue queue{printer.name, false, {}, {}, {}, {}};
  IppMessage request = NewModifyRequest(queue);
  ippAddString(request.get(), IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, printer.port.c_str());
  // cupsd creates a queue stopped and rejecting jobs; this and the idle state below make it usable
  // at once.
  ippAddBoolean(request.get(), IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
  ippAddInteger(request.get(), IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
  // Held in a variable because the pointer passed below must stay valid until the file has been
  // sent.
  const std::string ppd = driver ? driver->ppd.string() : std::string();
  return SendAdministration(std::move(request), driver ? ppd.c_str() : nullptr);
}

SpoolerResult<std::vector<std::string>> CupsSpooler::Drivers() {
  std::vector<std::string> names;
  for (InstalledDriver& driver : InstalledDrivers()) names.push_back(std::move(driver.name));
  return SpoolerResult<std::vector<std::string>>::Of(std::move(names));
}

// Derives the ports from the printers: a port exists here only while some queue uses it, and two
// queues on one device URI give a single entry. Classes are passed over, having just their
// members' ports.
SpoolerResult<std::vector<SpoolerPort>> CupsSpooler::Ports() {
  using Result = SpoolerResult<std::vector<SpoolerPort>>;
  auto queues = ListQueues();
  if (!queues) return Result::From(queues);
  std::vector<SpoolerPort> ports;
  for (const CupsQueue& queue : *queues.value) {
    if (queue.isClass || queue.deviceUri.empty()) continue;
    bool known = false;
    for (const SpoolerPort& port : ports) known = known || port.name == queue.deviceUri;
    if (!known) ports.push_back({queue.deviceUri, std::string(DefaultPortMonitor(queue.deviceUri))});
  }
  return Result::Of(std::move(ports));
}

// The port name must match a listed device URI exactly. An unlisted port gives UnknownPrinter,
// while a listed one that does not parse as a socket port gives Failed.
SpoolerResult<std::string> CupsSpooler::PortHostAddress(std::string_view portName) {
  using Result = SpoolerResult<std::string>;
  auto ports = Ports();
  if (!ports) return Result::From(ports);
  for (const SpoolerPort& port : *ports.value) {
    if (port.name != portName) continue;
    auto target = ParseSocketPort(port.name);
    if (!target) return Result::Refused(SpoolerError::Failed);
    return Result::Of(target->host);
  }
  return Result::Refused(SpoolerError::UnknownPrinter);
}

// Just tests whether a connection can be made within two seconds; the temporary closes it again at
// once.
bool CupsSpooler::ServerAnswers() { return ConnectToServer(2000) != nullptr; }

}  // namespace platform
