/*
 * Shows rewards as tiles through a coroutine that Setup restarts, while the reward list itself is
 * kept apart from the tiles. Claiming therefore works from the list at any moment, and Clear drops
 * both.
 */
#include "game/meta/rewards/ui_reward_panel.h"

#include <algorithm>

#include "game/ui/rewards/ui_reward_presenter.h"

using namespace Varrow;

void UiRewardPanel::RewardItem::Describe(Fields& fields) {
  fields("type", type);
  fields("prefab", prefab);
}

void UiRewardPanel::Describe(Fields& fields) {
  fields("displayDelay", displayDelay);
  fields("eachRewardDisplayInterval", eachRewardDisplayInterval).AtLeast(0);
  fields("itemParent", itemParent).Required();
  fields("rewardPrefabs", rewardPrefabs).Required();
}

void UiRewardPanel::Setup(RewardList newRewards) {
  rewards = std::move(newRewards);
  // Stops the earlier reveal first, or two would add tiles to the same parent.
  showingCoroutine.Stop();
  showingCoroutine = Run(Reveal());
}

void UiRewardPanel::ClaimRewards(Zyl::Analytics::Place place, const std::string& item) {
  RewardInfo::ClaimAll(rewards, place, item);
}

void UiRewardPanel::Clear() {
  showingCoroutine.Stop();
  DestroyItems();
  rewards.clear();
}

Routine UiRewardPanel::Reveal() {
  co_await NextFrame();
  // They last until the frame ends, and must not push the new tiles aside meanwhile.
  for (const Ref<UiRewardPresenter>& item : items) {
    if (item) item->SetActive(false);
  }
  DestroyItems();
  if (displayDelay > 0) co_await RealSeconds(displayDelay);
  // Setup, Clear or a claim may change the member while the loop is suspended, so it walks a copy.
  const RewardList revealed = rewards;
  for (const Shared<RewardInfo>& reward : revealed) {
    // A reward without a prefab is logged and skipped without a pause.
    if (ShowTile(reward->rewardData)) co_await RealSeconds(eachRewardDisplayInterval);
  }
}

bool UiRewardPanel::ShowTile(const Shared<RewardModel>& model) {
  const auto entry = std::ranges::find(rewardPrefabs, model->type, &RewardItem::type);
  if (entry == rewardPrefabs.end() || !entry->prefab) {
    Log::Error("{0} There is no valid reward prefab for {1}.", "[RewardPanel] - ", EnumName(model->type));
    return false;
  }
  items.emplace_back(Clone(entry->prefab, itemParent))->Setup(model);
  return true;
}

void UiRewardPanel::DestroyItems() {
  for (const Ref<UiRewardPresenter>& item : items) {
    // A tile may already be gone, so each reference is tested.
    if (item) item->DestroyGameObject();
  }
  items.clear();
}
