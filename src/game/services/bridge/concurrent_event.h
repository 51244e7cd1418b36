#pragma once

#include <mutex>

#include "engine/core/event.h"

namespace Nimbra {

// An event whose handlers may come and go on any thread. They run on the thread that raises it, under no lock.
template <class... Args>
class ConcurrentEvent {
 public:
  Subscription Subscribe(typename Event<Args...>::Handler handler) {
    const std::lock_guard lock(mutex);
    const Event<Args...> shared = event;  // makes the change work on a copy of the list, which a raise may be reading
    return event.Subscribe(std::move(handler));
  }

  void Unsubscribe(Subscription subscription) {
    const std::lock_guard lock(mutex);
    const Event<Args...> shared = event;
    event.Unsubscribe(subscription);
  }

  void Raise(Args... args) const {
    std::unique_lock lock(mutex);
    const Event<Args...> snapshot = event;
    lock.unlock();
    snapshot.Raise(args...);
  }

 private:
  mutable std::mutex mutex;
  Event<Args...> event;
};

}  // namespace Nimbra
