#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/scene/scene.h"
#include "game/battle/entities/object_pool.h"

class WorldText;

namespace Varrow {

// A number that rises from a hit or a heal.
class HealTextEffect final : public Component {
 public:
  // Hands out numbers, and takes each back when it is disposed of.
  class Factory : public Tracked {
   public:
    Factory(Template<HealTextEffect> source, Ref<Node> poolParent)
        : source(std::move(source)), poolParent(poolParent) {}

    Ref<HealTextEffect> Create(int value, Color color, Vec3 position);
    // Destroys every number it has made, playing or idle: the pool grows to what one battle needs at once, which the
    // menus and the next battle must not keep.
    void DestroyAll();

   private:
    void Return(HealTextEffect& effect);

    static constexpr int kPoolCapacity = 10;

    ObjectPool<HealTextEffect> textEffectPool{kPoolCapacity};
    Template<HealTextEffect> source;
    Ref<Node> poolParent;
  };

  void Describe(Fields& fields) override;

  void SetValue(int value, Color color);
  void Play(std::function<void()> endCallback);  // ignored while it plays
  void Stop();                                   // without calling back
  void Dispose() { Disposed.Raise(*this); }
  void Reset();

  // About its object, the ground that its text may cover while it plays, the rise left out: the text at every scale
  // of the swell, down to none. Read it once the value is set and before it plays.
  Rect Reach() const;
  Vec2 Rise() const { return Vec2(destinationOffset); }

  Event<HealTextEffect&> Disposed;
  Ref<WorldText> textMesh;

 private:
  void OnUpdate() override;
  Vec2 ScaleAt(float share) const;

  float duration = 0.5f;
  Vec3 destinationOffset{0, 2, 0};
  bool additiveScale = true;
  // Over the share of `duration`.
  Curve xScale;
  Curve yScale;

  bool playing = false;
  float timer = 0;  // 0 to 1
  Vec3 initialPosition{0};
  Vec3 initialScale{1};
  Vec3 targetPosition{0};
  std::function<void()> onEnded;
};

}  // namespace Varrow
