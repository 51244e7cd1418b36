/*
 * Changes the counts of the player's record and tells the rest of the game about it. Each resource
 * is one constant row that names its counter, its analytics currency and its own events, and the
 * public functions only pass their arguments to a row. A change goes into the record first, then
 * to analytics, then to the handlers. Experience shares the check for spending but goes neither to
 * analytics nor to Resources::OnChanged; earning it leads on to the level-up check.
 */
#include "game/profile/profile_resources.h"

#include "game/data/app_events.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/config/config.h"
#include "game/profile/profile.h"
#include "game/services/logic/analytics.h"

namespace Profile {
namespace {

namespace Events = Varrow::App::Events;
using Varrow::Database;
using Zyl::Analytics::Place;
using Zyl::Analytics::ResourceCurrency;

// Refuses a negative amount because subtracting it would add to the counter. With 5 left, 7 is
// refused and the 5 stay; 5 leaves 0.
bool Take(Varrow::SecureInt& counter, int amount) {
  if (amount < 0 || counter < amount) return false;
  counter -= amount;
  return true;
}

// The counter is a pointer to a member, not an address, so the rows can be constants and each call
// finds the count through Data().
struct Currency {
  void Earn(int amount, Place place, std::string_view itemId) const {
    if (amount <= 0) return;
    // Before the events, so that their handlers read the new count.
    Data().*counter += amount;
    Zyl::Analytics::Resource::Source(place, itemId, name, static_cast<float>(amount));
    if (onEarned) onEarned->RaiseGuarded(amount);
    Resources::OnChanged.RaiseGuarded();
  }

  BoolResult Spend(int amount, Place place, std::string_view itemId) const {
    // A price of 0 passes, so it is still reported and still raises the events.
    if (!Take(Data().*counter, amount)) return BoolResult::Set(false);
    Zyl::Analytics::Resource::Sink(place, itemId, name, static_cast<float>(amount));
    if (onSpent) onSpent->RaiseGuarded(amount);
    Resources::OnChanged.RaiseGuarded();
    return BoolResult::Set(true);
  }

  Varrow::SecureInt Database::*counter;
  ResourceCurrency name;
  const Event<int>* onEarned = nullptr;
  const Event<int>* onSpent = nullptr;
};

constexpr Currency kGems{&Database::gems, ResourceCurrency::gem, &Events::OnGemEarned, &Events::OnGemSpent};
// Without an event for spending: that change shows only through OnChanged, as do both directions
// for the rows below.
constexpr Currency kCoins{&Database::coins, ResourceCurrency::coin, &Events::OnCoinEarned};
constexpr Currency kEnergy{&Database::energy, ResourceCurrency::energy};
constexpr Currency kEvolution{&Database::evolution, ResourceCurrency::evolution};
constexpr Currency kSilverKeys{&Database::silverKey, ResourceCurrency::silverKey};
constexpr Currency kGoldKeys{&Database::goldKey, ResourceCurrency::goldKey};
constexpr Currency kReviveTokens{&Database::reviveToken, ResourceCurrency::reviveToken};

}  // namespace

namespace Resources {

void EarnGems(int amount, Place place, std::string_view itemId) { kGems.Earn(amount, place, itemId); }
void EarnCoins(int amount, Place place, std::string_view itemId) { kCoins.Earn(amount, place, itemId); }
void EarnEnergy(int amount, Place place, std::string_view itemId) { kEnergy.Earn(amount, place, itemId); }
void EarnEvolution(int amount, Place place, std::string_view itemId) { kEvolution.Earn(amount, place, itemId); }
void EarnSilverKey(int amount, Place place, std::string_view itemId) { kSilverKeys.Earn(amount, place, itemId); }
void EarnGoldKey(int amount, Place place, std::string_view itemId) { kGoldKeys.Earn(amount, place, itemId); }
void EarnReviveToken(int amount, Place place, std::string_view itemId) { kReviveTokens.Earn(amount, place, itemId); }

BoolResult SpendGems(int amount, Place place, std::string_view itemId) { return kGems.Spend(amount, place, itemId); }
BoolResult SpendCoins(int amount, Place place, std::string_view itemId) { return kCoins.Spend(amount, place, itemId); }
BoolResult SpendEnergy(int amount, Place place, std::string_view itemId) {
  return kEnergy.Spend(amount, place, itemId);
}
BoolResult SpendEvolution(int amount, Place place, std::string_view itemId) {
  return kEvolution.Spend(amount, place, itemId);
}
BoolResult SpendSilverKey(int amount, Place place, std::string_view itemId) {
  return kSilverKeys.Spend(amount, place, itemId);
}
BoolResult SpendGoldKey(int amount, Place place, std::string_view itemId) {
  return kGoldKeys.Spend(amount, place, itemId);
}
BoolResult SpendReviveToken(int amount, Place place, std::string_view itemId) {
  return kReviveTokens.Spend(amount, place, itemId);
}

}  // namespace Resources

namespace Player {

namespace Balance = BalanceKit::BalanceUtils::Player;

void EarnExp(int amount) {
  if (amount <= 0) return;
  Data().playerExp += amount;
  CheckLevelUp();
}

BoolResult SpendExp(int amount) { return BoolResult::Set(Take(Data().playerExp, amount)); }

bool IsAtTopLevel() {
  const int level = Data().playerLevel;
  // Whichever limit comes first: the configured maximum, or the end of the level data.
  return level >= Config::MetaData().player.maxLevelNumber || !Balance::HasNextLevel(level);
}

void CheckLevelUp() {
  // The order matters: the cost is looked up only when there is a next level, and paid only when
  // the experience covers it. With 130 and a cost of 100, the level rises and 30 stay for the next
  // check.
  if (IsAtTopLevel() || !SpendExp(Balance::GetNeededExpToLevelUp(Data().playerLevel).value).value) return;
  LevelUp();
  OnLevelRefresh.RaiseGuarded();
}

void LevelUp() {
  const int level = Data().playerLevel += 1;
  // Set before the event, so that its handlers find the reward ready.
  Data().playerLevelUpReward = Varrow::RewardState::ReadyToClaim;
  Events::Player::OnLevelUp.RaiseGuarded();
  Zyl::Analytics::Design::PlayerLevelUp(level);
}

}  // namespace Player
}  // namespace Profile
