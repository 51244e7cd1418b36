#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/profile/profile_trial.h"

class Button;
class Image;

namespace Varrow {

// One trial's button: it explains the lock, opens the way to the battle, or pays for a won trial.
class UiTrialLevelItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(int chapter, int trial, TrialLevelState state, std::function<void()> claimed);

 private:
  void OnCreate() override;
  void OnTap();
  void OpenPopup_LevelInfo();
  void ClaimReward();

  Ref<Button> button;
  Ref<Image> chapterIcon;
  Ref<Node> unlockPanel;
  Ref<Node> lockPanel;
  Ref<Node> rewardReadyPanel;
  Ref<Node> rewardClaimedPanel;

  int chapterIndex = 0;
  int trialIndex = 0;
  TrialLevelState levelState = TrialLevelState::Lock;
  std::function<void()> OnClaimReward;
};

}  // namespace Varrow
