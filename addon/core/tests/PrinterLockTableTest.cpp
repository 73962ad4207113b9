#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "PrinterLockTable.h"

namespace zubbidi_bindings {
namespace {

struct Tables {
  PrinterSerialTable serials;
  PrinterLockTable locks;
};

// The keys of the cells a set holds, found by matching the cells against sets made for each key.
std::vector<std::string> HeldKeys(Tables& tables, const PrinterLockSet& set,
                                  const std::vector<std::pair<std::string, std::shared_ptr<PrinterLock>>>& known) {
  std::vector<std::string> keys;
  for (const auto& cell : set.Cells()) {
    for (const auto& [key, knownCell] : known) {
      if (knownCell == cell) keys.push_back(key);
    }
  }
  (void)tables;
  return keys;
}

TEST(PrinterLockTable, KeyRules) {
  Tables tables;
  std::vector<std::pair<std::string, std::shared_ptr<PrinterLock>>> known;
  auto remember = [&](const PrinterLockSet& set) { known.emplace_back(set.Key(), set.Cells().front()); };

  // The first operation makes and takes only the empty cell.
  {
    PrinterLockSet first(tables.serials, tables.locks, "P1");
    EXPECT_EQ(first.Key(), "");
    EXPECT_EQ(first.Cells().size(), 1u);
    EXPECT_EQ(tables.locks.Size(), 1u);
    remember(first);
  }
  // A known serial takes only its cell, made at its first use.
  tables.serials.Store("P1", "S-B");
  tables.serials.Store("P2", "S-A");
  tables.serials.Store("P3", "S-B");  // another name, the same printer
  {
    PrinterLockSet p1(tables.serials, tables.locks, "P1");
    EXPECT_EQ(p1.Key(), "S-B");
    EXPECT_EQ(p1.Cells().size(), 1u);
    remember(p1);
  }
  {
    PrinterLockSet p2(tables.serials, tables.locks, "P2");
    EXPECT_EQ(p2.Cells().size(), 1u);
    remember(p2);
  }
  // Two names with one serial share a cell; a key once looked up is kept.
  {
    PrinterLockSet p3(tables.serials, tables.locks, "P3");
    EXPECT_EQ(p3.Cells().front(), known[1].second);
  }
  EXPECT_EQ(tables.locks.Size(), 3u);
  // The empty key takes every cell: its own first, then the others in ascending key order.
  {
    PrinterLockSet unknown(tables.serials, tables.locks, "P9");
    EXPECT_EQ(HeldKeys(tables, unknown, known), (std::vector<std::string>{"", "S-A", "S-B"}));
  }
  // Key bytes compare unsigned: a key starting with 0xC3 sorts after one starting with 'z'.
  tables.serials.Store("P4", "\xC3\xA9");
  tables.serials.Store("P5", "z");
  {
    PrinterLockSet p4(tables.serials, tables.locks, "P4");
    remember(p4);
  }
  {
    PrinterLockSet p5(tables.serials, tables.locks, "P5");
    remember(p5);
  }
  {
    PrinterLockSet unknown(tables.serials, tables.locks, "");
    EXPECT_EQ(HeldKeys(tables, unknown, known), (std::vector<std::string>{"", "S-A", "S-B", "z", "\xC3\xA9"}));
  }
  // Every cell is free again once the sets are gone.
  for (const auto& [key, cell] : known) {
    ASSERT_TRUE(cell->mutex.try_lock()) << key;
    cell->mutex.unlock();
  }
}

// A worker that takes a set for a name on its own thread and reports when it holds it.
class Holder {
 public:
  Holder(Tables& tables, std::string name)
      : thread_([this, &tables, name] {
          PrinterLockSet set(tables.serials, tables.locks, name);
          std::unique_lock lock(mutex_);
          holding_ = true;
          changed_.notify_all();
          changed_.wait(lock, [&] { return release_; });
        }) {}
  ~Holder() {
    Release();
    thread_.join();
  }
  // Waits until the set is held; false after `limit` (used only where holding is forbidden or as
  // a guard against a hang).
  bool WaitHolding(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return holding_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    release_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool holding_ = false;
  bool release_ = false;
  std::thread thread_;
};

constexpr std::chrono::seconds kHangGuard{30};
// How long a forbidden entry is given to show itself; a slow machine can only hide a fault, never
// fail a sound table.
constexpr std::chrono::milliseconds kForbiddenWindow{200};

TEST(PrinterLockTable, ExclusionBetweenKeys) {
  Tables tables;
  { PrinterLockSet warmUp(tables.serials, tables.locks, "P0"); }
  tables.serials.Store("P1", "S1");
  tables.serials.Store("P1b", "S1");
  tables.serials.Store("P2", "S2");

  {  // the same key never runs together
    Holder first(tables, "P1");
    ASSERT_TRUE(first.WaitHolding(kHangGuard));
    Holder second(tables, "P1b");
    EXPECT_FALSE(second.WaitHolding(kForbiddenWindow));
    first.Release();
    EXPECT_TRUE(second.WaitHolding(kHangGuard));
  }
  {  // different keys do
    Holder first(tables, "P1");
    ASSERT_TRUE(first.WaitHolding(kHangGuard));
    Holder second(tables, "P2");
    EXPECT_TRUE(second.WaitHolding(kHangGuard));
  }
  {  // the empty key waits for every holder, and every key waits for it
    Holder known(tables, "P2");
    ASSERT_TRUE(known.WaitHolding(kHangGuard));
    Holder unknown(tables, "P7");
    EXPECT_FALSE(unknown.WaitHolding(kForbiddenWindow));
    known.Release();
    ASSERT_TRUE(unknown.WaitHolding(kHangGuard));
    Holder later(tables, "P1");
    EXPECT_FALSE(later.WaitHolding(kForbiddenWindow));
    unknown.Release();
    EXPECT_TRUE(later.WaitHolding(kHangGuard));
  }
}

TEST(PrinterLockTable, RandomOperationsWithChangingSerialsEnd) {
  Tables tables;
  const std::vector<std::string> names = {"A", "B", "C", "D", "E"};
  const std::vector<std::string> serials = {"S1", "S2", "S3"};
  std::atomic<int> done{0};
  auto run = std::async(std::launch::async, [&] {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&, t] {
        std::mt19937 random(static_cast<unsigned>(1234 + t));
        for (int i = 0; i < 125; ++i) {
          const std::string& name = names[random() % names.size()];
          if (random() % 4 == 0) tables.serials.Store(name, serials[random() % serials.size()]);
          PrinterLockSet set(tables.serials, tables.locks, name);
          ++done;
        }
      });
    }
    for (auto& thread : threads) thread.join();
  });
  ASSERT_EQ(run.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "the operations did not end";
  EXPECT_EQ(done.load(), 1000);
  EXPECT_LE(tables.locks.Size(), 4u);
}

}  // namespace
}  // namespace zubbidi_bindings
