/*
 * Hands jobs to a single worker thread through a queue under one mutex; one condition variable
 * serves both the worker and those waiting for it.
 */
#include "engine/platform/work_queue.h"

WorkQueue::~WorkQueue() {
  {
    // Under the lock, so the worker cannot miss the change between its test and its sleep.
    const std::lock_guard lock(mutex);
    closing = true;
  }
  changed.notify_all();
  if (thread.joinable()) thread.join();
}

void WorkQueue::Add(std::function<void()> job) {
  const std::lock_guard lock(mutex);
  if (!thread.joinable()) thread = std::thread(&WorkQueue::Work, this);
  jobs.push_back(std::move(job));
  changed.notify_all();
}

void WorkQueue::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return jobs.empty(); });
}

void WorkQueue::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return closing || !jobs.empty(); });
    // Empty here means closing, so queued jobs still run first.
    if (jobs.empty()) return;
    const std::function<void()> job = std::move(jobs.front());
    // Unlocked while it runs, so a job may itself call Add.
    lock.unlock();
    job();
    lock.lock();
    jobs.pop_front();
    changed.notify_all();
  }
}
