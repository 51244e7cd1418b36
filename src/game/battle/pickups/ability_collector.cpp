/*
 * Gives its owner a collecting range and leaves the moving of pickups to a presenter cloned for
 * it. OnAttach makes that presenter, so it must run before Tick, ModifyRange or ManualCollect,
 * which all pass their work on to it.
 */
#include "game/battle/pickups/ability_collector.h"

#include "engine/core/format.h"
#include "game/battle/arena/playground.h"
#include "game/battle/entities/message_data.h"
#include "game/battle/pickups/collector_presenter.h"

namespace Varrow {

void Ability_Collector::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("collectSpeed", collectSpeed).Positive();
  fields("preCollectingDistance", preCollectingDistance).AtLeast(0);
  fields("baseRange", baseRange).Positive();
}

std::string Ability_Collector::ToString() const {
  return Format("{0}: collect speed: {1}, baseRange: {2}, currRange: {3}", Ability::ToString(), collectSpeed, baseRange,
                currentRange);
}

void Ability_Collector::OnAttach() {
  presenter = ::Clone(presenterTemplate, Playground::Root())->Setup(*this);
  // Sets the radius to the base range; it needs the presenter made on the line above.
  ModifyRange(0);
}

void Ability_Collector::OnDetach() {
  if (presenter) presenter->DestroyGameObject();
}

void Ability_Collector::Tick(float deltaTime) { presenter->Tick(deltaTime); }

void Ability_Collector::OnItemCollected(MessageData::CollectData& item) {
  if (item.type == CollectableItemType::Magnet && presenter) presenter->CollectMagnet();
}

void Ability_Collector::ModifyRange(float multiplier) {
  // Reckoned from the base, so calls don't add up: a base of 2 with 0.5 gives 3, and a second call
  // with 0.5 gives 3 again.
  currentRange = baseRange + baseRange * multiplier;
  presenter->SetRadius(currentRange);
}

void Ability_Collector::ManualCollect(Ref<CollectableBase> pickup) { presenter->CollectItem(pickup); }

}  // namespace Varrow
