// The buffered input stream through which every reply is read: a standard stream buffer that
// refills its read buffer with one Stream::Read at a time. A large buffer (the network's 1 MiB)
// is not allocated and zero-filled up front for a reply of a few hundred bytes: reads start at
// kFirstReadSize and the buffer doubles each time a read fills it, up to the size asked for.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <vector>

#include "communications/Stream.h"

namespace ZubBidi {

inline constexpr size_t kFirstReadSize = 16 * 1024;

template <class CharT, class Traits = std::char_traits<CharT>>
class BasicStreamBuf : public std::basic_streambuf<CharT, Traits> {
  static_assert(sizeof(CharT) == 1, "the read buffer holds bytes");

 public:
  using int_type = typename Traits::int_type;

  // The stream is not owned and must outlive the buffer. A size above the largest array size
  // throws std::length_error.
  BasicStreamBuf(communications::Stream& stream, size_t bufferSize)
      : stream_(stream), bufferSize_(bufferSize), readSize_(std::min(bufferSize, kFirstReadSize)) {
    if (bufferSize > buffer_.max_size()) throw std::length_error("read buffer size");
  }

  BasicStreamBuf(const BasicStreamBuf&) = delete;
  BasicStreamBuf& operator=(const BasicStreamBuf&) = delete;

 protected:
  int_type underflow() override {
    if (this->gptr() < this->egptr()) return Traits::to_int_type(*this->gptr());
    // The stream may have resized the array; every read asks for the current read size again.
    buffer_.resize(readSize_);
    bool ok = false;
    size_t count = stream_.Read(buffer_, &ok);
    count = std::min(count, buffer_.size());
    if (!ok || count == 0) return Traits::eof();
    // A full read means more may be waiting: the next read may take twice as much.
    if (count == readSize_ && readSize_ < bufferSize_) readSize_ = std::min(bufferSize_, readSize_ * 2);
    CharT* begin = reinterpret_cast<CharT*>(buffer_.data());
    this->setg(begin, begin, begin + count);
    return Traits::to_int_type(*begin);
  }

 private:
  communications::Stream& stream_;
  std::vector<uint8_t> buffer_;
  size_t bufferSize_;
  size_t readSize_;
};

template <class CharT, class Traits = std::char_traits<CharT>>
class BasicInputStream : public std::basic_istream<CharT, Traits> {
 public:
  BasicInputStream(communications::Stream& stream, size_t bufferSize)
      : std::basic_istream<CharT, Traits>(nullptr), buffer_(stream, bufferSize) {
    this->init(&buffer_);
  }

  BasicInputStream(const BasicInputStream&) = delete;
  BasicInputStream& operator=(const BasicInputStream&) = delete;

 private:
  BasicStreamBuf<CharT, Traits> buffer_;
};

using InputStream = BasicInputStream<char>;

}  // namespace ZubBidi
