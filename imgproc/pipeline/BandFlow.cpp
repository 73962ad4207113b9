#include "pipeline/BandFlow.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "lumimgproc.h"

namespace imgproc {
namespace {

enum class Kind { None, Separate, Choke, Plane, Output };

// After this many steps of one plane in a row, a thread leaves the plane's next step to a thread
// that is waiting, if one is. Processors slow each other down unevenly (threads that share a
// core): a plane that kept its thread would keep that thread's speed for the whole band, which
// ends with its slowest plane. Handing over at every step would pay a wake-up each time.
constexpr int kStepsBeforeHandOver = 4;

struct Step {
  Kind kind = Kind::None;
  int first = 0;
  int end = 0;
  int index = 0;  // the separation slot or the plane
};

class FlowRun {
 public:
  explicit FlowRun(const BandFlow& flow)
      : f_(flow),
        chunkLines_(std::max(flow.separationLines, 1)),
        stepLines_(std::max(flow.stepLines, 1)),
        separated_(static_cast<size_t>((flow.lines + chunkLines_ - 1) / chunkLines_), false),
        planeDone_(static_cast<size_t>(std::max(flow.planes, 0)), 0),
        planeBusy_(planeDone_.size(), false),
        planeError_(planeDone_.size(), 0) {
    for (int slot = 0; slot < std::max(flow.separationSlots, 1); ++slot) freeSlots_.push_back(slot);
  }

  void Work(bool caller) {
    if (caller && f_.callerFirst) CallerFirst();
    std::unique_lock lock(mutex_);
    int lastPlane = -1;    // the plane of this thread's steps just finished
    int stepsOnPlane = 0;  // how many of them in a row
    for (;;) {
      const Step step = Pick(caller, stepsOnPlane >= kStepsBeforeHandOver ? lastPlane : -1);
      if (step.kind != Kind::None) {
        const int plane = step.kind == Kind::Plane ? step.index : -1;
        stepsOnPlane = plane >= 0 && plane == lastPlane ? stepsOnPlane + 1 : 1;
        lastPlane = plane;
        lock.unlock();
        const int result = Execute(step);
        lock.lock();
        Finish(step, result);
        changed_.notify_all();
        continue;
      }
      lastPlane = -1;
      if (ComputeFinished() && (!caller || OutputFinished())) return;
      ++waiting_;
      changed_.wait(lock);
      --waiting_;
    }
  }

  int Result() const {
    if (separationError_ != 0) return separationError_;
    if (chokeError_ != 0) return chokeError_;
    for (size_t i = 0; i < planeError_.size(); ++i) {
      const size_t plane = i < f_.planeErrorOrder.size() ? static_cast<size_t>(f_.planeErrorOrder[i]) : i;
      if (plane < planeError_.size() && planeError_[plane] != 0) return planeError_[plane];
    }
    return outputError_;
  }

 private:
  // A throw here would leave the workers on a band whose caller has gone: it ends the process
  // instead, at the fault.
  void CallerFirst() const noexcept { f_.callerFirst(); }

  int HalftonedLines() const {
    if (planeDone_.empty()) return chokeDone_;
    return *std::min_element(planeDone_.begin(), planeDone_.end());
  }

  // handOver: a plane to leave to a waiting thread, if one waits (-1: none).
  Step Pick(bool caller, int handOver) {
    if (caller && !stopped_ && outputError_ == 0) {
      const int ready = HalftonedLines();
      if (ready > outputDone_) return Step{Kind::Output, outputDone_, ready, 0};
    }
    if (stopped_) return Step{};
    if (!chokeBusy_ && separatedPrefix_ > chokeDone_) {
      chokeBusy_ = true;
      ++running_;
      return Step{Kind::Choke, chokeDone_, std::min(separatedPrefix_, chokeDone_ + stepLines_), 0};
    }
    // The plane furthest behind first: the output waits for the slowest.
    int best = -1;
    for (size_t p = 0; p < planeDone_.size(); ++p) {
      if (planeBusy_[p] || planeDone_[p] >= chokeDone_) continue;
      if (static_cast<int>(p) == handOver && waiting_ > 0) continue;
      if (best < 0 || planeDone_[p] < planeDone_[static_cast<size_t>(best)]) best = static_cast<int>(p);
    }
    if (best >= 0) {
      const auto p = static_cast<size_t>(best);
      planeBusy_[p] = true;
      ++running_;
      return Step{Kind::Plane, planeDone_[p], std::min(chokeDone_, planeDone_[p] + stepLines_), best};
    }
    if (separationNext_ < f_.lines && !freeSlots_.empty()) {
      const int slot = freeSlots_.back();
      freeSlots_.pop_back();
      ++running_;
      const int first = separationNext_;
      separationNext_ = std::min(f_.lines, first + chunkLines_);
      return Step{Kind::Separate, first, separationNext_, slot};
    }
    return Step{};
  }

  int Execute(const Step& step) const {
    try {
      switch (step.kind) {
        case Kind::Separate:
          return f_.separate(step.first, step.end, step.index);
        case Kind::Choke:
          return f_.choke(step.first, step.end);
        case Kind::Plane:
          return f_.halftone(step.index, step.first, step.end);
        case Kind::Output:
          return f_.output(step.first, step.end);
        case Kind::None:
          break;
      }
    } catch (...) {
      // An exception must neither leave a worker nor leave the band half done.
      return ZK_E_PIPELINE_NO_MEMORY;
    }
    return 0;
  }

  void Finish(const Step& step, int result) {
    const bool failed = result < 0;
    switch (step.kind) {
      case Kind::Separate: {
        freeSlots_.push_back(step.index);
        const size_t chunk = static_cast<size_t>(step.first / chunkLines_);
        separated_[chunk] = true;
        if (failed && static_cast<int>(chunk) < separationErrorChunk_) {
          separationErrorChunk_ = static_cast<int>(chunk);
          separationError_ = result;
        }
        while (separatedPrefix_ < f_.lines && separated_[static_cast<size_t>(separatedPrefix_ / chunkLines_)]) {
          separatedPrefix_ = std::min(f_.lines, separatedPrefix_ + chunkLines_);
        }
        break;
      }
      case Kind::Choke:
        chokeBusy_ = false;
        if (failed) chokeError_ = result;
        chokeDone_ = step.end;
        break;
      case Kind::Plane: {
        const auto p = static_cast<size_t>(step.index);
        planeBusy_[p] = false;
        if (failed) planeError_[p] = result;
        planeDone_[p] = step.end;
        break;
      }
      case Kind::Output:
        if (failed) outputError_ = result;
        outputDone_ = step.end;
        return;
      case Kind::None:
        return;
    }
    --running_;
    if (failed) stopped_ = true;
  }

  bool ComputeFinished() const {
    if (running_ > 0) return false;
    if (stopped_) return true;
    return chokeDone_ == f_.lines && std::all_of(planeDone_.begin(), planeDone_.end(), [&](int d) { return d == f_.lines; });
  }
  bool OutputFinished() const { return stopped_ || outputError_ != 0 || outputDone_ == f_.lines; }

  const BandFlow& f_;
  const int chunkLines_;
  const int stepLines_;
  std::mutex mutex_;
  std::condition_variable changed_;

  std::vector<bool> separated_;
  std::vector<int> freeSlots_;
  int separationNext_ = 0;
  int separatedPrefix_ = 0;
  int separationErrorChunk_ = INT_MAX;
  int separationError_ = 0;

  int chokeDone_ = 0;
  bool chokeBusy_ = false;
  int chokeError_ = 0;

  std::vector<int> planeDone_;
  std::vector<bool> planeBusy_;
  std::vector<int> planeError_;

  int outputDone_ = 0;
  int outputError_ = 0;

  int running_ = 0;       // separation, choke and plane steps under way
  int waiting_ = 0;       // threads waiting for a step
  bool stopped_ = false;  // a separation, choke or plane step failed
};

}  // namespace

int RunBandFlow(BandWorkers* workers, const BandFlow& flow) {
  if (flow.lines <= 0) {
    if (flow.callerFirst) flow.callerFirst();
    return 0;
  }
  FlowRun run(flow);
  if (workers != nullptr && workers->Threads() > 0) {
    workers->Run([&run](bool caller) { run.Work(caller); });
  } else {
    run.Work(true);
  }
  return run.Result();
}

}  // namespace imgproc
