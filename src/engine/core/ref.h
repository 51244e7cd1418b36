#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>

// Thrown when an empty or dead `Ref`, `Shared` or `Template` is used.
class MissingReference : public std::logic_error {
 public:
  using logic_error::logic_error;
  [[noreturn]] static void Throw(const char* signature);
};

// Names one lifetime. Slots are reused, but never with a generation they had before. Main thread only.
class Handle {
 public:
  bool Alive() const { return *slot == generation; }
  bool WasSet() const { return slot != &kNoSlot; }
  size_t Hash() const { return reinterpret_cast<uintptr_t>(slot) * 31 + generation; }
  bool operator==(const Handle&) const = default;

 private:
  friend class Tracked;
  static constexpr uint64_t kNoSlot = 1;

  const uint64_t* slot = &kNoSlot;
  uint64_t generation = 0;
};

// Base of whatever a `Ref` can point at and an event handler can belong to. A copy has a lifetime of its own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  Handle Lifetime() const { return handle; }

 protected:
  void EndLifetime();  // kills every Ref before the memory goes

 private:
  Handle handle;
};

// A handle to a scene object, a component, or an interface of one: false once the target is gone, and throws if it
// is used then. Two Refs are equal when they were made from the same target, alive or not.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) : target(object), handle(HandleOf(object)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), handle(other.Lifetime()) {}

  T* Get() const { return handle.Alive() ? target : nullptr; }
  T* operator->() const {
    if (!handle.Alive()) MissingReference::Throw(__PRETTY_FUNCTION__);
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return handle.Alive(); }
  Handle Lifetime() const { return handle; }

  // The same target as another class or interface; none when it is no such thing.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // For callers that already know the target's lifetime, which spares an interface the look-up.
  static Ref Known(T* target, Handle lifetime) {
    Ref ref;
    ref.target = target;
    ref.handle = lifetime;
    return ref;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return handle == other.Lifetime();
  }
  template <class U>
  bool operator==(const U* object) const {
    return handle == HandleOf(object);
  }
  bool operator==(std::nullptr_t) const { return !handle.Alive(); }

 private:
  template <class U>
  static Handle HandleOf(const U* object) {
    if (!object) return {};
    if constexpr (std::derived_from<U, Tracked>) {
      return object->Lifetime();
    } else {
      return dynamic_cast<const Tracked&>(*object).Lifetime();
    }
  }

  T* target = nullptr;
  Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
  size_t operator()(const Ref<T>& ref) const { return ref.Lifetime().Hash(); }
};
