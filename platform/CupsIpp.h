// Small helpers around libcups for the CUPS back end: owned IPP messages, URIs of queues and
// jobs, and one request sent on the calling thread's connection.
#pragma once

#include <cups/cups.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CupsMapping.h"

namespace platform {

struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
using HttpConnection = std::unique_ptr<http_t, HttpCloser>;

// A new request with the user's name, as cupsd expects of every request.
IppMessage NewIppRequest(ipp_op_t operation);

std::string QueueUri(std::string_view name, bool isClass);
std::string JobUri(uint32_t jobId);

// A connection of its own to the server; empty when it does not answer within `timeoutMs`.
HttpConnection ConnectToServer(int timeoutMs);

// The outcome of a request: the response when it succeeded, else why it failed.
struct IppOutcome {
  IppMessage response;
  SpoolerFailure failure;
  bool Succeeded() const { return response != nullptr; }
};
// Sends the request (consumed) to `resource` on `http` (nullptr: the calling thread's default
// connection), with the file `file` as its document when one is given.
IppOutcome SendIppRequest(http_t* http, IppMessage request, const char* resource, const char* file = nullptr);

// The first text value of a response attribute; empty when absent.
std::optional<std::string> IppText(ipp_t* message, const char* name);

}  // namespace platform
