/*
 * Implements a file held in a byte buffer, with one position shared by reading, writing and
 * seeking.
 */
#include <algorithm>
#include <cstring>

#include "File.h"

namespace printfile {

size_t MemoryFile::Read(void* destination, size_t count) {
  if (position_ >= bytes_.size()) return 0;
  const size_t available = static_cast<size_t>(bytes_.size() - position_);
  const size_t taken = std::min(count, available);
  if (taken > 0) std::memcpy(destination, bytes_.data() + position_, taken);
  position_ += taken;
  bytesRead_ += taken;
  return taken;
}

bool MemoryFile::Write(const void* source, size_t count) {
  if (count == 0) return true;
  // A write that would cross the limit stores nothing and leaves the position where it was.
  if (position_ + count > failWritesFrom) return false;
  if (position_ + count > bytes_.size()) bytes_.resize(static_cast<size_t>(position_ + count));
  std::memcpy(bytes_.data() + position_, source, count);
  position_ += count;
  return true;
}

bool MemoryFile::Seek(uint64_t position) {
  // Seeking past the end is allowed: a read there gives 0 bytes, and a write first fills the gap
  // with zeros.
  position_ = position;
  return true;
}

}  // namespace printfile
