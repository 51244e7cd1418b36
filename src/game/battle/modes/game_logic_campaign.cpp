/*
 * Turns the end of a chapter battle into progress in the profile and rewards in `GameInfo`.
 * SetupLevel puts the reward for full progress in place before play starts. A win keeps it, a loss
 * swaps it for one worked out from the progress made, and PrepareRewards then adds what the player
 * picked up. ComputeResults runs these steps in that order and relies on `finishState` being set
 * already; a battle that was quit changes neither profile nor rewards here. ChapterIndex reads
 * `GameInfo::level.number`, so the level must have its number before the hooks that use it run.
 */
#include "game/battle/modes/game_logic_campaign.h"

#include "game/battle/modes/menu_calls.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/balance/battle_lookups.h"
#include "game/data/balance/gameplay_lookups.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/chapter_config.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/framework/ext/common_ex_lists.h"
#include "game/meta/rewards/reward_info.h"
#include "game/profile/profile.h"

namespace Varrow {
namespace {

namespace BalanceUtils = BalanceKit::BalanceUtils;

constexpr Vec3 kGoldChestOffset{0, 6, 0};  // from where the player starts

bool PlaysHeadChapter() { return GameInfo::level.number == Profile::HeadChapterIndex().value; }

// The comparison is strict: with a record of 300 seconds, surviving 300 leaves it alone and 301
// replaces it.
void RaiseRecordTime() {
  const int seconds = GameInfo::SurvivedSeconds();
  GameInfo::newRecord = seconds > Profile::HeadChapterRecordTime().value;
  if (GameInfo::newRecord) Profile::SetHeadChapterRecordTime(IntResult::Set(seconds));
}

void RecordLoss() {
  if (PlaysHeadChapter()) RaiseRecordTime();
  GameInfo::reward = BalanceUtils::Battle::GetCampaignReward(GameInfo::level.number, GameInfo::Progress());
}

void RecordWin() {
  const int head = Profile::HeadChapterIndex().value;
  // Chapters count from zero, so with a `maxChapter` of 10 the last one is 9.
  const bool headIsLast = head >= Config::MetaData().player.maxChapter - 1;
  // Decided before the selection moves on below, since after that it would no longer equal the old
  // head.
  GameInfo::newLevelMustUnlocked = !headIsLast && Profile::SelectionChapterIndex().value == head;
  if (!PlaysHeadChapter()) return;

  // The last chapter stays the head, so it can be won again: its record and its trials must outlast that.
  if (headIsLast) {
    if (!Profile::Trial::HasTrials(head)) Profile::Trial::UnlockTrialMode(head);
    RaiseRecordTime();
    return;
  }
  Profile::Trial::UnlockTrialMode(head);
  // The selection stays within the chapters that exist: with five of them, head 2 selects 3, and
  // head 4 would stay at 4.
  const int selection = Math::Clamp(head + 1, 0, static_cast<int>(Factory::Chapter().GetAll().size()) - 1);
  Profile::SetHeadChapterIndex(ShortResult::Set(static_cast<int16_t>(head + 1)));
  Profile::SetSelectionChapterIndex(ShortResult::Set(static_cast<int16_t>(selection)));
  // The stored time belongs to the head chapter, so the new head must not inherit the old one's
  // record.
  Profile::SetHeadChapterRecordTime(IntResult::Set(0));
}

void PrepareRewards() {
  const Info::PlayerStats& stats = GameInfo::Player().stats;
  Info::Reward& reward = *GameInfo::reward;
  reward.grabbedCoins = stats.grabbedCoin;
  reward.itemIds = stats.grabbedItemIds;
  RewardInfo::FillDeisngCard(reward, BalanceUtils::Items::GetRandomDesignCards(stats.grabbedDesignCard));
  // Parsed last, because the infos are built from the reward as it stands at this point.
  GameInfo::rewardInfos = RewardInfo::Parse(reward);
  GameInfo::rewardClaimed = false;
}

}  // namespace

int GameLogic_Campaign::LevelNumber() const { return Profile::SelectionChapterIndex().value; }

int GameLogic_Campaign::ChapterIndex() const { return GameInfo::level.number; }

void GameLogic_Campaign::SetupLevel() {
  const SupplyChoicePool& pool = Factory::Chapter().GetChapterConfig(ChapterIndex())->supplyPool;
  if (pool.enable) GameInfo::level.supplyChoicePool = Quorvel::CommonEx::RandomOne(pool.slots).supplies;
  GameInfo::reward = BalanceUtils::Battle::GetCampaignReward(ChapterIndex(), 1);
}

void GameLogic_Campaign::PlaceStartPickups() {
  if (!BalanceUtils::Gameplay::IsGoldChestActive(ChapterIndex())) return;
  GameInfo::level.goldChestModel = BalanceUtils::Gameplay::GetGoldChestValues(ChapterIndex());
  DropPickup(PickupType::GoldChest, GameInfo::Player().presenter->Position() + kGoldChestOffset);
}

void GameLogic_Campaign::DropBossRewards(Vec3 position) {
  // Dropped before the base call, which gives nothing once the level's time is up, so a boss
  // killed that late still leaves its card.
  DropPickup(PickupType::DesignCard, BossDropPosition(position));
  GameLogic_Level::DropBossRewards(position);
}

const Model::ReviveConfig& GameLogic_Campaign::ReviveRules() const { return Config::CampaignBattleConfig().revive; }

int GameLogic_Campaign::MaxRevives() const { return ReviveRules().reviveTimes + 1; }

std::string GameLogic_Campaign::AnalyticsLevel() const { return fmt::format("chapter_{}", GameInfo::level.number); }

void GameLogic_Campaign::ComputeResults() {
  if (GameInfo::finishState == GameFinishState::Win) {
    RecordWin();
  } else if (GameInfo::finishState == GameFinishState::Lose) {
    RecordLoss();
  } else {
    return;
  }
  Profile::SetBattleCount(IntResult::Set(Profile::BattleCount().value + 1));
  PrepareRewards();
}

void GameLogic_Campaign::OpenMenus() { MenuCalls::OpenMain(); }

}  // namespace Varrow
