#pragma once

#include "game/battle/pickups/collectable_base.h"

class Shape;

namespace Varrow {

// An experience gem. The gem system places it again and again.
class Diamond final : public CollectableBase {
 public:
  void Describe(Fields& fields) override;

  CollectableBase& Setup() override;
  void StartCollecting(Vec3 target, float speed, float backOffDistance) override;
  void OnCollected(Info::PlayerInfo& player) override;

  int Id() const { return id; }
  float Value() const { return value; }

  Event<Diamond&> OnDeactive;

  int id = -1;  // the factory stamps it
  float value = 1;
  bool collectingByMagnet = false;  // then it is collected in silence

 private:
  Ref<Shape> collider2d;
};

}  // namespace Varrow
