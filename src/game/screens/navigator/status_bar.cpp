/*
 * Shows or hides the strip of counters to suit the current state. Opening a state and going back
 * both lead to OnChangeState, which asks the state through IStatusBarProperty whether the bar
 * shows and which counters it needs. SetVisible then applies the answer and refreshes the
 * counters' values.
 */
#include "game/screens/navigator/status_bar.h"

#include "game/framework/states/game_manager.h"
#include "game/screens/navigator/ui_button_open_panel.h"
#include "game/ui/counters/resource_counters.h"

namespace Varrow {
namespace {

void RefreshCounters() {
  UiCoinsPresenter::RefreshPresenter();
  UiGemsPresenter::RefreshPresenter();
  UiEnergyPresenter::RefreshPresenter();
  UiEvolutionPresenter::RefreshPresenter();
  UiPlayerLevelPresenter::RefreshPresenter();
  UiPlayerExpPresenter::RefreshPresenter();
}

}  // namespace

void StatusBar::Describe(Fields& fields) {
  fields("uiCoinsPresenter", uiCoinsPresenter).Required();
  fields("uiGemsPresenter", uiGemsPresenter).Required();
  fields("uiEnergyPresenter", uiEnergyPresenter).Required();
  fields("uiEvolutionPresenter", uiEvolutionPresenter).Required();
  fields("safeAreaPanel", safeAreaPanel);
  fields("yPosAndroid", yPosAndroid);
  fields("yPosIos", yPosIos);
}

// Offers the two safe area positions as methods that can be called by name.
void StatusBar::Expose(Methods& methods) {
  methods("SetAndroidSafeArea", [this] { SetSafeArea("Android", yPosAndroid); });
  methods("SetIosSafeArea", [this] { SetSafeArea("iOS", yPosIos); });
}

void StatusBar::OnStart() {
  const auto follow = [this](Ref<Quorvel::GameState> state) { OnChangeState(state); };
  Quorvel::GameManager::OnOpenState().Subscribe(this, follow);
  Quorvel::GameManager::OnBackButton().Subscribe(this, follow);
}

void StatusBar::SetVisible(bool visible) {
  SetActive(visible);
  GetNode()->SetAsLastSibling();
  UiButtonOpenPanel::Refresh();
  // Runs on hiding too, so each call brings the counters up to date whatever `visible` is.
  RefreshCounters();
}

void StatusBar::OnChangeState(Ref<Quorvel::GameState> state) {
  const IStatusBarProperty* property = state->Cast<IStatusBarProperty>();
  // A state that doesn't implement the property leaves the bar as the one before it did.
  if (!property) return;
  // The counters are chosen before the bar is shown. When it is to be hidden the flags are not
  // read, and the earlier choice stays.
  if (property->CanShowStatusBar()) RefreshPresenters(property->StatusBarPresentersFlag());
  SetVisible(property->CanShowStatusBar());
}

// Each counter is set both ways: flags with only Coin and Gem show those two and hide energy and
// evolution.
void StatusBar::RefreshPresenters(StatusBarPresenterFlag flags) {
  uiCoinsPresenter->SetActive(HasFlag(flags, StatusBarPresenterFlag::Coin));
  uiGemsPresenter->SetActive(HasFlag(flags, StatusBarPresenterFlag::Gem));
  uiEnergyPresenter->SetActive(HasFlag(flags, StatusBarPresenterFlag::Energy));
  uiEvolutionPresenter->SetActive(HasFlag(flags, StatusBarPresenterFlag::Evolution));
}

void StatusBar::SetSafeArea(std::string_view platform, float y) {
  if (!safeAreaPanel) return Log::Error("Safe area panel is null.");
  Log::Info("{} safe area set.", platform);
  // Only the height changes; the current x is read back and kept.
  safeAreaPanel->SetAnchoredPosition({safeAreaPanel->AnchoredPosition().x, y});
}

}  // namespace Varrow
