#pragma once

#include <memory>

#include "engine/core/ref.h"

// A shared_ptr that throws when it is used empty. Assets, and records with several holders, are held by it.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Shared(std::shared_ptr<U> pointer) : std::shared_ptr<T>(std::move(pointer)) {}
  template <class U>
  Shared(const std::shared_ptr<U>& owner, T* part) : std::shared_ptr<T>(owner, part) {}

  T* operator->() const {
    if (!this->get()) MissingReference::Throw(__PRETTY_FUNCTION__);
    return this->get();
  }
  T& operator*() const { return *operator->(); }

  // The same object as another class; none when it is no such thing.
  template <class U>
  Shared<U> As() const {
    return std::dynamic_pointer_cast<U>(*this);
  }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}
