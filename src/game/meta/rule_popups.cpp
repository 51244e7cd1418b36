/*
 * Keeps one set of function pointers that screens fill in through the Install functions, and
 * forwards each request for a popup to them. OpenReward and OpenUnlock test their pointer first;
 * when it is null they log, drop the request and never run `closed`.
 */
#include "game/meta/rule_popups.h"

#include <utility>

#include "engine/core/log.h"

namespace Varrow::RulePopups {
namespace {

struct Openers {
  RewardOpener reward = nullptr;
  UnlockOpener unlock = nullptr;
  UnlockShown unlockShown = nullptr;
};

Openers& Installed() {
  static Openers openers;
  return openers;
}

bool Missing(bool installed, const char* popup) {
  if (installed) return false;
  Log::Error("The {0} popup was asked for before its screen installed it", popup);
  return true;
}

}  // namespace

void InstallReward(RewardOpener opener) { Installed().reward = opener; }

void InstallUnlock(UnlockOpener opener, UnlockShown shown) {
  Installed().unlock = opener;
  Installed().unlockShown = shown;
}

bool OpenReward(std::function<void()> closed, RewardList rewards, RewardInfo::Place place, const std::string& item) {
  if (Missing(Installed().reward != nullptr, "reward")) return false;
  return Installed().reward(std::move(closed), std::move(rewards), place, item);
}

void OpenUnlock(GameFeature feature, std::function<void()> closed) {
  if (Missing(Installed().unlock != nullptr, "feature unlock")) return;
  Installed().unlock(feature, std::move(closed));
}

// Before the screen installs its check this answers false and logs nothing, so it can be polled at
// any time.
bool UnlockShowing() { return Installed().unlockShown && Installed().unlockShown(); }

}  // namespace Varrow::RulePopups
