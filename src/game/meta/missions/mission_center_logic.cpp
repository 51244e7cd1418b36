/*
 * Creates the four mission and reward trackers and ties them to start-up. OnInitialized queues
 * Create and SetupAll as postload actions and lets the first session fill the profile's lists. The
 * trackers sit in one static struct, and the accessors lend out raw pointers to them.
 */
#include "game/meta/missions/mission_center_logic.h"

#include <memory>

#include "game/framework/ext/task_ex.h"
#include "game/framework/runtime/loader.h"
#include "game/meta/missions/daily_reward_logic.h"
#include "game/meta/missions/mission_trackers.h"
#include "game/profile/profile.h"

namespace Varrow::MissionCenterLogic {
namespace {

struct Trackers {
  std::unique_ptr<DailiesMissionLogic> dailies;
  std::unique_ptr<WeekliesMissionLogic> weeklies;
  std::unique_ptr<AchievementLogic> achievements;
  std::unique_ptr<DailyRewardLogic> dailyReward;
};

Trackers& All() {
  // Built on the first call, so it does not depend on the order in which other globals are
  // initialised.
  static Trackers trackers;
  return trackers;
}

Task<> Create() {
  All().dailies = std::make_unique<DailiesMissionLogic>();
  All().weeklies = std::make_unique<WeekliesMissionLogic>();
  All().achievements = std::make_unique<AchievementLogic>();
  All().dailyReward = std::make_unique<DailyRewardLogic>();
  return Quorvel::TaskEx::Yield();
}

// Each tracker lists its events' handlers once, for the run.
Task<> SetupAll() {
  // Dereferences what Create made, so Create must have run first.
  All().dailies->Setup();
  All().weeklies->Setup();
  All().dailyReward->Setup();
  All().achievements->Setup();
  return Quorvel::TaskEx::Yield();
}

}  // namespace

void OnInitialized() {
  Quorvel::Loader::AddPostloadAction(90, Create);
  Quorvel::Loader::AddPostloadAction(300, SetupAll);
  // The handler uses the trackers unchecked too, so the event must not be raised before Create. It
  // replaces the lists with fresh ones.
  Profile::OnFirstSession.Subscribe([] {
    All().dailies->LoadFromBalanceKitToProfile();
    All().weeklies->LoadFromBalanceKitToProfile();
    All().achievements->LoadFromBalanceKitToProfile();
    All().dailyReward->LoadFromBalanceKitToProfile();
  });
}

DailiesMissionLogic* Dailies() { return All().dailies.get(); }
WeekliesMissionLogic* Weeklies() { return All().weeklies.get(); }
AchievementLogic* Achievements() { return All().achievements.get(); }
DailyRewardLogic* DailyReward() { return All().dailyReward.get(); }

bool CanClaimAnyReward() {
  // Needs the trackers to exist, unlike the accessors, which may return null.
  return Dailies()->CanClaimAnyReward() || Weeklies()->CanClaimAnyReward() || Achievements()->CanClaimAnyReward();
}

}  // namespace Varrow::MissionCenterLogic
