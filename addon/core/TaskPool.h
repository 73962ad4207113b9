// The worker threads that run the addon's operations. Operations block for as long as a printer
// takes to answer (minutes, for a firmware transfer), so the pool grows while tasks wait instead
// of queueing them behind blocked workers; it never borrows the event loop's own thread pool,
// which file-system and name-resolution work share.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace zubbidi_bindings {

class TaskPool {
 public:
  // Starts `minimumWorkers` threads; more are started, up to `maximumWorkers`, while a task
  // waits and no worker is idle.
  TaskPool(std::size_t minimumWorkers, std::size_t maximumWorkers);
  // Tells the workers to end once the queue is empty; does not wait for them (a worker may be
  // blocked in a printer call).
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // Queues `task`; false, with the task dropped, once the pool is stopping.
  bool Submit(std::function<void()> task);
  std::size_t WorkerCount() const;

 private:
  struct State;
  static void Work(std::shared_ptr<State> state);
  void StartWorker();

  std::shared_ptr<State> state_;
};

}  // namespace zubbidi_bindings
