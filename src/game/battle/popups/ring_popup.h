#pragma once

#include <vector>

#include "game/battle/popups/offer_popup.h"

class Button;

namespace Varrow {

class Popup_GameItemsDetails;
class UiSupplySelectionEffect;
class UiSupplySelectionItem;

// A chest's prizes, drawn when it opens and then shown by lights that run around a ring of cells. They are claimed
// once the player has read their list.
class RingPopup : public OfferPopup {
 public:
  void Describe(Fields& fields) override;

  void SkipEffect();

 protected:
  const std::vector<Ref<UiSupplySelectionItem>>& Cells() const;  // in ring order
  void AwaitStart();

  virtual void OnSpinStarted() {}
  virtual bool CanSkip() const { return true; }
  virtual void ListItems(Popup_GameItemsDetails& details) = 0;
  virtual void ClaimItems() = 0;

  Ref<UiSupplySelectionEffect> selectionEffect;
  std::vector<int> selectedItemsIndex;  // the cells that the lights stop on

 private:
  void Start();
  void ShowItems();

  Ref<Button> startButton;
  Ref<Button> effectSkipButton;
};

}  // namespace Varrow
