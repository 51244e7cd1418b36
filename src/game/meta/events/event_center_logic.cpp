/*
 * Creates both event objects in one post-load action and sets them up in another, which
 * dereferences them and so needs the first to have run. They sit in one static holder that the
 * accessors read. IsAnyEventActive copes with events that are not made yet, while
 * CanClaimAnyReward needs both to exist.
 */
#include "game/meta/events/event_center_logic.h"

#include <memory>

#include "game/framework/ext/task_ex.h"
#include "game/framework/runtime/loader.h"
#include "game/meta/events/rookie_login_logic.h"
#include "game/meta/events/server_launch_logic.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/profile/profile.h"

namespace Varrow::EventCenterLogic {
namespace {

struct Events {
  std::unique_ptr<RookieLoginLogic> rookieLogin;
  std::unique_ptr<ServerLaunchLogic> serverLaunch;
};

Events& All() {
  static Events events;
  return events;
}

Task<> Create() {
  All().rookieLogin = std::make_unique<RookieLoginLogic>();
  All().serverLaunch = std::make_unique<ServerLaunchLogic>();
  return Quorvel::TaskEx::Yield();
}

Task<> SetupAll() {
  All().rookieLogin->Setup();
  All().serverLaunch->Setup();
  return Quorvel::TaskEx::Yield();
}

}  // namespace

void OnInitialized() {
  Quorvel::Loader::AddPostloadAction(90, Create);
  Quorvel::Loader::AddPostloadAction(300, SetupAll);
  // Fills the mission and chest lists of a new profile. The event object must exist by the time
  // this is raised.
  Profile::OnFirstSession.Subscribe([] { All().serverLaunch->LoadFromBalanceKitToProfile(); });
}

RookieLoginLogic* RookieLogin() { return All().rookieLogin.get(); }
ServerLaunchLogic* ServerLaunch() { return All().serverLaunch.get(); }

bool IsAnyEventActive() {
  using FeatureUnlockLogic::IsFeatureUnlocked;
  // The time left is -1 once the window is over, so the test is for more than zero and not for a
  // nonzero value.
  if (IsFeatureUnlocked(GameFeature::ServerLaunch) && ServerLaunch() && ServerLaunch()->RemainSeconds() > 0)
    return true;
  return IsFeatureUnlocked(GameFeature::RookieLogin) && RookieLogin() && RookieLogin()->RemainSeconds() > 0;
}

bool CanClaimAnyReward() { return RookieLogin()->CanClaimAnyReward() || ServerLaunch()->CanClaimAnyReward(); }

}  // namespace Varrow::EventCenterLogic
