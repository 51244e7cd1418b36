#pragma once

#include <vector>

#include "engine/canvas/shows_ahead.h"
#include "engine/core/shared.h"
#include "game/battle/popups/offer_popup.h"
#include "game/battle/popups/ui_supply_stat_item.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiSupplyChoiceItem;
struct SupplyInfo;

// The level-up: a few cards, of which the player takes one.
class Popup_SupplyChoice final : public OfferPopup, public IShowsAhead {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_SupplyChoice> Setup(std::function<void()> closed);
  // Any card may offer any supply that the offer may draw, or the coins or the food.
  void TellShows(ShowsAhead& shows) const override;

 private:
  Routine Deal();
  void FillCards();
  void HighlightPartners();
  void Refresh();
  void ShowRefreshesLeft();

  void OnSupplyClaim(const SupplyInfo& supply);
  void OnClaimCoin();
  void OnClaimHealItem();
  void Claim(const std::function<void()>& grant);

  std::vector<Ref<UiSupplyChoiceItem>> supplyItems;
  Ref<Quorvel::Localization::LocalText> playerSkillLevelText;
  SupplySlots activeSupplies;
  SupplySlots passiveSupplies;
  Ref<Button> refreshButton;
  Ref<Quorvel::Localization::LocalText> refreshText;

  RoutineHandle dealing;
};

}  // namespace Varrow
