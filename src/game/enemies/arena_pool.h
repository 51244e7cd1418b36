#pragma once

#include <concepts>

#include "engine/scene/scene.h"
#include "game/battle/arena/playground.h"
#include "game/battle/arena/screen_zone_base.h"
#include "game/battle/entities/object_pool.h"

namespace Varrow {

// Shots or puddles under the arena's root, which come back by themselves when they raise `OnDestroy`. They may outlive
// the pool; those that end after it is closed or gone destroy their object.
template <class T>
class ArenaPool final : public Tracked {
 public:
  explicit ArenaPool(int capacity) : idle(capacity) {}

  // An idle one or else a new one, at `position` and upright, for the caller to set up. `onCloned` sees each new one.
  T& Take(const Template<T>& source, Vec3 position, const std::function<void(T&)>& onCloned = {}) {
    while (const Ref<T> reused = idle.TryPop()) {
      if constexpr (std::derived_from<T, IEndsOffScreen>) {
        if (reused->leftScreen) continue;
      }
      reused->SetPosition(position);
      reused->GetNode()->SetRotation(Math::kNoRotation);
      return *reused;
    }
    const Ref<T> clone = Clone(source, position, Math::kNoRotation, Playground::Root());
    if (onCloned) onCloned(*clone);
    clone->OnDestroy.Subscribe([pool = Ref<ArenaPool>(this)](T& ended) {
      if (pool && !pool->closed) {
        pool->idle.Push(&ended);
      } else {
        ended.GetNode()->Destroy();
      }
    });
    return *clone;
  }

  // For the end of its owner.
  void Close() {
    closed = true;
    idle.Clear();
  }

 private:
  ObjectPool<T> idle;
  bool closed = false;
};

}  // namespace Varrow
