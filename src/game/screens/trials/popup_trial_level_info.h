#pragma once

#include <functional>

#include "game/framework/states/game_state.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiRewardPresenter;

// Tells a trial's twist and its prize, and asks whether to start it.
class Popup_TrialLevelInfo final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  // `closed` runs just before it closes, with whether the player chose to start.
  Ref<Popup_TrialLevelInfo> Setup(int chapterIndex, int trialIndex, bool isPassed, std::function<void(bool)> closed);
  void SetupRewards(bool isPassed, int gemCount, int evolutionCount);

  void Back() override;

 private:
  Ref<Quorvel::Localization::LocalText> chapterTitle;
  Ref<Node> trialInfo1;
  Ref<Node> trialInfo2;
  Ref<Node> trialInfo3;
  Ref<UiRewardPresenter> gemPresenter;
  Ref<UiRewardPresenter> evolutionPresenter;
  Ref<Button> startButton;

  std::function<void(bool)> onClose;
  bool result = false;
};

}  // namespace Varrow
