#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "game/data/items/item_enums.h"
#include "game/framework/storage/result_boxes.h"
#include "game/meta/shop/shop_checks.h"

class Node;

namespace BalanceKit {
struct ShopIapChapterPackModel;
struct ShopIapGemPackModel;
}  // namespace BalanceKit

namespace Varrow {
class Item;
struct ShopDailyPackProfileModel;
}  // namespace Varrow

// The shop's rules: packs sold for money, coin packs and a daily gem pack that can be had free or for an ad, five daily
// offers, and the two crates. The screen shows them and takes the prices of coin packs and offers.
namespace Varrow::ShopLogic {

// A start-up hook: the crates' generator when loading completes, and the day's reset on each new day.
void OnInitialize();

namespace ChapterPacks {
// `onSuccess` runs when the store has taken the money; it may outlive whoever asked.
void PurchaseChapterPack(const std::string& sku, std::function<void()> onSuccess);
// Records the pack as bought, and opens the reward popup that pays it. `callback` runs when that popup closes.
void ClaimPack(int chapterNumber, std::function<void()> callback);
bool IsPackPurchased(int chapterNumber);
// Unbought packs, in balance order, up to the chapter after the head.
std::vector<Shared<BalanceKit::ShopIapChapterPackModel>> GetChapterPackToPreview();
}  // namespace ChapterPacks

namespace GemPacks {
void PurchaseGemPack(const std::string& sku, std::function<void()> onSuccess);
// The gems fly from `startNode` when it is still there.
void ClaimPack(const BalanceKit::ShopIapGemPackModel& row, Ref<Node> startNode);
}  // namespace GemPacks

namespace CoinPacks {
bool CanClaimWithAd();
void PackClaimedByFree();
void PackClaimedByAd();
}  // namespace CoinPacks

namespace DailyPacks {

inline constexpr int DesignPackCount = 2;  // offers of design cards, for coins
inline constexpr int ItemPackCount = 3;    // offers of an item, for gems

bool CanGemBeClaimedByAd();
int RemainClaimGemPackByAd();
void GemPackClaimedByFree();
void GemPackClaimedByAd();

const std::vector<Shared<ShopDailyPackProfileModel>>& Packs();
// Marks the offer claimed when it is one of today's; raises the shop's events either way.
void DailyPackClaimed(const Shared<ShopDailyPackProfileModel>& offer);
int RemainDailyPackTime();  // seconds to midnight; negative once it has passed without a restart
void GenerateDailyPacks();

}  // namespace DailyPacks

// The silver crate. A claim answers the item it gave, or none when the price could not be paid.
namespace Army {
bool CanBeClaimedByAd();
bool CanBeClaimedBySilverKey();
bool CanBeClaimedByGem();
Shared<Item> ClaimChestWithAd();
Shared<Item> ClaimChestWithKey();
Shared<Item> ClaimChestWithGem();
Shared<Item> ClaimItem();
// The class that a draw in [0, 1) gives. The balance's share is widened from single precision, so 0.8f is a little
// above 0.8.
ItemClassEnum DrawClass(double draw);
}  // namespace Army

// The golden crate, which gives an Excellent item after so many openings.
namespace Edf {
bool CanBeClaimedByAd();
bool CanBeClaimedByGoldKey();
IntResult RemainExcellentNeededOpenings();
Shared<Item> ClaimChestWithAd();
Shared<Item> ClaimChestWithKey();
Shared<Item> ClaimItem();
ItemClassEnum DrawClass(double draw);  // when no Excellent item is due
}  // namespace Edf

}  // namespace Varrow::ShopLogic
