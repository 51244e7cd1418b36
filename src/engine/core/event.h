#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

// Names one handler of one event, to remove it by. The default names none.
enum class Subscription : uint64_t {};

// Calls its handlers in the order they subscribed. A raise works on a snapshot: it may nest, handlers may come and go
// or destroy the event meanwhile, and nothing is allocated. Main thread only.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // The handler ends with `owner`, so it may capture the owner's `this`.
  Subscription Subscribe(const Tracked* owner, Handler handler) { return Add(owner->Lifetime(), std::move(handler)); }
  // The handler stays until it is removed.
  Subscription Subscribe(Handler handler) { return Add({}, std::move(handler)); }

  void Unsubscribe(Subscription subscription) {
    std::erase_if(Writable(), [&](const Entry& entry) { return entry.id == subscription; });
  }
  void Unsubscribe(const Tracked* owner) {
    std::erase_if(Writable(), [&](const Entry& entry) { return entry.owner == owner->Lifetime(); });
  }
  void Clear() {
    if (entries) Writable().clear();
  }

  bool Empty() const { return !entries || std::all_of(entries->begin(), entries->end(), Orphaned); }

  // An exception stops the raise and reaches the caller.
  void Raise(Args... args) const {
    ForEach([&](const Handler& handler) { handler(args...); });
  }
  // An exception is logged and the next handler runs.
  void RaiseGuarded(Args... args) const {
    ForEach([&](const Handler& handler) { Guarded([&] { handler(args...); }); });
  }

 private:
  struct Entry {
    Subscription id;
    Handle owner;
    Handler handler;
  };
  using Entries = std::vector<Entry>;

  static bool Orphaned(const Entry& entry) { return entry.owner.WasSet() && !entry.owner.Alive(); }

  template <class Call>
  void ForEach(const Call& call) const {
    if (!entries || entries->empty()) return;
    const std::shared_ptr<const Entries> snapshot = entries;
    for (const Entry& entry : *snapshot) {
      if (!Orphaned(entry)) call(entry.handler);
    }
  }

  Subscription Add(Handle owner, Handler handler) {
    if (!handler) return {};
    Entries& list = Writable();
    std::erase_if(list, Orphaned);
    return list.emplace_back(Entry{Subscription{++lastId}, owner, std::move(handler)}).id;
  }

  // Copies the list only while a raise is reading it.
  Entries& Writable() {
    if (!entries) entries = std::make_shared<Entries>();
    if (entries.use_count() > 1) entries = std::make_shared<Entries>(*entries);
    return *entries;
  }

  std::shared_ptr<Entries> entries;
  uint64_t lastId = 0;
};
