#include "pipeline/BandWorkers.h"

#include <algorithm>
#include <atomic>

namespace imgproc {
namespace {

std::atomic<int> testWorkers{0};

}  // namespace

int BandWorkerCount() {
  if (const int set = testWorkers.load(); set > 0) return set;
  // The calling thread works beside the pool, so one worker fewer than processors keeps every
  // processor busy without the stages taking turns on one.
  return std::max(3, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}

void SetBandWorkerCount(int workers) { testWorkers.store(std::max(workers, 0)); }

BandWorkers::BandWorkers(int threads) {
  for (int i = 0; i < threads; ++i) {
    // A thread the system refuses (or no memory for its record) leaves the work to the others.
    try {
      threads_.emplace_back([this] { Loop(); });
    } catch (...) {
      break;
    }
  }
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void BandWorkers::Run(const std::function<void(bool)>& work) {
  {
    std::lock_guard lock(mutex_);
    job_ = &work;
    pending_ = Threads();
    ++generation_;
  }
  wake_.notify_all();
  work(true);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return pending_ == 0; });
  job_ = nullptr;
}

void BandWorkers::Loop() {
  uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
    if (stop_) return;
    seen = generation_;
    const std::function<void(bool)>* job = job_;
    lock.unlock();
    (*job)(false);
    lock.lock();
    if (--pending_ == 0) done_.notify_all();
  }
}

}  // namespace imgproc
