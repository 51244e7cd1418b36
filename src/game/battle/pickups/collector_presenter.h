#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "game/framework/states/base.h"

namespace Varrow {

class Ability_Collector;
class CollectableBase;
class Diamond;

// The collector's reach around the player, and the flights of what it has caught.
class CollectorPresenter final : public Quorvel::Base, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  Ref<CollectorPresenter> Setup(Ability_Collector& collector);
  void SetRadius(float radius) { collectorCollider->SetRadius(radius); }
  void Tick(float deltaTime);

  void CollectDiamond(Ref<Diamond> gem);
  void CollectItem(Ref<CollectableBase> pickup);
  void CollectMagnet();  // every gem of the battle

 private:
  using Flights = std::vector<Ref<CollectableBase>>;

  void OnTriggerEnter(Shape& other) override;

  void Launch(Ref<CollectableBase> pickup, Flights& flights);
  void Advance(Flights& flights, float deltaTime);

  Ref<CircleShape> collectorCollider;

  Ref<Ability_Collector> owner;
  Flights collectingDiamonds;
  Flights collectingItems;
};

}  // namespace Varrow
