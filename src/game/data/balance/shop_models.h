#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"

class Fields;
class Problems;

// A `sku` is a product id of the store. A price text is shown until the store has told its own.
namespace BalanceKit {

struct ShopArmyCrateModel {
  void Describe(Fields& fields);

  float commonEqpt = 0.75f;
  float goodEqpt = 0.25f;
  int adIntervalHours = 12;
  int gemPrice = 80;
};

struct ShopEdfSuppliesModel {
  void Describe(Fields& fields);

  float goodEqpt = 0.75f;
  float betterEqpt = 0.25f;
  int adIntervalHours = 24;
  int excellentNeededOpenings = 10;  // so many guarantee an Excellent item
};

struct ShopIapChapterPackModel {
  void Describe(Fields& fields);

  int chapter = 0;  // from 1
  int coinReward = 0;
  int gemReward = 0;
  int randomDesignReward = 0;
  int goldKeyReward = 0;
  int silverKeyReward = 0;
  float off = 0;  // the discount shown
  std::string pricePreview;
  std::string sku;
};

// A candidate for the daily offers: design cards for coins, or an item for gems.
struct ShopDailyPackModel {
  void Describe(Fields& fields);

  int itemId = 0;
  int randomDesignReward = 0;
  int price = 0;
};

struct ShopDailyOffModel {
  void Describe(Fields& fields);

  float off = 0;  // the share taken off the price
  float weigth = 0;
};

struct ShopCoinPackModel {
  void Describe(Fields& fields);

  int patrolCoinHour = 0;  // it gives the coins of so many hours of patrol
  int gemPrice = 0;
};

struct ShopIapGemPackModel {
  void Describe(Fields& fields);

  int gemReward = 0;
  std::string pricePreview;
  std::string sku;
};

struct ShopModel {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  std::vector<Shared<ShopIapChapterPackModel>> chapterPacks;
  int dailyGemPack = 100;
  std::vector<ShopDailyPackModel> dailyPacks;
  std::vector<ShopDailyOffModel> dailyOffs;
  ShopArmyCrateModel armyCrate;
  ShopEdfSuppliesModel edfSupplies;
  std::vector<ShopCoinPackModel> coinPacks;
  std::vector<ShopIapGemPackModel> gemPacks;
};

struct GrowthFundPackModel {
  void Describe(Fields& fields);

  int packId = 0;
  bool isFree = false;
  std::string packSku;
  std::string packPrice;
};

struct GrowthFundRewardModel {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  int packId = 0;
  int playerLevel = 0;
  int gemReward = 0;
  int coinReward = 0;
};

struct GoldPiggyModel {
  void Describe(Fields& fields);

  int id = -1;  // the next piggy has the next id
  int size = 0;
  int gemAmount = 0;         // when full
  int availableSeconds = 0;  // how long a full one can be bought
  std::string sku;
  std::string price;
};

}  // namespace BalanceKit
