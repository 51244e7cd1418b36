/*
 * Builds rewards as pairs of a model to show and a closure that grants the same thing. Make fills
 * in the shared model fields, and MakeResource adds a claim that first credits the profile and
 * then animates a counter. The closures hold their own copies of the amounts, so they can run long
 * after creation. ClaimAll later runs them in list order, all with the same place and item name.
 */
#include "game/meta/rewards/reward_info.h"

#include "engine/scene/scene.h"
#include "game/data/balance/reward_lookups.h"
#include "game/data/factory.h"
#include "game/framework/ext/common_ex.h"
#include "game/profile/profile.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/rewards/ui_bag.h"

namespace Varrow {
namespace {

using Place = RewardInfo::Place;
using namespace Profile::Resources;

// The model is taken by value, so each reward gets its own, and callers set only the fields beyond
// type and count. Leaving out the claim makes a reward that ClaimAll passes over.
template <class Model>
Shared<RewardInfo> Make(RewardType type, int count, Model model, RewardInfo::Claim claim = {}) {
  model.type = type;
  model.count = count;
  const auto reward = MakeShared<RewardInfo>();
  reward->rewardData = MakeShared<Model>(model);
  reward->claim = std::move(claim);
  return reward;
}

// An amount that the profile earns, and that then flies to its counters.
Shared<RewardInfo> MakeResource(RewardType type, int count, void (*earn)(int, Place, std::string_view),
                                void (*fly)(int), const char* itemPrefix = "") {
  // The capture copies the pointer itemPrefix, not its text, so pass a literal or something else
  // that outlives the reward. The joined name is a temporary that lasts only until earn returns.
  return Make(type, count, RewardModel(), [=](Place place, const std::string& item) {
    earn(count, place, itemPrefix + item);
    fly(count);
  });
}

}  // namespace

Shared<RewardInfo> RewardInfo::CreateCoinReward(int count) {
  return MakeResource(RewardType::Coin, count, EarnCoins, UiCoinsPresenter::Add);
}

// Pays into the same balance and counter as plain coins; only the type differs, by which a panel
// picks its tile.
Shared<RewardInfo> RewardInfo::CreateBattleGrabbedCoinReward(int count) {
  return MakeResource(RewardType::BattleGrabbedCoin, count, EarnCoins, UiCoinsPresenter::Add);
}

// The hours become a whole number of coins here, once, so the shown and the claimed amounts agree
// even if the head chapter changes in between. An item name "chest" reaches EarnCoins as
// "patrol_coin_chest".
Shared<RewardInfo> RewardInfo::CreatePatrolCoin(int hours) {
  const int chapter = Profile::HeadChapter().value;
  const float coins = BalanceKit::BalanceUtils::Patrol::GetCoinValue(chapter, static_cast<float>(hours)).value;
  return MakeResource(RewardType::PatrolCoin, Quorvel::CommonEx::ToInt(coins), EarnCoins, UiCoinsPresenter::Add,
                      "patrol_coin_");
}

Shared<RewardInfo> RewardInfo::CreateGemReward(int count) {
  return MakeResource(RewardType::Gem, count, EarnGems, UiGemsPresenter::Add);
}

Shared<RewardInfo> RewardInfo::CreateEvolutionReward(int count) {
  return MakeResource(RewardType::Evolution, count, EarnEvolution, UiEvolutionPresenter::Add);
}

Shared<RewardInfo> RewardInfo::CreateEnergyReward(int count) {
  return MakeResource(RewardType::Energy, count, EarnEnergy, UiEnergyPresenter::Add);
}

Shared<RewardInfo> RewardInfo::CreateSilverKeyReward(int count) {
  return MakeResource(RewardType::SilverKey, count, EarnSilverKey, UiBag::AddSivlerKey);
}

Shared<RewardInfo> RewardInfo::CreateGoldKeyReward(int count) {
  return MakeResource(RewardType::GoldKey, count, EarnGoldKey, UiBag::AddGoldKey);
}

Shared<RewardInfo> RewardInfo::CreateReviveToken(int count) {
  return MakeResource(RewardType::ReviveToken, count, EarnReviveToken, UiBag::AddReviveToken);
}

// Does not go through MakeResource because EarnExp takes neither a place nor an item name.
Shared<RewardInfo> RewardInfo::CreateExpReward(int count) {
  return Make(RewardType::PlayerExp, count, RewardModel(), [count](Place, const std::string&) {
    Profile::Player::EarnExp(count);
    UiPlayerExpPresenter::Add(count);
  });
}

Shared<RewardInfo> RewardInfo::CreateDesignCard(int count, ItemTypeEnum itemType) {
  DesignRewardModel model;
  model.designType = itemType;
  return Make(RewardType::DesignsCard, count, model, [=](Place place, const std::string& item) {
    Profile::Inventory().EarnDesign(count, itemType, place, item);
    UiBag::AddDesignCard(count);
  });
}

// The count is fixed at 1, so two copies of an item take two rewards.
Shared<RewardInfo> RewardInfo::CreateItem(int id) {
  ItemRewardModel model;
  model.id = id;
  return Make(RewardType::Item, 1, model,
              [id](Place place, const std::string& item) { Profile::Inventory().AddItem(id, place, item); });
}

Shared<RewardInfo> RewardInfo::CreateCommonMaterials(int count, ItemTypeEnum itemType, ItemClassEnum itemClass) {
  CommonMaterialRewardModel model;
  model.itemType = itemType;
  model.itemClass = itemClass;
  return Make(RewardType::CommonMaterial, count, model, [=](Place, const std::string&) {
    // The material is looked up at the claim, not at creation, so the type and class must name an
    // existing one by then.
    Profile::Inventory().EarnCommonMaterial(count, Factory::Items().GetCommonMaterial(itemType, itemClass)->Id());
  });
}

Shared<RewardInfo> RewardInfo::CreateRandomDesignCard(int count) {
  return Make(RewardType::RandomDesignCard, count, RewardModel());
}

// Only class and type are set; the model's id keeps its default, as no item has been drawn yet.
Shared<RewardInfo> RewardInfo::CreateRandomItem(int count, ItemClassEnum itemClass, ItemTypeEnum itemType) {
  ItemRewardModel model;
  model.itemClass = itemClass;
  model.itemType = itemType;
  return Make(RewardType::RandomItem, count, model);
}

// A claim that fails must not cost the player the rest.
void RewardInfo::ClaimAll(RewardList rewards, Place place, const std::string& item) {
  for (const Shared<RewardInfo>& reward : rewards) {
    // A list may hold null entries, and calling an empty std::function throws, so both are tested
    // first.
    if (reward && reward->claim) Guarded([&] { reward->claim(place, item); });
  }
}

}  // namespace Varrow
