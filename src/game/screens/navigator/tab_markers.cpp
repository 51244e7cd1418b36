/*
 * Works out from the profile and the balance data whether a tab has something to collect or to
 * buy. Each function reads the current values afresh and changes nothing itself, so it can serve
 * as a badge condition.
 */
#include "game/screens/navigator/tab_markers.h"

#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/factory.h"
#include "game/data/loaders/upgrade_loader.h"
#include "game/profile/profile.h"

namespace Varrow::TabMarkers {
namespace {

constexpr int kTrialsPerChapter = 3;
constexpr int kUpgradesPerLevel = 3;

}  // namespace

bool AnyTrialRewardReady() {
  // Looks at chapters below the head one: with a head index of 2, chapters 0 and 1. The search
  // ends early at the first chapter without trials.
  for (int chapter = 0; chapter < Profile::HeadChapterIndex().value && Profile::Trial::HasTrials(chapter); ++chapter) {
    for (int trial = 0; trial < kTrialsPerChapter; ++trial) {
      if (Profile::Trial::GetTrailState(chapter, trial) == TrialLevelState::RewardReady) return true;
    }
  }
  return false;
}

bool CanBuyUpgrade() {
  const int next = Profile::HeadPlayerUpgradeIndex().value + 1;
  if (next >= std::ssize(BalanceKit::BalanceUtils::DefaultSettings().basicEvolves)) return false;
  // Each player level opens three upgrades, counted from 0: level 1 allows indices 0 to 2, level 2
  // up to 5.
  if (next >= Profile::PlayerLevel().value * kUpgradesPerLevel) return false;
  return Profile::Coins().value >= BalanceKit::BalanceUtils::Player::GetUpgradeCostValue(next).cost;
}

bool CanBuyEvolve() {
  Resource::Upgrade::IUpgradeLoader& loader = Factory::UpgradeLoader();
  const int head = Profile::HeadPlayerEvolveIndex().value;
  const int levelIndex = loader.GetEvolvePlayerLevelIndexByLevelIndex(head + 1);
  // Past the last evolution the loader answers for the last again.
  if (levelIndex == loader.GetEvolvePlayerLevelIndexByLevelIndex(head)) return false;
  const Shared<PlayerEvolveConfig> step = loader.GetPlayerEvolveConfig(levelIndex);
  // Levels count from 1 and the index from 0, so index 4 needs level 5. A null step ends the test
  // before its cost is read.
  return step && Profile::Evolution().value >= step->evolutionCost && Profile::PlayerLevel().value - 1 >= levelIndex;
}

}  // namespace Varrow::TabMarkers
