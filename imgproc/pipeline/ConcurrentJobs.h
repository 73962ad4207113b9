// Runs the jobs of one pipeline stage at once: the first on the calling thread, each other on a
// thread started for it. Every thread is joined before the call returns; the joins are the only
// synchronisation, so jobs must touch disjoint data.
#pragma once

#include <functional>
#include <span>

namespace imgproc {

// Returns the first negative result in job order, else 0. A job whose thread cannot be started runs
// on the calling thread instead, so a stage never ends with part of its work undone.
int RunConcurrently(std::span<const std::function<int()>> jobs);

}  // namespace imgproc
