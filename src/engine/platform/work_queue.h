#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Runs jobs one after the other on a thread of its own, which starts with the first of them.
class WorkQueue {
 public:
  ~WorkQueue();  // finishes what is queued

  void Add(std::function<void()> job);  // it must not throw
  void WaitUntilIdle();

 private:
  void Work();

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> jobs;  // the running one stays in front until it is over
  bool closing = false;
  std::thread thread;
};
