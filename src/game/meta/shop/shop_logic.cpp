/*
 * Carries out the shop's claims on the shared profile. A claim changes the profile or pays out
 * first or along the way, and raises the shop's events so that listeners can refresh. Most
 * functions that record a claim do not test whether it is allowed: callers ask the matching Can
 * function beforehand. The crates share one random generator, and the daily offers and counters
 * are renewed by the first login of each day, which OnInitialize hooks up.
 */
#include "game/meta/shop/shop_logic.h"

#include <algorithm>
#include <optional>

#include "engine/scene/node.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/balance/shop_lookups.h"
#include "game/data/factory.h"
#include "game/data/items/item_class.h"
#include "game/data/items/item_config.h"
#include "game/framework/ext/common_ex_lists.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/billing/billing_logic.h"
#include "game/meta/rewards/reward_info.h"
#include "game/meta/rule_popups.h"
#include "game/profile/profile.h"
#include "game/services/logic/analytics.h"
#include "game/ui/counters/resource_counters.h"

namespace Varrow::ShopLogic {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Shop;
using BalanceKit::ShopIapChapterPackModel;
using Quorvel::Timer;
using Zyl::Analytics::Place;
using namespace App::Events::Purchase;

// The optional puts off building the generator until loading completes or the first draw,
// whichever comes first.
std::optional<RandomGenerator>& TheRandom() {
  static std::optional<RandomGenerator> random;
  return random;
}

// Made when loading completes; a draw before that makes it then.
RandomGenerator& Generator() {
  if (!TheRandom()) TheRandom().emplace();
  return *TheRandom();
}

// The counters are set, not added to, so claims left over from yesterday do not pile up: one
// unused free gem pack is still one today.
void DayReset() {
  DailyPacks::GenerateDailyPacks();
  ShopProfileModel& shop = Profile::Shop();
  shop.remainGemPackWithAd = 2;
  shop.remainGemPackFree = 1;
  shop.remainCoinPackFree = 1;
  shop.remainCoinPackWithAd = 1;
}

// A sku that billing has no details for sends no event, since there would be no price or currency
// to report.
void SendBusinessEvent(Place place, const std::string& sku) {
  if (const auto detail = Zyl::BillingLogic::TryGetPackDetail(sku)) {
    Zyl::Analytics::Buissness::NewEvent(Zyl::Analytics::CardType::shop, place, sku, detail->priceCurrency,
                                        detail->priceAmount);
  }
}

// Claimable by ad once its cool-down has run out, or when it never ran.
bool AdCooledDown(int timer) { return !Timer::Exist(timer) || Timer::GetRemainSeconds(timer, 0) <= 0; }

// The timer works in seconds, so an interval of 2 hours is set as 7200.
void StartAdCoolDown(int timer, int hours) { Timer::Set(timer, static_cast<float>(hours) * 3600); }

// Each item of the class is a candidate once. An empty class throws instead of answering null,
// which lets the callers use the result without a test.
Shared<ItemConfig> PickOne(ItemClassEnum itemClass) {
  const std::vector<Shared<ItemConfig>> candidates = Factory::Items().GetItemsByClass(itemClass);
  if (candidates.empty()) throw std::runtime_error(Format("The crates have no item of class {}", EnumName(itemClass)));
  return candidates.at(Generator().Next(static_cast<int>(candidates.size())));
}

double NextDraw() { return Generator().NextDouble(); }

// Writes only the field that belongs to `type` and leaves the others as they were; None changes
// nothing.
void SetDesignCards(ShopDailyPackProfileModel& offer, ItemTypeEnum type, int16_t count) {
  switch (type) {
    case ItemTypeEnum::Weapon:
      offer.weaponDesignCardReward = count;
      break;
    case ItemTypeEnum::Armor:
      offer.armorDeisgnCardReward = count;
      break;
    case ItemTypeEnum::Necklace:
      offer.necklaceDeisgnCardReward = count;
      break;
    case ItemTypeEnum::Belt:
      offer.beltDeisgnCardReward = count;
      break;
    case ItemTypeEnum::Gloves:
      offer.glovesDeisgnCardReward = count;
      break;
    case ItemTypeEnum::Shoes:
      offer.shoesDeisgnCardReward = count;
      break;
    case ItemTypeEnum::None:
      break;
  }
}

}  // namespace

void OnInitialize() {
  // A generator that an early draw has already made is replaced here by a new one.
  Quorvel::Loader::OnLoadCompleted().Subscribe([] { TheRandom().emplace(); });
  App::Events::OnFirstLoginPerDay.Subscribe(DayReset);
}

// Chapter packs.

void ChapterPacks::PurchaseChapterPack(const std::string& sku, std::function<void()> onSuccess) {
  Zyl::BillingLogic::Purchase(sku, std::move(onSuccess));
}

// Pays out a pack that the store has already charged for. An unknown chapter number returns before
// anything is recorded, paid or raised.
void ChapterPacks::ClaimPack(int chapterNumber, std::function<void()> callback) {
  const Shared<ShopIapChapterPackModel> row = Balance::ChapterPack::GetPack(chapterNumber);
  if (!row) return;
  // Amounts of zero are left out, so the popup gets no empty rewards. A pack with 500 coins, 0
  // gems and 1 gold key yields two entries.
  RewardList rewards;
  if (row->coinReward > 0) rewards.push_back(RewardInfo::CreateCoinReward(row->coinReward));
  if (row->gemReward > 0) rewards.push_back(RewardInfo::CreateGemReward(row->gemReward));
  if (row->silverKeyReward > 0) rewards.push_back(RewardInfo::CreateSilverKeyReward(row->silverKeyReward));
  if (row->goldKeyReward > 0) rewards.push_back(RewardInfo::CreateGoldKeyReward(row->goldKeyReward));
  if (row->randomDesignReward > 0) {
    for (const auto& [count, type] : BalanceKit::BalanceUtils::Items::GetRandomDesignCards(row->randomDesignReward)) {
      rewards.push_back(RewardInfo::CreateDesignCard(count, type));
    }
  }
  // Recorded before the popup opens, so IsPackPurchased is already true while the player looks at
  // the rewards.
  Profile::Shop().chapterPacks.push_back(chapterNumber);
  // Claimed on close, or at the quit; the store's success settles it at once in any case.
  if (!RulePopups::OpenReward(std::move(callback), rewards, Place::purchase, "chapterPack")) {
    RewardInfo::ClaimAll(rewards, Place::purchase, "chapterPack");
  }
  SendBusinessEvent(Place::chapterPack, row->sku);
  OnShopAnyPackClaimed.RaiseGuarded();
}

bool ChapterPacks::IsPackPurchased(int chapterNumber) {
  return std::ranges::count(Profile::Shop().chapterPacks, chapterNumber) > 0;
}

// With a head chapter index of 3, rows up to chapter 4 qualify, less those already bought.
std::vector<Shared<ShopIapChapterPackModel>> ChapterPacks::GetChapterPackToPreview() {
  const int reachable = Profile::HeadChapterIndex().value + 1;
  std::vector<Shared<ShopIapChapterPackModel>> packs;
  for (const Shared<ShopIapChapterPackModel>& row : Balance::ChapterPack::Packs()) {
    if (!IsPackPurchased(row->chapter) && row->chapter <= reachable) packs.push_back(row);
  }
  return packs;
}

// Gem packs.

void GemPacks::PurchaseGemPack(const std::string& sku, std::function<void()> onSuccess) {
  Zyl::BillingLogic::Purchase(sku, std::move(onSuccess));
}

// The profile is credited first and the presenter is then told of the same amount, so what the
// player owns does not depend on the start node still being there.
void GemPacks::ClaimPack(const BalanceKit::ShopIapGemPackModel& row, Ref<Node> startNode) {
  Profile::Resources::EarnGems(row.gemReward, Place::purchase, "gemPack");
  if (startNode) {
    UiGemsPresenter::Add(startNode, row.gemReward);
  } else {
    UiGemsPresenter::Add(row.gemReward);
  }
  SendBusinessEvent(Place::gemPack, row.sku);
  OnShopAnyPackClaimed.RaiseGuarded();
}

// Coin packs.

bool CoinPacks::CanClaimWithAd() { return Profile::Shop().remainCoinPackWithAd > 0; }

// Only counts the claim and tells the listeners; the coins are not granted here. Call it once for
// each claim, after CanClaimFreePack has answered true, or the counter drops below zero.
void CoinPacks::PackClaimedByFree() {
  Profile::Shop().remainCoinPackFree -= 1;
  OnShopAnyPackClaimed.RaiseGuarded();
}

void CoinPacks::PackClaimedByAd() {
  Profile::Shop().remainCoinPackWithAd -= 1;
  OnShopAnyPackClaimed.RaiseGuarded();
}

// The daily offers.

bool DailyPacks::CanGemBeClaimedByAd() { return Profile::Shop().remainGemPackWithAd > 0; }

int DailyPacks::RemainClaimGemPackByAd() { return Profile::Shop().remainGemPackWithAd; }

// Like the coin packs, this only uses up the claim; granting the gems is up to the caller.
void DailyPacks::GemPackClaimedByFree() {
  Profile::Shop().remainGemPackFree -= 1;
  OnShopAnyPackClaimed.RaiseGuarded();
}

void DailyPacks::GemPackClaimedByAd() {
  Profile::Shop().remainGemPackWithAd -= 1;
  OnShopAnyPackClaimed.RaiseGuarded();
}

const std::vector<Shared<ShopDailyPackProfileModel>>& DailyPacks::Packs() { return Profile::Shop().dailyPacks; }

void DailyPacks::DailyPackClaimed(const Shared<ShopDailyPackProfileModel>& offer) {
  // Offers are compared by pointer, not by content. One held since before GenerateDailyPacks
  // rebuilt the list is no longer found, so it stays unmarked even if a new offer has the same
  // price and reward.
  if (std::ranges::count(Packs(), offer) > 0) offer->isClaimed = true;
  OnShopPurchased.RaiseGuarded();
  OnShopAnyPackClaimed.RaiseGuarded();
}

int DailyPacks::RemainDailyPackTime() {
  return Timer::GetRemainSeconds(App::TimerIds::Daily, App::TimerIds::DailyDuration);
}

// Replaces the whole list, and with it the claimed marks of the old offers. Fewer offers than the
// two counts ask for result when the balance has too few rows of a kind.
void DailyPacks::GenerateDailyPacks() {
  Log::Info("[Timer] : Generating Daily Packs...");
  ShopProfileModel& shop = Profile::Shop();
  shop.gemPackValue = Balance::DailyPack::GetGemPackValue();
  const std::vector<float> offs = Balance::DailyPack::GetOffValues(DesignPackCount + ItemPackCount);
  shop.dailyPacks.clear();
  std::size_t nextOff = 0;
  // Hands out the discounts in turn across both loops: with two design offers, the items start at
  // the third value; with one, at the second. Once the values run out, the rest get 0.
  const auto off = [&offs, &nextOff] { return nextOff < offs.size() ? offs[nextOff++] : 0.0f; };

  std::vector<BalanceKit::ShopDailyPackModel> designs;
  std::vector<BalanceKit::ShopDailyPackModel> items;
  // The two tests are independent, so a row with both a design reward and an item id would be in
  // both lists.
  for (const BalanceKit::ShopDailyPackModel& candidate : Balance::DailyPack::Packs()) {
    if (candidate.randomDesignReward > 0) designs.push_back(candidate);
    if (candidate.itemId > 0) items.push_back(candidate);
  }

  // Shuffling and then taking the first few picks rows at random without using the same row twice.
  Quorvel::CommonEx::Shuffle(designs);
  for (int i = 0; i < DesignPackCount && i < static_cast<int>(designs.size()); ++i) {
    const auto offer = std::make_shared<ShopDailyPackProfileModel>();
    offer->purchasedType = PurchasedType::Coin;
    offer->price = designs[i].price;
    offer->off = off();
    // The row sets the price and the number of cards, while the type is drawn afresh for each
    // offer. Two design offers may therefore be for the same type.
    const ItemTypeEnum type = BalanceKit::BalanceUtils::Items::GetRandomOneDesignCard().type;
    SetDesignCards(*offer, type, static_cast<int16_t>(designs[i].randomDesignReward));
    shop.dailyPacks.push_back(offer);
  }

  Quorvel::CommonEx::Shuffle(items);
  for (int i = 0; i < ItemPackCount && i < static_cast<int>(items.size()); ++i) {
    const auto offer = std::make_shared<ShopDailyPackProfileModel>();
    offer->purchasedType = PurchasedType::Gem;
    offer->price = items[i].price;
    offer->off = off();
    offer->itemId = static_cast<int16_t>(items[i].itemId);
    shop.dailyPacks.push_back(offer);
  }
}

// The silver crate.

bool Army::CanBeClaimedByAd() { return AdCooledDown(App::TimerIds::ShopArmy); }

bool Army::CanBeClaimedBySilverKey() { return Profile::SilverKey().value > 0; }

bool Army::CanBeClaimedByGem() { return Profile::Gems().value >= Balance::Army::GemPrice().value; }

// Starts the cool-down without asking whether the last one has run out, so CanBeClaimedByAd has to
// be asked before the ad is shown.
Shared<Item> Army::ClaimChestWithAd() {
  StartAdCoolDown(App::TimerIds::ShopArmy, Balance::Army::AdIntervalHours().value);
  return ClaimItem();
}

Shared<Item> Army::ClaimChestWithKey() {
  // Payment comes first: when the key cannot be spent, no item is drawn and no event is raised.
  if (!Profile::Resources::SpendSilverKey(1, Place::purchase, "silverCrate").value) return nullptr;
  return ClaimItem();
}

Shared<Item> Army::ClaimChestWithGem() {
  if (!Profile::Resources::SpendGems(Balance::Army::GemPrice().value, Place::purchase, "silverCrate").value) {
    return nullptr;
  }
  // Spending changed the gems in the profile only, so the counter on screen is brought up to date
  // here.
  UiGemsPresenter::RefreshPresenter();
  return ClaimItem();
}

// The share is the chance of a Common item. With a share of 0.75, a draw of 0.5 gives Common,
// while 0.75 and 0.9 give Good.
ItemClassEnum Army::DrawClass(double draw) {
  const double common = Balance::Army::CommonEqpt().value;
  return draw < common ? ItemClassEnum::Common : ItemClassEnum::Good;
}

// Takes no payment itself; the three ClaimChest functions settle that and then come here. The
// events go out before the item is added, so their handlers do not find it in the inventory yet.
Shared<Item> Army::ClaimItem() {
  const Shared<ItemConfig> picked = PickOne(DrawClass(NextDraw()));
  OnShopPurchased.RaiseGuarded();
  App::Events::OnChestOpened.RaiseGuarded();
  OnShopAnyPackClaimed.RaiseGuarded();
  return Profile::Inventory().AddItem(picked->Id(), Place::purchase, "silverCrate");
}

// The golden crate.

bool Edf::CanBeClaimedByAd() { return AdCooledDown(App::TimerIds::ShopEdf); }

bool Edf::CanBeClaimedByGoldKey() { return Profile::GoldKey().value > 0; }

// Here the share is the chance of a Good item, and the boundary belongs to it: with 0.75, a draw
// of 0.75 still gives Good and 0.9 gives Better.
ItemClassEnum Edf::DrawClass(double draw) {
  const double good = Balance::Edf::GoodEqpt().value;
  return draw > good ? ItemClassEnum::Better : ItemClassEnum::Good;
}

IntResult Edf::RemainExcellentNeededOpenings() {
  return IntResult::Set(Profile::Shop().edfRemainExcellentNeededOpenings);
}

Shared<Item> Edf::ClaimChestWithAd() {
  StartAdCoolDown(App::TimerIds::ShopEdf, Balance::Edf::AdIntervalHours().value);
  return ClaimItem();
}

Shared<Item> Edf::ClaimChestWithKey() {
  if (!Profile::Resources::SpendGoldKey(1, Place::purchase, "goldenCrate").value) return nullptr;
  return ClaimItem();
}

// Counts down to a guaranteed Excellent item. With 3 remaining, two openings leave 2 and 1 and
// draw a class as usual; the third reaches 0, gives Excellent and refills the counter from the
// balance.
Shared<Item> Edf::ClaimItem() {
  // A reference into the profile, so both the decrement and the refill are kept there.
  SecureInt& remaining = Profile::Shop().edfRemainExcellentNeededOpenings;
  remaining -= 1;
  ItemClassEnum itemClass = ItemClassEnum::Excellent;
  if (remaining <= 0) {
    remaining = Balance::Edf::ExcellentNeededOpenings().value;
  } else {
    itemClass = DrawClass(NextDraw());
  }
  const Shared<ItemConfig> picked = PickOne(itemClass);
  OnShopPurchased.RaiseGuarded();
  OnShopHighChestClaimed.RaiseGuarded();
  App::Events::OnChestOpened.RaiseGuarded();
  OnShopAnyPackClaimed.RaiseGuarded();
  return Profile::Inventory().AddItem(picked->Id(), Place::reward, "goldenCrate");
}

}  // namespace Varrow::ShopLogic
