#include "TaskPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <algorithm>

namespace zubbidi_bindings {

struct TaskPool::State {
  std::size_t maximumWorkers = 0;
  mutable std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> tasks;
  std::size_t workers = 0;
  std::size_t idle = 0;
  bool stopping = false;
};

TaskPool::TaskPool(std::size_t minimumWorkers, std::size_t maximumWorkers) : state_(std::make_shared<State>()) {
  state_->maximumWorkers = std::max(minimumWorkers, maximumWorkers);
  std::lock_guard lock(state_->mutex);
  for (std::size_t i = 0; i < minimumWorkers; ++i) StartWorker();
}

TaskPool::~TaskPool() {
  std::lock_guard lock(state_->mutex);
  state_->stopping = true;
  state_->wake.notify_all();
}

void TaskPool::StartWorker() {
  // Detached: nothing ever waits for a worker, which may be blocked in a printer call when the
  // process ends.
  std::thread(Work, state_).detach();
  ++state_->workers;
  ++state_->idle;
}

bool TaskPool::Submit(std::function<void()> task) {
  std::lock_guard lock(state_->mutex);
  if (state_->stopping) return false;
  state_->tasks.push_back(std::move(task));
  if (state_->idle < state_->tasks.size() && state_->workers < state_->maximumWorkers) StartWorker();
  state_->wake.notify_one();
  return true;
}

std::size_t TaskPool::WorkerCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->workers;
}

void TaskPool::Work(std::shared_ptr<State> state) {
  // A worker counts as idle from its start (StartWorker) until it takes a task.
  std::unique_lock lock(state->mutex);
  for (;;) {
    state->wake.wait(lock, [&] { return state->stopping || !state->tasks.empty(); });
    if (state->tasks.empty()) break;  // stopping
    --state->idle;
    std::function<void()> task = std::move(state->tasks.front());
    state->tasks.pop_front();
    lock.unlock();
    try {
      task();
    } catch (...) {
      // A task reports its own failures; one that escapes must not end the process.
    }
    task = nullptr;
    lock.lock();
    ++state->idle;
  }
  --state->idle;
  --state->workers;
}

}  // namespace zubbidi_bindings
