#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "game/meta/rewards/reward_info.h"

namespace Varrow {
class UiRewardPresenter;
}

// Reveals a tile for each reward, one after another and in real time, and claims the rewards on request.
class UiRewardPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(Varrow::RewardList newRewards);  // reveals nothing while its object is inactive
  int RewardsCount() const { return static_cast<int>(rewards.size()); }
  const Varrow::RewardList& Rewards() const { return rewards; }
  // Whether or not they have been revealed, and again at every call.
  void ClaimRewards(Zyl::Analytics::Place place, const std::string& item);
  void Clear();

  const std::vector<Ref<Varrow::UiRewardPresenter>>& Items() const { return items; }  // the tiles shown so far

 private:
  struct RewardItem {
    void Describe(Fields& fields);

    Varrow::RewardType type = Varrow::RewardType::Coin;
    Template<Varrow::UiRewardPresenter> prefab;
  };

  void OnDisable() override { DestroyItems(); }
  Routine Reveal();
  bool ShowTile(const Shared<Varrow::RewardModel>& model);
  void DestroyItems();

  float displayDelay = 1;
  float eachRewardDisplayInterval = 0.2f;
  Ref<Node> itemParent;
  std::vector<RewardItem> rewardPrefabs;

  std::vector<Ref<Varrow::UiRewardPresenter>> items;
  Varrow::RewardList rewards;
  RoutineHandle showingCoroutine;
};
