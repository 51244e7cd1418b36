/*
 * Declares the patrol popup, whose users either call Open or create it through the game manager
 * and then call Setup. The scene fills the Ref members through Describe, and Setup relies on them
 * being there.
 */
#pragma once

#include <functional>

#include "game/framework/states/game_state.h"

class Button;
class UiRewardPanel;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiTutorialPanel;

// Shows how long the patrol has run and what it has earned, and hands that to the reward popup.
class Popup_Patrol final : public Quorvel::GameState {
 public:
  static void Open();

  void Describe(Fields& fields) override;

  // Wires the buttons and draws the first state; returns the popup itself for chaining. An empty
  // callback is fine.
  Ref<Popup_Patrol> Setup(std::function<void()> closed);
  void Refresh();
  // Does no more than refresh when nothing can be claimed yet.
  void Claim();

  void Back() override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void SetupButtons();
  void SetupInformation();
  void RefreshRewardPanel();
  void RefreshPatrolTime();
  void RefreshButtons();

  Ref<Button> closeButton;
  Ref<Button> quickEarningButton;
  Ref<Button> claimButton;
  // Takes the place of claimButton while no claim is possible.
  Ref<Button> disabledClaimButton;
  Ref<Quorvel::Localization::LocalText> disabledClaimText;
  Ref<Quorvel::Localization::LocalText> CoinEarningRate;
  Ref<Quorvel::Localization::LocalText> expEarningRate;
  Ref<Quorvel::Localization::LocalText> patrolTime;
  Ref<UiRewardPanel> rewardPanel;
  Ref<UiTutorialPanel> quickEarningTutorial;
  float patrolTimeRefreshInterval = 1;  // seconds

  // Seconds gathered since the last periodic refresh.
  float patrolTimeRefreshTimer = 0;
  // Run by Back before the popup closes; other ways of closing do not go through it.
  std::function<void()> onClose;
};

}  // namespace Varrow
