/*
 * Answers what a battle needs from the chapter and trial tables: ground, duration, enemies,
 * cameras and rewards. Most lookups take a mode and a level, let `FindLevel` choose the table and
 * `FindRow` check the index, then turn a null row into a neutral answer. The campaign-only lookups
 * index the chapter table directly and throw on a bad index instead.
 */
#include "game/data/balance/battle_lookups.h"

#include "engine/core/log.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/info/reward.h"

namespace BalanceKit::BalanceUtils::Battle {
namespace {

using Varrow::GameMode;

// Takes 64 bits so that a trial index computed from a large chapter index arrives unwrapped and
// fails the range check, rather than landing on some other row.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int64_t level) {
  if (level >= 0 && level < std::ssize(rows)) return &rows[level];
  Log::Error("No Config Environment id for this level ");
  return nullptr;
}

const LevelBalanceModel* FindLevel(GameMode mode, int level) {
  if (mode == GameMode::Campaign) return FindRow(DefaultSettings().chapterLevels, level);
  if (mode == GameMode::Trial) return FindRow(DefaultSettings().trailLevels, level);
  // Other modes have no table, so they give null without the log entry that a bad index causes.
  return nullptr;
}

}  // namespace

IntResult RequiredEnergyToPlayCampaign() {
  return IntResult::Set(DefaultSettings().gameplayBalance.requireEnergyToPlayCampign);
}

int GetEnvironment(GameMode mode, int level) {
  // Only the ground lookup maps a test battle to the campaign table. Doing so inside `FindLevel`
  // would also give test battles a duration, bosses and waves.
  const LevelBalanceModel* row = FindLevel(mode == GameMode::Test ? GameMode::Campaign : mode, level);
  return row ? row->environmentPrefabID : -1;
}

int GetDuration(GameMode mode, int level) {
  const LevelBalanceModel* row = FindLevel(mode, level);
  return row ? row->duration : 0;
}

bool IsDark(GameMode mode, int level) {
  if (mode != GameMode::Trial) return false;
  // Searches the trial table itself because `FindLevel` returns the common base row, and the flag
  // is read from the trial row.
  const TrailLevelBalanceModel* row = FindRow(DefaultSettings().trailLevels, level);
  return row && row->isDark;
}

std::vector<BossGroupBalanceModel> GetBosses(GameMode mode, int level) {
  const LevelBalanceModel* row = FindLevel(mode, level);
  return row ? row->bossGroups : std::vector<BossGroupBalanceModel>();
}

std::vector<Shared<WaveBalanceModel>> GetWaves(GameMode mode, int level) {
  std::vector<Shared<WaveBalanceModel>> waves;
  if (const LevelBalanceModel* row = FindLevel(mode, level)) {
    // Each wave is copied into an object of its own, so changes made during a battle don't reach
    // the loaded table.
    for (const WaveBalanceModel& wave : row->waves) waves.push_back(MakeShared<WaveBalanceModel>(wave));
  }
  return waves;
}

const std::vector<ZoomCameraModel>& GetZoomCameraConfig(int chapterIndex) {
  return DefaultSettings().chapterLevels.at(chapterIndex).zoomCameras;
}

Shared<Info::Reward> GetCampaignReward(int chapterIndex, float progress) {
  const ChapterLevelBalanceModel& row = DefaultSettings().chapterLevels.at(chapterIndex);
  // The division is on integers and drops the remainder: at progress 0.99 a reward of 25 coins
  // pays 12, and at 1 it pays 25.
  const int divisor = progress < 1 ? 2 : 1;
  auto reward = MakeShared<Info::Reward>();
  reward->coins = row.chapterRewardCoin / divisor;
  reward->playerXp = row.chapterRewardXP / divisor;
  return reward;
}

Shared<Info::Reward> GetTrialCompleteReward(int chapterIndex, int trialIndex) {
  // Trials lie chapter after chapter in one list, so with three per chapter, chapter 2 and trial 1
  // give row 7. Widening comes before the multiplication, which could overflow an int.
  const int64_t level = int64_t{chapterIndex} * Varrow::kTrialsPerChapter + trialIndex;
  const TrailLevelBalanceModel* row = FindRow(DefaultSettings().trailLevels, level);
  if (!row) return nullptr;
  auto reward = MakeShared<Info::Reward>();
  reward->gems = row->chapterRewardGem;
  reward->evolution = row->chapterRewardEvolveMaterial;
  return reward;
}

}  // namespace BalanceKit::BalanceUtils::Battle
