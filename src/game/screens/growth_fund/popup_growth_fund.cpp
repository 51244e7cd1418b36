/*
 * Shows the growth fund's three packs and a list of reward rows ordered by player level. Setup
 * fills the packs, clones the rows and subscribes to billing; afterwards each purchase or claim
 * simply refreshes every row. Cells report taps through two callbacks, one that explains why a
 * reward is not ready and one that claims it.
 */
#include "game/screens/growth_fund/popup_growth_fund.h"

#include <algorithm>

#include "game/data/app_events.h"
#include "game/data/balance/shop_lookups.h"
#include "game/data/toast_message_config.h"
#include "game/meta/growth_fund/growth_fund_logic.h"
#include "game/profile/profile.h"
#include "game/profile/records/growth_fund_profile_model.h"
#include "game/screens/growth_fund/ui_growth_fund_rows.h"
#include "game/ui/ui_toast_message.h"

namespace Varrow {
namespace {

constexpr int kEnd = 100;  // a child position past the last
// The row template and the two top caps come before the rows in the container.
constexpr int kChildrenBeforeRows = 4;

}  // namespace

void Popup_GrowthFund::Describe(Fields& fields) {
  fields("statusBarPresenterFlag", statusBarPresenterFlag);
  fields("freePack", freePack).Required();
  fields("pack1", pack1).Required();
  fields("pack2", pack2).Required();
  fields("content", content).Required();
  fields("activeUpPanel", activeUpPanel).Required();
  fields("deactiveUpPanel", deactiveUpPanel).Required();
  fields("activeDownPanel", activeDownPanel).Required();
  fields("deactiveDownPanel", deactiveDownPanel).Required();
  fields("rewardRowPrefab", rewardRowPrefab).Required();
  fields("headPlayerLevelSeprator", headPlayerLevelSeprator).Required();
}

Ref<Popup_GrowthFund> Popup_GrowthFund::Setup(std::function<void()> closed) {
  onClose = std::move(closed);
  const auto& packs = BalanceKit::BalanceUtils::GrowthFund::GetPackModels();
  // The packs are assigned by position, so any other count leaves all three untouched; the rows
  // are still created.
  if (packs.size() == 3) {
    freePack->Setup(packs[0]);
    pack1->Setup(packs[1]);
    pack2->Setup(packs[2]);
  } else {
    Log::Error("There is no 3 packs for growth fund.");
  }
  CreateRewardRows();
  App::Events::Purchase::OnBillingSuccessed.Subscribe(
      this, [this](const std::string& sku) { OnPackPurchasedSuccessed(sku); });
  return this;
}

// The sku is ignored: any successful purchase refreshes the rows, which is harmless when it
// concerns something else.
void Popup_GrowthFund::OnPackPurchasedSuccessed(const std::string& /*sku*/) { RefreshRewards(); }

// Appends to uiRows without clearing it, so it counts on a single call per popup.
void Popup_GrowthFund::CreateRewardRows() {
  const auto& packs = BalanceKit::BalanceUtils::GrowthFund::GetPackModels();
  // The first pack's entries alone decide how many rows there are and which level each one
  // carries.
  const GrowthFundLogic::RewardEntries entries = packs.empty()
                                                     ? GrowthFundLogic::RewardEntries{}
                                                     : GrowthFundLogic::GetRewardProfileModelsByPackId(packs[0].packId);
  const int count = static_cast<int>(entries.size());
  const int level = Profile::PlayerLevel().value;
  int reached = 0;
  for (int i = 0; i < count; ++i) {
    // 1 marks the first row, -1 the last and 0 those between. A single row counts as the first.
    const int alignment = i == 0 ? 1 : i == count - 1 ? -1 : 0;
    const Ref<UiGrowthFundRewardRow> row = Clone(rewardRowPrefab, rewardRowPrefab->GetNode()->Parent());
    const auto notReady = [popup = Ref(this)](Ref<UiGrowthFundRewardPresenter> cell) {
      // The callback holds a reference that is tested on each tap, so a tap after the popup is
      // gone does nothing.
      if (popup) popup->OnNotReadyReward(cell);
    };
    const auto claim = [popup = Ref(this)](Ref<UiGrowthFundRewardPresenter> cell) {
      if (popup) popup->OnClaimReward(cell);
    };
    uiRows.push_back(row->Setup(entries[i]->playerLevel, alignment, notReady, claim));
    // Ends on the last row whose level the player has reached, given entries in rising order. For
    // levels 1, 5 and 10, a player at level 7 gets row 1. Zero also stands for a player below the
    // first row.
    if (level >= entries[i]->playerLevel) reached = i;
  }
  rewardRowPrefab->SetActive(false);
  if (uiRows.empty()) return;

  const bool firstActive = uiRows.front()->IsActive();
  activeUpPanel->SetActive(firstActive);
  deactiveUpPanel->SetActive(!firstActive);
  // Both caps take the same place; only one of the pair is visible, so their order does not
  // matter.
  activeUpPanel->SetSiblingIndex(1);
  deactiveUpPanel->SetSiblingIndex(1);
  const bool lastActive = uiRows.back()->IsActive();
  activeDownPanel->SetActive(lastActive);
  deactiveDownPanel->SetActive(!lastActive);
  // The bottom caps can move to the end only now that all rows have been cloned.
  activeDownPanel->SetSiblingIndex(kEnd);
  deactiveDownPanel->SetSiblingIndex(kEnd);

  const int b = std::min(static_cast<int>(content->Children().size()), reached);
  // By the child order noted at kChildrenBeforeRows, the template and caps take 0 to 2 and rows 0
  // and 1 take 3 and 4. For b = 1 the index is 5, right after row 1. The first row sends the
  // marker to the top, the last to the very end.
  headPlayerLevelSeprator->SetSiblingIndex(b == 0 ? 0 : b == count - 1 ? kEnd : b + kChildrenBeforeRows);
}

void Popup_GrowthFund::RefreshRewards() {
  for (const Ref<UiGrowthFundRewardRow>& row : uiRows) row->Refresh();
}

// The tests run from the broadest reason to the narrowest, and only the first that applies is
// shown: a locked reward in an inactive pack reports the pack.
void Popup_GrowthFund::OnNotReadyReward(Ref<UiGrowthFundRewardPresenter> presenter) {
  const ToastMessageConfig::GrowthFundMessages& texts = ToastMessageConfig::Instance().growthFund;
  if (!presenter->IsActive()) {
    UiToastMessage::ShowByKey(texts.isDeactive);
  } else if (presenter->IsLocked()) {
    UiToastMessage::ShowByKey(texts.isLocked);
  } else if (presenter->IsClaimed()) {
    UiToastMessage::ShowByKey(texts.alreadyClaimed);
  }
}

void Popup_GrowthFund::OnClaimReward(Ref<UiGrowthFundRewardPresenter> presenter) {
  // A cell may have no model; then nothing is claimed and the rows are only redrawn.
  if (presenter->Model()) GrowthFundLogic::RewardClaimed(*presenter->Model());
  RefreshRewards();
}

float Popup_GrowthFund::PreClose() {
  // Unsubscribes before the close callback runs, so a purchase that completes later no longer
  // reaches the rows.
  App::Events::Purchase::OnBillingSuccessed.Unsubscribe(this);
  if (const auto closed = std::exchange(onClose, nullptr)) Guarded(closed);
  return GameState::PreClose();
}

}  // namespace Varrow
