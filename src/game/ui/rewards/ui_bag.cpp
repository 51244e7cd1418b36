/*
 * Brings the bag in at a grant and passes the amount to that resource's counter, with the bag's
 * source position as the starting point. Each grant restarts the timer, and the bag leaves when
 * that runs out or a popup opens. The component's enabled state doubles as the record of whether
 * the bag is showing.
 */
#include "game/ui/rewards/ui_bag.h"

#include "engine/canvas/layout_rect.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/ui/counters/resource_counters.h"

Ref<UiBag> UiBag::Instance() {
  // Kept between calls and looked for again only when it is empty.
  static Ref<UiBag> instance;
  if (!instance) instance = Scene::FindFirst<UiBag>();
  // A bag made here has no drawer, which is why showHide is tested before each use.
  if (!instance) instance = Node::Create("UiBag")->Add<UiBag>();
  return instance;
}

void UiBag::Show() {
  const Ref<UiBag> bag = Instance();
  // Grants are paid as their popup closes, and the next popup in line may have opened just before.
  if (bag->popupOpenedFrame == Time::FrameCount()) return bag->Leave();
  bag->SetEnabled(true);
  bag->showingTimer = 0;
  bag->GetNode()->SetAsLastSibling();
  if (bag->showHide) bag->showHide->Show();
  bag->clearSpot.Update(true);
}

template <class Counter>
void UiBag::ShowAndFly(int amount) {
  Show();
  // The counter gets the amount even when Show has just sent the bag away.
  Counter::Add(Instance()->sourcePosition, amount);
}

void UiBag::AddDesignCard(int amount) { ShowAndFly<Varrow::UiDesignCardPresenter>(amount); }
void UiBag::AddReviveToken(int amount) { ShowAndFly<Varrow::UiReviveTokenPresenter>(amount); }
void UiBag::AddSivlerKey(int amount) { ShowAndFly<Varrow::UiSilverKeyPresenter>(amount); }
void UiBag::AddGoldKey(int amount) { ShowAndFly<Varrow::UiGoldKeyPresenter>(amount); }

void UiBag::Describe(Fields& fields) {
  fields("spot", spot).Required();
  fields("sourcePosition", sourcePosition).Required();
  fields("showHide", showHide).Required();
  fields("showingDuration", showingDuration).Positive();
}

bool UiBag::IsShowing() const { return Enabled(); }

void UiBag::OnCreate() {
  clearSpot = Varrow::ClearSpot(spot, showHide);
  Quorvel::GameManager::OnOpenState().Subscribe(this, [this](Ref<Quorvel::GameState> state) {
    if (!state || state == Quorvel::GameManager::CurrentState()) return;  // a screen, not a popup
    // Noted even while the bag is hidden, as a grant later in the same frame must not bring it in
    // over the popup.
    popupOpenedFrame = Time::FrameCount();
    if (Enabled()) Leave();
  });
}

void UiBag::OnUpdate() {
  clearSpot.Update();
  // With a duration of 2, a second grant at 1.5 seconds keeps the bag until 3.5.
  showingTimer += Time::UnscaledDelta();
  if (showingTimer >= showingDuration) Leave();
}

void UiBag::Leave() {
  SetEnabled(false);
  if (showHide) showHide->Hide();
}
