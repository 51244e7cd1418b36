/*
 * Turns collected things into experience, healing, notices to abilities and entries in the stats.
 * Experience runs in a loop: gems add points, enough points open a supply choice, and closing that
 * choice checks the points again until they fall short of the target.
 */
#include <algorithm>

#include "game/battle/modes/game_logic.h"
#include "game/battle/pickups/ability_collector.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/balance/gameplay_lookups.h"

namespace Varrow {

void PlayerLogic::CollectDiamond(float points) {
  stats.currentSkillPoint += stats.skillPointGainFactor * points;
  // During a level-up points only add up, so a second choice is not opened on top of the first.
  // The check after the choice counts them.
  if (!stats.isSkillLevelUping) CheckSkillLevel();
}

void PlayerLogic::CheckSkillLevel() {
  // The flag stays up from one level-up to the next and drops only when the points no longer
  // suffice.
  stats.isSkillLevelUping = stats.currentSkillPoint >= stats.targetSkillPoint;
  if (!stats.isSkillLevelUping) return;
  GameInfo::logic->PlayerSkillLevelUp(owner);
  ChoiceSupply(0);
}

void PlayerLogic::SkillLevelUp() {
  ++stats.skillLevel;
  // The old target is paid before the new one replaces it: 15 points against a target of 10 carry
  // 5 over.
  stats.currentSkillPoint = std::max(0.0f, stats.currentSkillPoint - stats.targetSkillPoint);
  UpdateTargetSkillPoint();
  ForEachAbility([](Ability& ability) { ability.OnLevelUp(); });
}

void PlayerLogic::UpdateTargetSkillPoint() {
  stats.targetSkillPoint = BalanceKit::BalanceUtils::Gameplay::RequiredSkillPointForNextSkill(stats.skillLevel);
}

void PlayerLogic::ChoiceSupply(float delay) {
  owner.presenter->DelayCall(delay, [player = Ref(&owner)] {
    // Points that are left over start the next level-up before the battle goes on.
    GameInfo::logic->OpenSupplyChoice(*player, [player] { player->logic->CheckSkillLevel(); });
  });
}

void PlayerLogic::CollectFood(float healValue) {
  // Heals first, so the abilities that hear of the food see the new health.
  Heal(healValue);
  auto food = MessageData::CollectData::Setup(CollectableItemType::Food, healValue);
  ForEachAbility([&](Ability& ability) { ability.OnItemCollected(food); });
}

void PlayerLogic::CollectMagnet() {
  auto magnet = MessageData::CollectData::Setup(CollectableItemType::Magnet, 0);
  ForEachAbility([&](Ability& ability) { ability.OnItemCollected(magnet); });
}

void PlayerLogic::CollectItem(int itemId) { stats.grabbedItemIds.push_back(itemId); }

void PlayerLogic::CollectDesign(int count) { stats.grabbedDesignCard += count; }

void PlayerLogic::ManualCollectItem(Ref<CollectableBase> pickup) {
  // Without a collector ability the pickup stays where it is.
  if (const auto collector = GetAbility<Ability_Collector>()) collector->ManualCollect(pickup);
}

}  // namespace Varrow
