#include "game/meta/gold_piggy/gold_piggy_data_presenter.h"

#include <algorithm>
#include <set>

#include "engine/core/math.h"
#include "game/data/app_ids.h"
#include "game/data/balance/shop_lookups.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/profile.h"
#include "game/profile/profile_storage.h"

namespace GoldPiggy::Presenters::GoldPiggyDataPresenter {
namespace {

using BalanceKit::GoldPiggyModel;
using Quorvel::Timer;

constexpr int kSaleTimer = Varrow::App::TimerIds::GoldPiggy;  // it does not exist while the piggy fills
constexpr int kNoPiggy = -1;

// The piggies that the store has been asked for in this run, and has not delivered.
std::set<int>& Ordered() {
  static std::set<int> ids;
  return ids;
}

// The piggies whose gems were granted in this run, whose purchase the record may not hold yet.
std::set<int>& Granted() {
  static std::set<int> ids;
  return ids;
}

const GoldPiggyModel* RowOf(int id) {
  const std::vector<GoldPiggyModel>& rows = BalanceKit::BalanceUtils::GoldPiggy::GetGoldPiggyModels();
  const auto row = std::ranges::find(rows, id, &GoldPiggyModel::id);
  return row == rows.end() ? nullptr : &*row;
}

bool IsFull() { return ActiveGoldPiggyProgress() >= 1; }

bool IsFilling() { return !IsFull() && !Timer::Exist(kSaleTimer); }

// Bought, as the record says: its sale ends in the save that holds the gems and the token, and in no other file, so
// that no crash can leave a sale ended and its order unpaid for, nor a piggy granted and on sale again.
bool IsBought(const GoldPiggyModel& piggy) {
  return Granted().contains(piggy.id) ||
         std::ranges::count(Profile::PurchasedHistory().packs, piggy.sku, &Varrow::PurchasedPackProfileModel::sku) > 0;
}

}  // namespace

bool IsActive() {
  const GoldPiggyModel* const piggy = ActiveGoldPiggy();
  return piggy && !IsBought(*piggy) && (IsFilling() || GetRemainTime() > 0);
}

bool IsProgressDone() { return IsActive() && IsFull(); }

bool IsPurchasable() { return IsProgressDone(); }  // a full piggy is active only during its sale

int ActiveGoldPiggyId() { return Profile::GoldPiggyState().activeGoldPiggyId; }

const GoldPiggyModel* ActiveGoldPiggy() { return RowOf(ActiveGoldPiggyId()); }

float ActiveGoldPiggyProgress() { return Profile::GoldPiggyState().activeGoldPiggyProgress; }

void SetActiveGoldPiggyProgress(float progress) { Profile::GoldPiggyState().activeGoldPiggyProgress = progress; }

// Asking for a missing timer starts it, so a full piggy that has lost its timer goes on sale anew.
int GetRemainTime() {
  const GoldPiggyModel* const piggy = ActiveGoldPiggy();
  if (!piggy || IsFilling()) return 0;
  return Timer::GetRemainSeconds(kSaleTimer, static_cast<float>(piggy->availableSeconds));
}

int GetCollectedGemsCount() {
  if (!IsActive()) return 0;
  const int half = ActiveGoldPiggy()->gemAmount / 2;  // halved in whole gems
  return Math::RoundToInt(ActiveGoldPiggyProgress() * static_cast<float>(half) + static_cast<float>(half));
}

void SetGoldPiggyProgress(float progress) {
  if (IsFull()) return;
  SetActiveGoldPiggyProgress(Math::Clamp01(progress));
  if (IsFull()) SetGoldPiggyActivateTime();
  SaveData();
}

bool TryActiveNewPiggy(int id) {
  if (!RowOf(id)) {
    InactivePiggy();
    return false;
  }
  SetGoldPiggyActive(id);
  Timer::Save();  // or else a crash would bring the ended sale's timer back, and end the new piggy with it
  SaveData();
  return true;
}

void SetGoldPiggyActive(int id) {
  Timer::Remove(kSaleTimer);
  Granted().clear();
  Profile::GoldPiggyState().activeGoldPiggyId = RowOf(id) ? id : kNoPiggy;
  SetActiveGoldPiggyProgress(0);
}

void SetGoldPiggyActivateTime() {
  if (const GoldPiggyModel* piggy = ActiveGoldPiggy())
    Timer::Set(kSaleTimer, static_cast<float>(piggy->availableSeconds));
}

void InactivePiggy() { Timer::Set(kSaleTimer, 0); }

bool BeginPurchase() {
  if (!IsPurchasable()) return false;
  Ordered().insert(ActiveGoldPiggyId());
  return true;
}

// The store may hand over a paid order in a later run, once the sale has run out or the next piggy has taken its
// place: a piggy that was ever on sale and is not bought yet is granted for it.
bool CompletePurchase(int id) {
  const GoldPiggyModel* const piggy = RowOf(id);
  const bool wasOrdered = Ordered().erase(id) > 0;
  if (!piggy || IsBought(*piggy)) return false;
  const bool wasOnSale = id < ActiveGoldPiggyId() || (id == ActiveGoldPiggyId() && IsFull());
  if (!wasOrdered && !wasOnSale) return false;
  Granted().insert(id);  // and the grant that follows records it as bought
  return true;
}

void SaveData() { Profile::Save(); }

}  // namespace GoldPiggy::Presenters::GoldPiggyDataPresenter
