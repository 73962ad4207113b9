/*
 * Checks that the pool adds workers while tasks block, stops at its limit, and keeps a worker
 * after a task throws. Tasks wait inside a Gate, which counts starts and ends under one mutex and
 * lets them go once `open` is set.
 */
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <gtest/gtest.h>

#include "TaskPool.h"

namespace zubbidi_bindings {
namespace {

// Tasks that block until released, as operations block on a printer.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  int started = 0;
  int finished = 0;
  bool open = false;

  void Task() {
    std::unique_lock lock(mutex);
    ++started;
    changed.notify_all();
    // The wait gives up the mutex, so other tasks can be counted while this one blocks.
    changed.wait(lock, [&] { return open; });
    ++finished;
    changed.notify_all();
  }
  void WaitStarted(int count) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return started >= count; });
  }
};

TEST(TaskPool, GrowsWhileTasksBlockUpToItsLimitAndRunsTheRestLater) {
  auto gate = std::make_shared<Gate>();
  TaskPool pool(4, 64);
  EXPECT_EQ(pool.WorkerCount(), 4u);
  // Each task shares ownership of the gate, so it outlives the tasks that use it.
  for (int i = 0; i < 70; ++i) pool.Submit([gate] { gate->Task(); });
  gate->WaitStarted(64);  // more than the four first workers run at once
  EXPECT_EQ(pool.WorkerCount(), 64u);
  {
    std::unique_lock lock(gate->mutex);
    // 70 - 64 = 6 tasks are still queued and can start only after the gate opens.
    EXPECT_EQ(gate->started, 64) << "the limit was passed";
    gate->open = true;
    gate->changed.notify_all();
    gate->changed.wait(lock, [&] { return gate->finished == 70; });
  }
  EXPECT_EQ(pool.WorkerCount(), 64u);
}

TEST(TaskPool, ATaskThatThrowsLeavesItsWorkerServing) {
  TaskPool pool(1, 1);
  auto gate = std::make_shared<Gate>();
  pool.Submit([] { throw std::runtime_error("escaped"); });
  // Set without the mutex: no submitted task uses the gate yet.
  gate->open = true;
  pool.Submit([gate] { gate->Task(); });
  std::unique_lock lock(gate->mutex);
  gate->changed.wait(lock, [&] { return gate->finished == 1; });
  EXPECT_EQ(pool.WorkerCount(), 1u);
}

}  // namespace
}  // namespace zubbidi_bindings
