#pragma once

#include <functional>
#include <string>

#include "game/data/game_feature.h"
#include "game/meta/rewards/reward_info.h"

// The popups that the rules open. Their screens sit above the rules, so each installs its opener at start-up; a
// popup asked for before that is logged as an error and does not open.
namespace Varrow::RulePopups {

// Shows `rewards` and grants them once, however it closes, to `place` and `item` in the analytics; `closed` runs
// when the player closes it. False when the popup did not open.
using RewardOpener = bool (*)(std::function<void()> closed, RewardList rewards, RewardInfo::Place place,
                              const std::string& item);
// Tells of a feature just unlocked; `closed` runs just before it closes.
using UnlockOpener = void (*)(GameFeature feature, std::function<void()> closed);
using UnlockShown = bool (*)();  // one such popup is open

void InstallReward(RewardOpener opener);
void InstallUnlock(UnlockOpener opener, UnlockShown shown);

bool OpenReward(std::function<void()> closed, RewardList rewards, RewardInfo::Place place, const std::string& item);
void OpenUnlock(GameFeature feature, std::function<void()> closed);
bool UnlockShowing();

}  // namespace Varrow::RulePopups
