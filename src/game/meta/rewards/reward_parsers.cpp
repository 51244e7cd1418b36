/*
 * Turns reward records from balance tables, the profile and the game into lists of RewardInfo.
 * Each overload lists pairs of a field and a factory, and FromPositive calls the factory for the
 * fields above zero, so the order of the pairs is the order in which rewards are shown and
 * claimed. FillDeisngCard works the other way, adding drawn cards to a record that can then be
 * parsed.
 */
#include "game/data/balance/item_models.h"
#include "game/data/balance/mission_models.h"
#include "game/data/balance/reward_models.h"
#include "game/data/balance/shop_models.h"
#include "game/data/info/reward.h"
#include "game/meta/rewards/reward_info.h"
#include "game/profile/records/shop_profile_model.h"

namespace Varrow {
namespace {

using namespace BalanceKit;

// A field of a record, and the reward that it stands for.
struct Source {
  // A count, an item id or a number of hours, depending on what the factory expects.
  int value;
  std::function<Shared<RewardInfo>(int)> create;
};

// Values of 0, 5 and -1 yield one reward, made from the 5. The factories run before this returns,
// and none of them is kept.
RewardList FromPositive(const std::vector<Source>& sources) {
  RewardList rewards;
  for (const Source& source : sources) {
    if (source.value > 0) rewards.push_back(source.create(source.value));
  }
  return rewards;
}

// The slot is captured by value because the returned Source outlives this call.
Source Cards(int count, ItemTypeEnum slot) {
  return {count, [slot](int cards) { return RewardInfo::CreateDesignCard(cards, slot); }};
}

}  // namespace

RewardList RewardInfo::Parse(const Info::Reward& reward) {
  std::vector<Source> sources{
      {reward.coins, CreateCoinReward},
      {reward.grabbedCoins, CreateBattleGrabbedCoinReward},
      {reward.gems, CreateGemReward},
      {reward.evolution, CreateEvolutionReward},
      {reward.silverKey, CreateSilverKeyReward},
      {reward.goldKey, CreateGoldKeyReward},
      {reward.playerXp, CreateExpReward},
      {reward.randomDeisgnCard, CreateRandomDesignCard},
      Cards(reward.weaponDesignCard, ItemTypeEnum::Weapon),
      Cards(reward.glovesDeisgnCard, ItemTypeEnum::Gloves),
      Cards(reward.armorDeisgnCard, ItemTypeEnum::Armor),
      Cards(reward.shoesDeisgnCard, ItemTypeEnum::Shoes),
      Cards(reward.beltDeisgnCard, ItemTypeEnum::Belt),
      Cards(reward.necklaceDeisgnCard, ItemTypeEnum::Necklace),
  };
  // Each id becomes a reward of its own, after all the others, and repeats are kept: ids 12, 12
  // and 0 give two rewards, as the 0 is dropped like an empty count.
  for (const int id : reward.itemIds) sources.push_back({id, CreateItem});
  return FromPositive(sources);
}

// rewardPatrolCoin is in hours, not coins: a 2 gives what the head chapter's patrol earns in two
// hours. The cards are random and carry no claim, so ClaimAll does not grant them.
RewardList RewardInfo::Parse(const DailiesMissionChestModel& chest) {
  return FromPositive({
      {chest.rewardGem, CreateGemReward},
      {chest.rewardDesign, CreateRandomDesignCard},
      {chest.rewardPatrolCoin, CreatePatrolCoin},
      {chest.rewardReviveToken, CreateReviveToken},
      {chest.rewardSilverKey, CreateSilverKeyReward},
  });
}

// Differs from the daily chest in giving gold keys instead of silver ones.
RewardList RewardInfo::Parse(const WeekliesMissionChestModel& chest) {
  return FromPositive({
      {chest.rewardGem, CreateGemReward},
      {chest.rewardDesign, CreateRandomDesignCard},
      {chest.rewardPatrolCoin, CreatePatrolCoin},
      {chest.rewardReviveToken, CreateReviveToken},
      {chest.rewardGoldKey, CreateGoldKeyReward},
  });
}

// The lambda may capture the chest by reference, since FromPositive calls it before this statement
// ends and the reward keeps only the copied item type.
RewardList RewardInfo::Parse(const DailyRewardChestModel& chest) {
  return FromPositive({
      {chest.rewardGem, CreateGemReward},
      {chest.rewardPatrolCoin, CreatePatrolCoin},
      {chest.rewardReviveToken, CreateReviveToken},
      {chest.rewardRandomExcellentItemCount,
       [&](int count) { return CreateRandomItem(count, ItemClassEnum::Excellent, chest.excellentItemType); }},
  });
}

RewardList RewardInfo::Parse(const DailyRewardDayModel& day) {
  return FromPositive({
      {day.rewardGem, CreateGemReward},
      {day.rewardPatrolCoin, CreatePatrolCoin},
      {day.rewardReviveToken, CreateReviveToken},
      {day.rewardGoldKey, CreateGoldKeyReward},
  });
}

// coinReward is a plain number of coins here, unlike the hours behind patrol coins.
RewardList RewardInfo::Parse(const ShopIapChapterPackModel& pack) {
  return FromPositive({
      {pack.randomDesignReward, CreateRandomDesignCard},
      {pack.coinReward, CreateCoinReward},
      {pack.gemReward, CreateGemReward},
      {pack.silverKeyReward, CreateSilverKeyReward},
      {pack.goldKeyReward, CreateGoldKeyReward},
  });
}

RewardList RewardInfo::Parse(const RookieLoginDailyModel& day) {
  return FromPositive({
      {day.rewardCoin, CreateCoinReward},
      {day.rewardGem, CreateGemReward},
      {day.rewardSilverKey, CreateSilverKeyReward},
      {day.rewardGoldKey, CreateGoldKeyReward},
      {day.rewardEnergy, CreateEnergyReward},
      {day.rewardReviveToken, CreateReviveToken},
      {day.rewardDesign, CreateRandomDesignCard},
  });
}

// rewardItemId is an id that goes through the same test as the counts, so 0 stands for no item.
RewardList RewardInfo::Parse(const ServerLaunchMissionChestModel& chest) {
  return FromPositive({
      {chest.rewardGem, CreateGemReward},
      {chest.rewardDesign, CreateRandomDesignCard},
      {chest.rewardGoldKey, CreateGoldKeyReward},
      {chest.rewardItemId, CreateItem},
  });
}

// The order decides which reward wins if several fields are set: the item first, then the cards
// from weapon to necklace.
RewardList RewardInfo::Parse(const ShopDailyPackProfileModel& offer) {
  RewardList rewards = FromPositive({
      {offer.itemId, CreateItem},
      Cards(offer.weaponDesignCardReward, ItemTypeEnum::Weapon),
      Cards(offer.shoesDeisgnCardReward, ItemTypeEnum::Shoes),
      Cards(offer.beltDeisgnCardReward, ItemTypeEnum::Belt),
      Cards(offer.glovesDeisgnCardReward, ItemTypeEnum::Gloves),
      Cards(offer.armorDeisgnCardReward, ItemTypeEnum::Armor),
      Cards(offer.necklaceDeisgnCardReward, ItemTypeEnum::Necklace),
  });
  // The test matters for an empty list, which resize(1) would lengthen by a null reward.
  if (rewards.size() > 1) rewards.resize(1);
  return rewards;
}

// The result may be null, unlike the entries of the lists above, so check it before use.
Shared<RewardInfo> RewardInfo::Parse(const GrowthFundRewardModel& row) {
  if (row.coinReward > 0) return CreateCoinReward(row.coinReward);
  return row.gemReward > 0 ? CreateGemReward(row.gemReward) : nullptr;
}

// Leaves randomDeisgnCard as it is: if that count stays above 0 after its cards have been drawn
// and added here, Parse lists both the random tile and the drawn cards.
void RewardInfo::FillDeisngCard(Info::Reward& reward, const std::vector<DesignCardModel>& cards) {
  for (const DesignCardModel& card : cards) {
    // There is no default label, so compilers that check switches over enums can point out a type
    // added later.
    switch (card.type) {
      case ItemTypeEnum::Weapon:
        reward.weaponDesignCard += card.count;
        break;
      case ItemTypeEnum::Armor:
        reward.armorDeisgnCard += card.count;
        break;
      case ItemTypeEnum::Necklace:
        reward.necklaceDeisgnCard += card.count;
        break;
      case ItemTypeEnum::Belt:
        reward.beltDeisgnCard += card.count;
        break;
      case ItemTypeEnum::Gloves:
        reward.glovesDeisgnCard += card.count;
        break;
      case ItemTypeEnum::Shoes:
        reward.shoesDeisgnCard += card.count;
        break;
      // Cards without a slot have no field to go to and are left out.
      case ItemTypeEnum::None:
        break;
    }
  }
}

}  // namespace Varrow
