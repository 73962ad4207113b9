/*
 * Builds IPP requests and URIs for the local server, sends a request and turns the answer into
 * either an owned response or a classified failure. A request has one owner at a time: the caller
 * moves it into SendIppRequest, which hands it to libcups.
 */
#include "CupsIpp.h"

namespace platform {

IppMessage NewIppRequest(ipp_op_t operation) {
  IppMessage request(ippNewRequest(operation));
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

std::string QueueUri(std::string_view name, bool isClass) {
  char uri[HTTP_MAX_URI];
  // The "%s" below reads up to a terminating zero, which a string_view need not have.
  const std::string queue(name);
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   isClass ? "/classes/%s" : "/printers/%s", queue.c_str());
  return uri;
}

std::string JobUri(uint32_t jobId) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%u", jobId);
  return uri;
}

HttpConnection ConnectToServer(int timeoutMs) {
  return HttpConnection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr));
}

IppOutcome SendIppRequest(http_t* http, IppMessage request, const char* resource, const char* file) {
  // cupsDoFileRequest frees the request in every case.
  IppMessage response(cupsDoFileRequest(http, request.release(), resource, file));
  // Read at once, because a later libcups call on this thread replaces the last error.
  const ipp_status_t status = cupsLastError();
  // A response that carries an error status is dropped here, so a non-null response is enough to
  // mean success.
  if (response && status <= IPP_STATUS_OK_EVENTS_COMPLETE) return {std::move(response), {}};
  return {nullptr, FailureFromIppStatus(status)};
}

std::optional<std::string> IppText(ipp_t* message, const char* name) {
  // IPP_TAG_ZERO matches the attribute whatever its value type.
  ipp_attribute_t* attribute = ippFindAttribute(message, name, IPP_TAG_ZERO);
  if (attribute == nullptr) return std::nullopt;
  const char* text = ippGetString(attribute, 0, nullptr);
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}

}  // namespace platform
