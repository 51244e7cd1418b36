#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "game/profile/records/profile_model.h"
#include "game/profile/secure_int.h"

namespace Varrow {

enum class PurchasedType : uint8_t { Coin = 0, Gem = 1 };

// One of the day's offers: an item, gems or design cards.
struct ShopDailyPackProfileModel : ProfileModel<ShopDailyPackProfileModel> {
  void Transfer(RecordLayout& layout);

  bool isClaimed = false;
  PurchasedType purchasedType = PurchasedType::Coin;
  int16_t itemId = 0;
  int32_t gem = 0;
  int16_t weaponDesignCardReward = 0;
  int16_t armorDeisgnCardReward = 0;
  int16_t necklaceDeisgnCardReward = 0;
  int16_t beltDeisgnCardReward = 0;
  int16_t glovesDeisgnCardReward = 0;
  int16_t shoesDeisgnCardReward = 0;
  int32_t price = 0;
  float off = 0;  // the discount shown
};

struct ShopProfileModel : ProfileModel<ShopProfileModel> {
  void Transfer(RecordLayout& layout);
  void Load_v100(RecordLayout& layout);

  std::vector<int32_t> chapterPacks;  // the chapter numbers whose pack was bought
  SecureInt remainGemPackWithAd = 2;
  SecureInt remainGemPackFree = 1;
  std::vector<Shared<ShopDailyPackProfileModel>> dailyPacks;
  SecureInt edfRemainExcellentNeededOpenings = -1;  // a save replaces a negative count by the balance's
  SecureInt remainCoinPackWithAd = 1;
  SecureInt remainCoinPackFree = 1;
  int32_t gemPackValue = 0;  // not saved

 private:
  void TransferOffers(RecordLayout& layout);
};

}  // namespace Varrow
