// The persistent worker threads of a band pipeline: started once, at the context's first band,
// and ended with the pipeline, so that no band starts or joins threads.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace imgproc {

// Workers a new pipeline starts: the test setting when one is made, else one fewer than the
// processors (the calling thread is the last) and never fewer than three.
int BandWorkerCount();
// The test setting: 1 or more workers for the pipelines opened from now on; 0 goes back to the
// hardware's count.
void SetBandWorkerCount(int workers);

class BandWorkers {
 public:
  // Starts up to `threads` threads; fewer when the system refuses more (the calling thread of Run
  // takes part in every job, so even none is enough).
  explicit BandWorkers(int threads);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int Threads() const { return static_cast<int>(threads_.size()); }

  // Runs `work(false)` once on every worker and `work(true)` on the calling thread, and returns once
  // every one of them has returned. `work` must not throw.
  void Run(const std::function<void(bool caller)>& work);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(bool)>* job_ = nullptr;
  uint64_t generation_ = 0;
  int pending_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace imgproc
