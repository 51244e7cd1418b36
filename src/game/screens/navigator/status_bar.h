#pragma once

#include "game/framework/states/game_state.h"
#include "game/ui/bar_properties.h"

namespace Varrow {

// The strip of counters at the top of the menus. It follows the screen or popup that was last opened or returned to.
class StatusBar final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;

  bool IsVisible() const { return GetNode()->ActiveSelf(); }
  void SetVisible(bool visible);

 private:
  void OnStart() override;
  void OnChangeState(Ref<Quorvel::GameState> state);
  void RefreshPresenters(StatusBarPresenterFlag flags);
  void SetSafeArea(std::string_view platform, float y);

  Ref<Node> uiCoinsPresenter;
  Ref<Node> uiGemsPresenter;
  Ref<Node> uiEnergyPresenter;
  Ref<Node> uiEvolutionPresenter;
  Ref<LayoutRect> safeAreaPanel;
  float yPosAndroid = 0;
  float yPosIos = 0;
};

}  // namespace Varrow
