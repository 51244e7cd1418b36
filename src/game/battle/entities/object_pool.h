#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"

namespace Varrow {

// Idle components of one kind, last in, first out. Making, deactivating and reactivating them is the user's work.
template <class T>
class ObjectPool {
 public:
  // It grows beyond `capacity` when it has to.
  explicit ObjectPool(int capacity) { pool.reserve(capacity); }

  int Count() const { return static_cast<int>(pool.size()); }
  void Push(Ref<T> object) { pool.push_back(object); }

  // None when the pool is empty. An object that was destroyed while idle is passed over.
  Ref<T> TryPop() {
    while (!pool.empty()) {
      const Ref<T> top = pool.back();
      pool.pop_back();
      if (top) return top;
    }
    return nullptr;
  }

  // Destroys the idle objects at the end of the frame.
  void Clear() {
    for (const Ref<T>& object : pool) {
      if (object) object->GetNode()->Destroy();
    }
    pool.clear();
  }

 private:
  std::vector<Ref<T>> pool;
};

// One pool for each variant of a kind, made when its id is first used.
template <class T>
class ObjectPoolWithId {
 public:
  explicit ObjectPoolWithId(int capacity) : capacity(capacity) {}

  int Capacity() const { return capacity; }
  void SetCapacity(int value) { capacity = value; }  // for the pools made from now on

  Ref<T> TryPop(int id) { return PoolOf(id).TryPop(); }
  // Idle objects of `id`, those destroyed while idle among them; none of a pool not yet made.
  int Count(int id) const {
    const auto found = pools.find(id);
    return found == pools.end() ? 0 : found->second.Count();
  }
  void Push(int id, Ref<T> object) { PoolOf(id).Push(object); }

  void Clear() {
    for (auto& [id, pool] : pools) pool.Clear();
    pools.clear();
  }

 private:
  ObjectPool<T>& PoolOf(int id) { return pools.try_emplace(id, capacity).first->second; }

  std::map<int, ObjectPool<T>> pools;
  int capacity;
};

}  // namespace Varrow
