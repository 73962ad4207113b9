/*
 * Handles a call in fixed order: copy it, check it against the contract, ask failWhen, log it, and
 * only then change the streams. Refused calls are therefore logged too, but store nothing.
 */
#include "CaptureStreams.h"

namespace imgproc::test {

int CaptureStreams::Callback(const void* data, uint64_t length, void* userData, int pad, int stream,
                             int flush) {
  auto& self = *static_cast<CaptureStreams*>(userData);
  CapturedCall call;
  call.stream = stream;
  call.pad = pad;
  call.flush = flush;
  if (data != nullptr && length > 0) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    call.data.assign(bytes, bytes + length);
  }
  // Keeps the first misuse only, so later ones do not hide it.
  auto note = [&self](const std::string& what) {
    if (self.protocolError.empty()) self.protocolError = what;
  };
  if (stream < 0 || stream > 4) note("stream out of range");
  if (data == nullptr && length > 0) note("null data with a length");
  if (flush != 0 && (length != 0 || pad != 0)) note("flush request with data or pad flag");
  if (flush != 0 && stream == 0) note("flush request for stream 0");
  bool fail = self.failWhen && self.failWhen(call);
  self.calls.push_back(call);
  if (fail) return -1;
  if (stream < 0 || stream > 4) return -1;

  if (flush != 0) {
    auto& from = self.streams[static_cast<size_t>(stream)];
    self.streams[0].insert(self.streams[0].end(), from.begin(), from.end());
    from.clear();
    // The stream is empty again, so its padding counts from the start.
    self.padPoint_[static_cast<size_t>(stream)] = 0;
    self.flushes.push_back(stream);
    return 0;
  }
  auto& out = self.streams[static_cast<size_t>(stream)];
  out.insert(out.end(), call.data.begin(), call.data.end());
  if (pad != 0) {
    size_t& point = self.padPoint_[static_cast<size_t>(stream)];
    // Padding is measured from the last pad point, not per call: 5 bytes since then get 3 zeros, 8
    // get none.
    size_t since = out.size() - point;
    out.resize(out.size() + (4 - since % 4) % 4, 0);
    point = out.size();
  }
  return 0;
}

}  // namespace imgproc::test
