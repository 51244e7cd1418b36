#pragma once

#include "engine/assets/template.h"
#include "game/data/supplies/ability.h"

namespace Varrow {

class CollectableBase;
class CollectorPresenter;

// Draws the gems and pickups near the player in. Without it nothing can be picked up.
class Ability_Collector final : public Ability {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  void OnAttach() override;
  void OnDetach() override;
  void Tick(float deltaTime) override;
  void OnItemCollected(MessageData::CollectData& item) override;

  void ModifyRange(float multiplier);               // the share of the base range that is added
  void ManualCollect(Ref<CollectableBase> pickup);  // from however far

  Template<CollectorPresenter> presenterTemplate;
  float collectSpeed = 2;           // units a second
  float preCollectingDistance = 3;  // how far a pickup backs off before it comes
  float baseRange = 1;

 private:
  Ref<CollectorPresenter> presenter;
  float currentRange = 0;
};

}  // namespace Varrow
