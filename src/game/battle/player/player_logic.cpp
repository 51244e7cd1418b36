/*
 * Carries a player through a battle, from the first abilities to the detaching of the last. The
 * start attaches what the mode, a saved battle, the items and the evolution give, then works out
 * the stats, and only then tells the abilities that they are ready. Results go into the owner's
 * stats, which the combat, pickup and supply methods of the same class read and change.
 */
#include "game/battle/player/player_logic.h"

#include "game/battle/player/player_presenter.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"
#include "game/profile/inventory/item.h"
#include "game/profile/profile.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils;

const Model::Battle& ModeConfig() {
  return GameInfo::mode == GameMode::Trial ? Config::TrialBattleConfig() : Config::CampaignBattleConfig();
}

float SumOf(const std::vector<Shared<Item>>& items, ItemValueType type) {
  float sum = 0;
  for (const Shared<Item>& item : items) {
    if (item->Config()->ValueType() == type) sum += item->Value().value;
  }
  return sum;
}

}  // namespace

// Keeps references to the owner and its stats, so the owner must outlive this logic.
PlayerLogic::PlayerLogic(Info::PlayerInfo& owner) : owner(owner), stats(owner.stats) {}

void PlayerLogic::GameStarted() {
  for (const Shared<Ability>& ability : ModeConfig().defaultPlayersAbilities) AddAbility(ability);
  if (GameInfo::loadFromProfile) RestoreUnfinishedBattle();
  // Follows the restoring, because AddItem must see which supplies the saved battle already holds
  // so as not to raise them a level.
  for (const Shared<Item>& item : owner.model.items) AddItem(item);
  // An item may have brought a supply by now, and then the mode's default ones are not given.
  if (stats.supplies.empty()) AddDefaultSupply();
  AddEvolutionAbility();

  ComputeStats();
  // AddAbility holds this call back until the stats are computed, so the abilities attached above
  // get it here. The two walks are separate so that one ability's game start comes after the
  // readiness of the others.
  ForEachAbility([](Ability& ability) { ability.OnReady(); });
  ForEachAbility([](Ability& ability) { ability.OnGameStart(); });
}

void PlayerLogic::RestoreUnfinishedBattle() {
  const BattleInfoProfileModel& saved = Profile::UnfinishedBattle();
  auto& supplies = Factory::Supplies();
  for (const int16_t code : saved.playerSupplies) {
    const int id = SupplyCode::Id(code);
    // Only the saved level's upgrade is attached: a code for level 3 adds that one, without levels
    // 1 and 2.
    AddSupply(supplies.GetDefinitionConfig(id), supplies.GetUpgradeConfig(id, SupplyCode::Level(code)));
  }
  stats.skillLevel = saved.playerSkillLevel;
  stats.currentSkillPoint = saved.currentSkillPoint;
  stats.grabbedCoin = saved.grabbedCoin;
  stats.bossKillCount = saved.bossKillCount;
  stats.miniBossKillCount = saved.miniBossKillCount;
  stats.enemyKillCount = saved.enemyKillCount;
}

void PlayerLogic::AddDefaultSupply() {
  for (const Shared<SupplyDefinition>& definition : ModeConfig().defaultPlayersSupplies) LearnNextLevel(definition);
}

void PlayerLogic::AddEvolutionAbility() {
  for (const Shared<Ability>& ability : Balance::Player::GetEvolveAbility(Profile::HeadPlayerEvolveIndex().value)) {
    AddAbility(ability);
  }
}

void PlayerLogic::ComputeStats() {
  const Balance::Player::UpgradeValues upgrades =
      Balance::Player::GetUpgradeValues(Profile::HeadPlayerUpgradeIndex().value);
  stats.upgradeHealth = upgrades.health;
  stats.upgradeAttack = upgrades.attack;
  stats.upgradeArmor = upgrades.armor;
  stats.foodUpgradeValue = upgrades.foodHeal;

  const int id = owner.model.id;
  const int level = owner.model.level;
  if (!character) character = Factory::CharacterLoader().LoadCharacterConfig(id);
  auto computed = MessageData::ComputeStats::Setup(
      Balance::Character::GetHealth(id, level, *character) + upgrades.health + SumOf(items, ItemValueType::Health),
      Balance::Character::GetAttack(id, level, *character) + upgrades.attack + SumOf(items, ItemValueType::Attack),
      Balance::Character::GetSpeed(id, level, *character),
      Balance::Character::GetArmor(id, level, *character) + upgrades.armor);
  // Abilities adjust the values and factors before anything is stored, so their order of
  // attachment can matter.
  ForEachAbility([&](Ability& ability) { ability.ComputeStats(computed); });

  // Sums come before factors: 100 health with 20 from upgrades and 30 from items at a factor of
  // 1.1 gives 165. Current values are set too, so another call refills health and drops changes
  // such as SpeedUp's.
  stats.baseHealth = stats.currentHealth = stats.maxHealth = computed.health * computed.healthFactor;
  stats.baseAttack = stats.currentAttack = computed.attack * computed.attackFactor;
  stats.baseArmor = stats.currentArmor = computed.armor * computed.armorFactor;
  stats.baseSpeed = stats.currentSpeed = computed.speed * computed.speedFactor;
  statsComputed = true;

  // A restored battle keeps its saved level. Either way the level must stand before the target is
  // derived from it.
  if (!GameInfo::loadFromProfile) stats.skillLevel = 1;
  UpdateTargetSkillPoint();
}

void PlayerLogic::Tick(float deltaTime) {
  ForEachAbility([&](Ability& ability) { ability.Tick(deltaTime); });
  TickInvisibility(deltaTime);
}

// Goes from the last attached to the first and asks for the size anew each round, as a detaching
// ability may remove others.
void PlayerLogic::GameFinished() {
  while (!abilities.empty()) DetachAbility(abilities.size() - 1);
}

void PlayerLogic::Destroy() {
  if (owner.presenter) owner.presenter->DestroyGameObject();
}

}  // namespace Varrow
