/*
 * Starts each boss group when the survive timer passes its start time, and ends it when its last
 * boss is gone. Tick looks for a due group, StartGroup pauses the timer, raises the fence and
 * places the bosses, and their OnDestroy events lead through RemoveBoss to EndGroup, which lets
 * the timer run again. The state lives in `GameInfo::boss`, where other systems read it; only the
 * running group's model is kept here.
 */
#include "game/battle/systems/boss_system.h"

#include <algorithm>
#include <utility>

#include "game/battle/arena/fence.h"
#include "game/battle/arena/playground.h"
#include "game/battle/arena/spawn_points.h"
#include "game/battle/entities/boss_presenter_base.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"

namespace Varrow {
namespace {

using BalanceKit::BossGroupBalanceModel;

constexpr float kCheckInterval = 1;  // seconds
constexpr int kWinDelay = 1;         // seconds past the level's duration

// The point `offset` away from the middle of a fight that begins now. A closed arena keeps to its own middle.
Vec3 FightPoint(Vec3 offset) {
  switch (GameInfo::level.environmentType) {
    case EnvironmentType::Open:
      return PlayerPosition() + offset;
    case EnvironmentType::Vertical:
      // A vertical arena follows the player's height only; x stays in the middle.
      return Vec3(0, PlayerPosition().y, 0) + offset;
    default:
      return Vec3(0);
  }
}

bool NextGroupIsDue() {
  const BossGroupBalanceModel* next = GameInfo::boss.CurrentBossGroup();
  // No group is due once the list has run out.
  return next && GameInfo::surviveTimer > static_cast<float>(next->startTime);
}

void RemoveFence() {
  if (const Ref<Fence> fence = std::exchange(GameInfo::boss.fence, nullptr)) fence->GetNode()->Destroy();
}

void RaiseFence(int id) {
  const Model::BossConfig& config = Config::Gameplay().boss;
  const Ref<Fence> fence = Factory::Environments::CreateFence(id, Playground::Root());
  fence->SetPosition(FightPoint(config.fenceOffset));
  fence->Setup(config.fenceAtk);
  GameInfo::boss.fence = fence;
}

}  // namespace

BossSystem::BossSystem() {
  // A new battle starts at the first group, so there is nothing to skip.
  if (!GameInfo::loadFromProfile) return;
  while (NextGroupIsDue()) ++GameInfo::boss.bossGroupHeadIndex;
}

void BossSystem::Tick(float deltaTime) {
  updateTimer += deltaTime;
  // The frame that would bring the timer to the level's end checks at once, whatever the interval.
  // With a duration of 300, a group due at 300 still starts before the timer gets to 301.
  const bool lastFrame = GameInfo::surviveTimer + deltaTime >= static_cast<float>(GameInfo::level.duration + kWinDelay);
  if (updateTimer <= kCheckInterval && !lastFrame) return;
  updateTimer = 0;
  if (GameInfo::boss.active || !NextGroupIsDue()) return;
  StartGroup(*GameInfo::boss.CurrentBossGroup());
  // Moved on only after StartGroup, whose listeners rely on the index still being this group's.
  ++GameInfo::boss.bossGroupHeadIndex;
  if (GameInfo::boss.currentBosses.empty()) EndGroup();  // or the timer would stand still for good
}

// Taken by value: a listener that calls InsertNewBoss may make the vector reallocate, and a
// reference into it would dangle.
void BossSystem::StartGroup(BossGroupBalanceModel group) {
  currentBossGroupModel = group;
  GameInfo::surviveTimeIsPaused = true;
  GameInfo::boss.active = true;
  GameInfo::boss.battleCenterPosition = FightPoint(Vec3(0));
  RemoveFence();
  // An id of 0 or less means a fight without a fence.
  if (group.fenceID > 0) RaiseFence(group.fenceID);
  PlaceBosses(group.bosses);
  OnBossGroupStart.Raise(group);
}

void BossSystem::PlaceBosses(const std::vector<BalanceKit::BossBalanceModel>& rows) {
  const Model::BossConfig& config = Config::Gameplay().boss;
  // Half the row's length. Three bosses 4 units apart give 4: an open row has them at -4, 0 and 4
  // from its centre, a closed one at 4, 8 and 12.
  const float half = config.bossesSpace * (static_cast<float>(rows.size()) - 1) * 0.5f;
  // In a closed arena the row is not centred: it begins right of the middle, and runs on to the right.
  const bool closed = GameInfo::level.environmentType == EnvironmentType::Close;
  Vec3 position = closed ? Vec3(half, 0, 0) : FightPoint(config.centerOffset - Vec3(half, 0, 0));
  for (const BalanceKit::BossBalanceModel& row : rows) {
    const Ref<BossPresenterBase> boss = Factory::Enemies::CreateBoss(row.bossID, Playground::Root());
    boss->SetPosition(position);
    boss->Setup(row);
    boss->OnDestroy.Subscribe(this, [this](BossPresenterBase& gone) { RemoveBoss(gone); });
    // Death is only passed on. The boss stays listed, and the group active, until its OnDestroy.
    boss->OnDie.Subscribe(this, [this](BossPresenterBase& dying) { OnBossDie.Raise(dying); });
    GameInfo::boss.currentBosses.push_back(boss);
    position.x += config.bossesSpace;
  }
}

void BossSystem::RemoveBoss(BossPresenterBase& boss) {
  // A boss no longer listed has been dealt with, so it neither is destroyed twice nor ends the
  // group again.
  if (std::erase(GameInfo::boss.currentBosses, &boss) == 0) return;
  boss.GetNode()->Destroy();
  if (GameInfo::boss.currentBosses.empty()) EndGroup();
}

void BossSystem::EndGroup() {
  GameInfo::boss.active = false;
  GameInfo::surviveTimeIsPaused = false;
  RemoveFence();
  // `value()` throws if no group is running. The member is emptied before the listeners are
  // called.
  OnBossGroupEnd.Raise(std::exchange(currentBossGroupModel, std::nullopt).value());
}

void BossSystem::DestroySystem() {
  GameInfo::boss.bossGroupHeadIndex = 0;
  GameInfo::boss.active = false;
  // The list is emptied first, so a RemoveBoss called during the loop finds nothing and cannot end
  // the group.
  for (const Ref<BossPresenterBase>& boss : std::exchange(GameInfo::boss.currentBosses, {})) {
    if (boss) boss->GetNode()->Destroy();
  }
  RemoveFence();
}

bool BossSystem::PrepareNextBoss() {
  const std::vector<BossGroupBalanceModel>& groups = GameInfo::boss.bossGroups;
  // The index is raised to at least 0 before the cast, as a negative one would become a huge
  // size_t.
  for (size_t group = static_cast<size_t>(std::max(GameInfo::boss.bossGroupHeadIndex, 0)); group < groups.size();
       ++group) {
    for (const BalanceKit::BossBalanceModel& row : groups[group].bosses) {
      // The id is noted before the read, so a boss that appears in several groups is read once,
      // and one whose read throws is not tried again.
      if (!preparedIds.insert(row.bossID).second) continue;
      prepared.push_back(Factory::EnemyLoader().LoadBossFromFile(row.bossID));
      return true;
    }
  }
  return false;
}

void BossSystem::InsertNewBoss(const BossGroupBalanceModel& group) { GameInfo::boss.bossGroups.push_back(group); }

const std::vector<BossGroupBalanceModel>& BossSystem::BossGroups() const { return GameInfo::boss.bossGroups; }

}  // namespace Varrow
