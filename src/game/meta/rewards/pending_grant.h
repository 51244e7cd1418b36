#pragma once

#include <functional>
#include <memory>

namespace Varrow {

// A grant that the player is owed but gets later, such as when a popup closes. It runs once: when it is settled, or
// else when the game quits, before the last save. Dropping or replacing the handle leaves it owed, so the action
// captures by value.
//
//   pending = PendingGrant([rewards] { RewardInfo::ClaimAll(rewards, Place::reward, "patrol"); });
//   ... pending.Settle();
class PendingGrant {
 public:
  // A start-up hook, so that a grant which first arises during the quit is paid too.
  static void OnInitialize();

  PendingGrant() = default;  // owes nothing
  explicit PendingGrant(std::function<void()> grant);

  bool Owed() const { return !owed.expired(); }
  void Settle();
  void Cancel();

  // Oldest first, and those that they give rise to.
  static void SettleAll();

 private:
  std::weak_ptr<std::function<void()>> owed;
};

}  // namespace Varrow
