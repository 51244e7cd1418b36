/*
 * Fills the parts of the growth fund ladder: the pack purchase buttons, the level bars and the
 * reward cells. A row's Setup stores its level, hands two callbacks to its cells and calls
 * Refresh, which pairs cells with packs by position and finds the balance row and profile entry by
 * pack id. A cell keeps the data of its last refresh and derives its look and its answer to a tap
 * from it, while pack ownership is asked of GrowthFundLogic anew. Claiming is left to the
 * callback; the cells do not write the reward state themselves.
 */
#include "game/screens/growth_fund/ui_growth_fund_rows.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "game/data/balance/shop_lookups.h"
#include "game/data/helpers/numbers.h"
#include "game/framework/localization/local_text.h"
#include "game/meta/billing/billing_logic.h"
#include "game/meta/growth_fund/growth_fund_logic.h"
#include "game/meta/rewards/reward_info.h"
#include "game/profile/profile.h"

namespace Varrow {

namespace Balance = BalanceKit::BalanceUtils::GrowthFund;

// A pack.

Ref<UiGrowthFundIapPack> UiGrowthFundIapPack::Setup(const BalanceKit::GrowthFundPackModel& row) {
  // Stored first because ShowPurchaseButton reads it: with no model the button would be hidden.
  model = row;
  SetData(row.packSku, row.packPrice);
  ShowPurchaseButton();
  return this;
}

void UiGrowthFundIapPack::ShowPurchaseButton() {
  purchaseButton->SetActive(model && !GrowthFundLogic::IsPackPurchased(model->packId));
}

// The pack is marked bought whether or not the popup is still open when the store answers.
void UiGrowthFundIapPack::PurchaseRequest() {
  // A tap before Setup, or on a pack already owned, starts no purchase.
  if (!model || GrowthFundLogic::IsPackPurchased(model->packId)) return;
  // The callback copies the id and calls a static function, so it needs no member of this
  // component, which may be gone by then.
  Zyl::BillingLogic::Purchase(model->packSku,
                              [packId = model->packId, pack = Ref(this)] { OnPurchasedSuccessed(packId, pack); });
}

void UiGrowthFundIapPack::OnPurchasedSuccessed(int packId, Ref<UiGrowthFundIapPack> pack) {
  // Ownership is recorded first, since ShowPurchaseButton asks for it when deciding whether to
  // hide the button.
  GrowthFundLogic::PackPurchaseSuccess(packId);
  if (pack) pack->ShowPurchaseButton();
}

// The level bar.

void UiGrowthFundLevelBar::Describe(Fields& fields) {
  fields("levelText", levelText).Required();
  fields("upPanel", upPanel).Required();
  fields("downPanel", downPanel).Required();
  fields("upDeactivePanel", upDeactivePanel).Required();
  fields("downDeacitvePanel", downDeacitvePanel).Required();
  fields("playerLevelDeactivePanel", playerLevelDeactivePanel).Required();
}

void UiGrowthFundLevelBar::Set(int level, bool active, int alignment) {
  // An alignment of 1 hides the upper piece and -1 the lower one, while 0 shows both, so the line
  // stops at the two ends of the ladder.
  upPanel->SetActive(alignment <= 0);
  downPanel->SetActive(alignment >= 0);
  upDeactivePanel->SetActive(!active);
  downDeacitvePanel->SetActive(!active);
  playerLevelDeactivePanel->SetActive(!active);
  levelText->SetFormatedText(level);
}

// A cell.

void UiGrowthFundRewardPresenter::UiGrowthFundRewardContainer::Describe(Fields& fields) {
  fields("activePanel", activePanel).Required();
  fields("activeIcon", activeIcon).Required();
  fields("deActivePanel", deActivePanel).Required();
  fields("deActiveIcon", deActiveIcon).Required();
}

void UiGrowthFundRewardPresenter::RewardItem::Describe(Fields& fields) {
  fields("type", type);
  fields("container", container);
}

void UiGrowthFundRewardPresenter::Describe(Fields& fields) {
  fields("activePanel", activePanel).Required();
  fields("deactivePanel", deactivePanel).Required();
  fields("button", button).Required();
  fields("claimedPanel", claimedPanel).Required();
  fields("rewardValueText", rewardValueText).Required();
  fields("lockPanel", lockPanel).Required();
  fields("uiRewardItems", uiRewardItems);
}

// A cell without a profile entry counts as unclaimed.
bool UiGrowthFundRewardPresenter::IsClaimed() const {
  return profileModel && profileModel->rewardState == RewardState::Claimed;
}

// Locked means that the level is reached but the pack is not owned. For a row of level 10 and an
// unowned pack, a player at level 10 sees the lock; at level 9 the cell is merely inactive, and
// OnClick refuses it through IsActive instead.
bool UiGrowthFundRewardPresenter::IsLocked() const {
  if (IsClaimed() || !model) return false;
  return isActive && !GrowthFundLogic::IsPackPurchased(model->packId);
}

void UiGrowthFundRewardPresenter::Setup(Callback notReady, Callback claim) {
  onNotReady = std::move(notReady);
  onClaim = std::move(claim);
  // Clearing first keeps a repeated Setup from subscribing OnClick twice, which would run it twice
  // for one tap.
  button->onClick.Clear();
  button->onClick.Subscribe(this, [this] { OnClick(); });
}

void UiGrowthFundRewardPresenter::Refresh(Shared<GrowthFundPackRewardProfileModel> entry,
                                          std::optional<BalanceKit::GrowthFundRewardModel> row, bool active) {
  // These three are stored before anything is drawn, because IsLocked and IsClaimed below read
  // them.
  isActive = active;
  model = std::move(row);
  profileModel = std::move(entry);
  // The looks are switched off first, as the cell may have shown another reward type or state at
  // its last refresh.
  for (const RewardItem& item : uiRewardItems) {
    item.container.activePanel->SetActive(false);
    item.container.deActivePanel->SetActive(false);
    item.container.activeIcon->SetActive(false);
    item.container.deActiveIcon->SetActive(false);
  }
  // Without a balance row there is no reward: the amount is hidden and the icons stay off, but the
  // panels below are still set.
  const Shared<RewardInfo> reward = model ? RewardInfo::Parse(*model) : nullptr;
  rewardValueText->SetActive(reward != nullptr);
  if (reward) {
    // A reward type that has no item in the list shows its amount without an icon.
    const auto item = std::ranges::find(uiRewardItems, reward->rewardData->type, &RewardItem::type);
    if (item != uiRewardItems.end()) {
      const UiGrowthFundRewardContainer& look = item->container;
      (active ? look.activePanel : look.deActivePanel)->SetActive(true);
      (active ? look.activeIcon : look.deActiveIcon)->SetActive(true);
    }
    rewardValueText->SetFormatedText(ExtensionMethods::ToKMB(reward->rewardData->count));
  }
  activePanel->SetActive(active);
  deactivePanel->SetActive(!active);
  lockPanel->SetActive(IsLocked());
  claimedPanel->SetActive(IsClaimed());
  // OnClick leaves the button disabled after handing over a claim, so this refresh is what makes
  // it usable again.
  button->SetInteractable(true);
}

// A cell whose level is reached and whose pack is owned can be claimed even while its entry is not ready yet.
void UiGrowthFundRewardPresenter::OnClick() {
  // Disabled before the callbacks run, so that a second tap cannot send the same claim again. The
  // refused path enables it again itself.
  button->SetInteractable(false);
  // The entry's reward state is tested for Claimed alone, so other states go on to onClaim; a
  // missing entry or balance row is refused.
  if (IsLocked() || !IsActive() || IsClaimed() || !model || !profileModel) {
    if (onNotReady) onNotReady(this);
    button->SetInteractable(true);
    return;
  }
  if (onClaim) onClaim(this);
}

// A row.

void UiGrowthFundRewardRow::Describe(Fields& fields) {
  fields("levelBar", levelBar).Required();
  fields("freeItem", freeItem).Required();
  fields("pack1Item", pack1Item).Required();
  fields("pack2Item", pack2Item).Required();
}

// Reaching the level is enough: a row of level 10 is active at player level 10.
bool UiGrowthFundRewardRow::IsActive() const { return Profile::PlayerLevel().value >= playerLevel; }

Ref<UiGrowthFundRewardRow> UiGrowthFundRewardRow::Setup(int level, int alignment, Callback notReady, Callback claim) {
  SetActive(true);
  // Must come before IsActive and Refresh, which both work from this level.
  playerLevel = level;
  levelBar->Set(level, IsActive(), alignment);
  // The callbacks are passed on as copies, because the three cells share them.
  for (const Ref<UiGrowthFundRewardPresenter>& cell : {freeItem, pack1Item, pack2Item}) cell->Setup(notReady, claim);
  Refresh();
  return this;
}

// Brings the cells up to date. The level bar is not touched here; its look comes from Setup.
void UiGrowthFundRewardRow::Refresh() {
  const auto& packs = Balance::GetPackModels();
  const GrowthFundLogic::RewardEntries entries = GrowthFundLogic::GetRewardProfileModelsByPlayerLevel(playerLevel);
  const std::vector<BalanceKit::GrowthFundRewardModel> rows = Balance::GetRewardModelsByPlayerLevel(playerLevel);
  const Ref<UiGrowthFundRewardPresenter> cells[] = {freeItem, pack1Item, pack2Item};
  for (std::size_t k = 0; k < std::size(cells); ++k) {
    Shared<GrowthFundPackRewardProfileModel> entry;
    std::optional<BalanceKit::GrowthFundRewardModel> row;
    // The cells' order must match that of the pack models. With two packs, the third cell gets
    // neither entry nor row and so shows no reward.
    if (k < packs.size()) {
      const int packId = packs[k].packId;
      // Both lookups go by pack id, so the order of the entries and rows does not matter, and one
      // that is not found stays empty.
      const auto foundEntry = std::ranges::find(entries, packId, [](const auto& e) { return e->packId; });
      if (foundEntry != entries.end()) entry = *foundEntry;
      const auto foundRow = std::ranges::find(rows, packId, &BalanceKit::GrowthFundRewardModel::packId);
      if (foundRow != rows.end()) row = *foundRow;
    }
    cells[k]->Refresh(entry, row, IsActive());
  }
}

}  // namespace Varrow
