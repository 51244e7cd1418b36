/*
 * Takes a chest from its start button to the claim of its prizes. Start runs the lights, their end
 * calls ShowItems, and closing the list that it opens leads to ClaimItems. A subclass supplies the
 * list and the claim, and must have filled `selectedItemsIndex` before the player can press start.
 */
#include "game/battle/popups/ring_popup.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene.h"
#include "game/battle/popups/popup_game_items_details.h"
#include "game/battle/popups/ui_supply_selection_effect.h"
#include "game/framework/states/game_manager.h"

namespace Varrow {

using Quorvel::GameManager;

void RingPopup::Describe(Fields& fields) {
  fields("startButton", startButton).Required();
  fields("effectSkipButton", effectSkipButton).Required();
  fields("selectionEffect", selectionEffect).Required();
}

const std::vector<Ref<UiSupplySelectionItem>>& RingPopup::Cells() const { return selectionEffect->Items(); }

void RingPopup::AwaitStart() {
  effectSkipButton->SetActive(false);
  effectSkipButton->onClick.Subscribe(this, [this] { SkipEffect(); });
  startButton->SetActive(true);
  startButton->onClick.Subscribe(this, [this] { Start(); });
}

void RingPopup::Start() {
  // Hidden first, so that a second press cannot start the lights again.
  startButton->SetActive(false);
  effectSkipButton->SetActive(CanSkip());
  selectionEffect->StartSelectEffect(selectedItemsIndex, [this] { ShowItems(); });
  OnSpinStarted();
}

void RingPopup::SkipEffect() { selectionEffect->SkipEffect(); }

// A popup that the battle's end has closed shows and pays nothing more.
void RingPopup::ShowItems() {
  if (!GameManager::IsOpen(this)) return;
  effectSkipButton->SetActive(false);
  const Ref<Popup_GameItemsDetails> details = GameManager::OpenPopup<Popup_GameItemsDetails>();
  details->Setup([self = Ref(this)] {
    // The prizes are claimed only if this call really closed the popup, so they cannot be paid
    // twice.
    if (self && GameManager::ClosePopup(self)) self->ClaimItems();
  });
  ListItems(*details);
}

}  // namespace Varrow
