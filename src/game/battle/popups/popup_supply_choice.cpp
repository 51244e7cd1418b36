/*
 * Deals the level-up cards, lets the player redeal them while refreshes last, and grants the one
 * that is taken. Setup starts Deal as a routine, which clears the cards, draws an offer and, a
 * moment later, pulses the supplies that pair with it. Each card calls back into a claim method,
 * and these all pass through Claim, which grants once and closes the popup. The refresh count
 * lives in the player's stats, not in the popup.
 */
#include "game/battle/popups/popup_supply_choice.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/offers/supply_choice_logic.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/popups/ui_supply_choice_item.h"
#include "game/data/balance/gameplay_lookups.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;

// Both the card's label and the claim ask here, so the amount shown and the amount paid come from
// one source.
int CoinsInsteadOfSupply() { return BalanceKit::BalanceUtils::Supply::GetCoinCountInsteadOfSupply().value; }

// Starts the pulse of the slot that shows the partner. Answers whether there is one.
bool PulseSlotOf(const Shared<SupplyDefinition>& partner, const SupplySlots& slots) {
  // Many supplies may have no partner, and a null one must not be searched for among the slots.
  if (!partner) return false;
  const auto slot = std::ranges::find(slots, partner, [](const auto& item) { return item->Definition(); });
  if (slot == slots.end()) return false;
  (*slot)->CheckEvolveState(true);
  return true;
}

}  // namespace

void Popup_SupplyChoice::Describe(Fields& fields) {
  fields("supplyItems", supplyItems).Required();
  fields("playerSkillLevelText", playerSkillLevelText).Required();
  fields("activeSupplies", activeSupplies).Required();
  fields("passiveSupplies", passiveSupplies).Required();
  fields("refreshButton", refreshButton).Required();
  fields("refreshText", refreshText).Required();
}

Ref<Popup_SupplyChoice> Popup_SupplyChoice::Setup(std::function<void()> closed) {
  Begin(std::move(closed));
  const Info::PlayerStats& stats = GameInfo::Player().stats;
  playerSkillLevelText->SetFormatedText(stats.skillLevel);
  ShowLearnedSupplies(activeSupplies, passiveSupplies, /*showStars=*/false);
  // The handle is kept so that Refresh can stop a deal that is still waiting to highlight.
  dealing = Run(Deal());

  refreshButton->SetActive(stats.supplyRefreshCount > 0);
  refreshButton->onClick.Subscribe(this, [this] { Refresh(); });
  ShowRefreshesLeft();
  return this;
}

// Walks every card against every possible choice, since the draw has not been made and any supply
// may land on any card. The level is one above the player's, the same that FillCards will show.
void Popup_SupplyChoice::TellShows(ShowsAhead& shows) const {
  const Info::PlayerInfo& player = GameInfo::Player();
  const SupplyDefinitions choices = SupplyChoiceLogic::LevelUpChoices(player);
  for (const Ref<UiSupplyChoiceItem>& card : supplyItems) {
    for (const Shared<SupplyDefinition>& supply : choices) {
      card->MayShow(shows, *supply, player.logic->GetSupplyLevel(supply) + 1);
    }
    card->MayShow(shows, Factory::Icons().singleCoinIcon);
    card->MayShow(shows, Factory::Icons().meatIcon);
  }
  TellLearnedSupplies(shows, activeSupplies, passiveSupplies);
}

Routine Popup_SupplyChoice::Deal() {
  for (const Ref<UiSupplyChoiceItem>& card : supplyItems) card->Clean();
  // Pulses left from the last deal are stopped first. Only the active slots need this, because
  // HighlightPartners searches no others.
  for (const Ref<UiSupplyStatItem>& slot : activeSupplies) slot->CheckEvolveState(false);
  FillCards();
  co_await RealSeconds(0.1f);
  HighlightPartners();
}

// Cards are filled from the left: supplies, then coins, then food, until either the offer or the
// cards run out. With three cards and an offer of two supplies, coins and food, the coins take the
// third card and the food is dropped.
void Popup_SupplyChoice::FillCards() {
  const Info::PlayerInfo& player = GameInfo::Player();
  const SupplyChoiceLogic::Offer offer =
      SupplyChoiceLogic::GetWeightedSupplyDefinitionList(player, Config::Gameplay().maxSupplyChoice);

  auto card = supplyItems.begin();
  const auto cardLeft = [&] { return card != supplyItems.end(); };
  for (const Shared<SupplyDefinition>& definition : offer.supplies) {
    if (!cardLeft()) break;
    // A card offers the next level: a supply held at level 2 is shown, and later granted, with its
    // upgrade for level 3.
    const int level = player.logic->GetSupplyLevel(definition) + 1;
    (*card++)->SetSupply({definition, Factory::Supplies().GetUpgradeConfig(definition->id, level)},
                         [this](const SupplyInfo& supply) { OnSupplyClaim(supply); });
  }
  if (offer.coinItem && cardLeft()) {
    (*card++)->SetCoinItem(CoinsInsteadOfSupply(), Factory::Icons().singleCoinIcon, [this] { OnClaimCoin(); });
  }
  // The food comes last, so the iterator need not move on.
  if (offer.healItem && cardLeft()) (*card)->SetHealItem(Factory::Icons().meatIcon, [this] { OnClaimHealItem(); });
}

void Popup_SupplyChoice::HighlightPartners() {
  for (const Ref<UiSupplyChoiceItem>& card : supplyItems) {
    const Shared<SupplyDefinition>& definition = card->Info().definition;
    // A card without a supply has no partners to look for.
    if (!definition) continue;
    // Each of the two partners has its own mark on the card, lit only if that partner sits in an
    // active slot, which then pulses too.
    card->CheckEvolveState1(PulseSlotOf(definition->evolveSupply1, activeSupplies));
    card->CheckEvolveState2(PulseSlotOf(definition->evolveSupply2, activeSupplies));
  }
}

void Popup_SupplyChoice::Refresh() {
  // A reference, so the decrement below reaches the player's stats.
  int& refreshesLeft = GameInfo::Player().stats.supplyRefreshCount;
  if (refreshesLeft <= 0 || !GameManager::IsOpen(this)) return;
  // Without this, the old deal's delayed highlight could still run over the new cards.
  dealing.Stop();
  dealing = Run(Deal());
  --refreshesLeft;
  ShowRefreshesLeft();
}

void Popup_SupplyChoice::ShowRefreshesLeft() {
  const int left = GameInfo::Player().stats.supplyRefreshCount;
  refreshText->SetFormatedText(left);
  // The button is hidden at zero; Refresh checks the count as well and does not rely on that.
  Quorvel::UiShowHide::SetVisible(refreshButton->GetNode(), left > 0);
}

void Popup_SupplyChoice::OnSupplyClaim(const SupplyInfo& supply) {
  Claim([&] { GameInfo::Player().logic->AddSupply(supply.definition, supply.upgrade); });
}

void Popup_SupplyChoice::OnClaimCoin() {
  Claim([] { GameInfo::logic->CollectCoin(GameInfo::Player(), CoinsInsteadOfSupply()); });
}

void Popup_SupplyChoice::OnClaimHealItem() {
  Claim([] { GameInfo::logic->CollectFood(GameInfo::Player()); });
}

// A grant that fails must not leave the battle stuck behind the popup.
void Popup_SupplyChoice::Claim(const std::function<void()>& grant) {
  // After one card is claimed the popup is no longer open, so a tap on another card grants
  // nothing.
  if (!GameManager::IsOpen(this)) return;
  Guarded(grant);
  GameManager::ClosePopup(this);
}

}  // namespace Varrow
