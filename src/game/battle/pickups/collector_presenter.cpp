/*
 * Flies pickups to the player and collects them on arrival. Contacts, magnets and direct calls all
 * end in Launch, which starts the flight and lists it; Tick then follows the player and advances
 * both lists. Setup must come first, as it gives the owner that the rest relies on.
 */
#include "game/battle/pickups/collector_presenter.h"

#include "game/battle/pickups/ability_collector.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/info/game_info.h"
#include "game/framework/ext/common_ex_lists.h"

namespace Varrow {

void CollectorPresenter::Describe(Fields& fields) { fields("collectorCollider", collectorCollider).Required(); }

Ref<CollectorPresenter> CollectorPresenter::Setup(Ability_Collector& collector) {
  owner = &collector;
  SetPosition(owner->Player().Position());
  return this;
}

void CollectorPresenter::Tick(float deltaTime) {
  // Moved first, because Advance takes this position as the target.
  SetPosition(owner->Player().Position());
  Advance(collectingDiamonds, deltaTime);
  Advance(collectingItems, deltaTime);
}

// What arrives may add to either list, refill the gems' or end the battle, so it leaves its list before it takes
// effect.
void CollectorPresenter::Advance(Flights& flights, float deltaTime) {
  const Vec3 target = Position();
  // `owner` is tested again each turn, since collecting a pickup may end the battle.
  for (size_t i = flights.size(); i-- > 0 && owner;) {
    // The last pickup's effect may have shortened the list below this index.
    if (i >= flights.size()) continue;
    const Ref<CollectableBase> pickup = flights[i];
    // A pickup that no longer exists falls through and is dropped without being collected.
    if (pickup && !pickup->Lerp(target, deltaTime)) continue;
    // The last entry fills the gap. Going backwards, it has normally had its turn: with 5 flights
    // and i at 2, entry 4 moves to 2 and the walk goes on at 1.
    flights[i] = flights.back();
    flights.pop_back();
    if (pickup) pickup->OnCollected(owner->Owner());
  }
}

void CollectorPresenter::OnTriggerEnter(Shape& other) {
  const Ref<CollectableBase> pickup = other.Get<CollectableBase>();
  if (!pickup || !owner) return;
  Flights& flights = pickup->Cast<Diamond>() ? collectingDiamonds : collectingItems;
  // A second contact must not restart a flight or list it twice.
  if (!Quorvel::CommonEx::Contains(flights, pickup)) Launch(pickup, flights);
}

void CollectorPresenter::CollectDiamond(Ref<Diamond> gem) { Launch(gem, collectingDiamonds); }

void CollectorPresenter::CollectItem(Ref<CollectableBase> pickup) { Launch(pickup, collectingItems); }

void CollectorPresenter::CollectMagnet() {
  // Emptied first, so that gems already in flight start again from where they are and are listed
  // once.
  collectingDiamonds.clear();
  for (const Ref<Diamond>& gem : GameInfo::diamonds) {
    if (!gem) continue;
    gem->collectingByMagnet = true;
    CollectDiamond(gem);
  }
}

// Doesn't look for repeats; that is up to the caller. The player's position here only sets the
// back-off and the timing, as Advance passes the current target each frame.
void CollectorPresenter::Launch(Ref<CollectableBase> pickup, Flights& flights) {
  pickup->StartCollecting(owner->Player().Position(), owner->collectSpeed, owner->preCollectingDistance);
  flights.push_back(pickup);
}

}  // namespace Varrow
