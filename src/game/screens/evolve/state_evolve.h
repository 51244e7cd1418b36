#pragma once

#include <functional>
#include <vector>

#include "game/framework/states/game_state.h"
#include "game/ui/bar_properties.h"

namespace Quorvel::Audio {
class AudioPlayerProfile;
}

namespace Quorvel::Widgets {
class UiParticleEmitter;
}

namespace Varrow {

using Quorvel::Widgets::UiParticleEmitter;

class UiEvolveButton;
class UiEvolveUpgradeInfo;
class UiTutorialPanel;
class UiUpgradeButton;
class UiUpgradeCard;

// The evolve tab: a winding path of cards, one for each player level, with the permanent upgrades bought with coins
// and the evolutions bought with evolution material.
class State_Evolve final : public Quorvel::GameState, public INavigatorProperty, public IStatusBarProperty {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;  // "IdleClicked", for a tap beside the buttons

  bool CanShowNavigator() const override { return true; }
  bool CanShowStatusBar() const override { return true; }
  StatusBarPresenterFlag StatusBarPresentersFlag() const override { return statusBarPresenterFlag; }

  Ref<State_Evolve> Setup(std::function<void()> closed = {});

  // The next upgrade to buy; none once every one is bought or while its card is not built.
  Ref<UiUpgradeButton> HeadUpgradeButton() const;
  const std::vector<Ref<UiUpgradeCard>>& Cards() const { return upgradeCards; }
  bool Built() const { return built; }

  void OnClickUpdateItem(Ref<UiUpgradeButton> button);
  void OnClickEvolveItem(Ref<UiEvolveButton> button);
  void ClaimUpgrade(Ref<UiUpgradeButton> button);
  void ClaimEvolve(Ref<UiEvolveButton> button);
  void IdleClicked();
  void SetHandPointerCheckingActive(bool active, bool resetTimer);

  float PreClose() override;
  void Back() override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine Build();
  Routine ShowInfo(Ref<UiUpgradeButton> upgrade, Ref<UiEvolveButton> evolve);
  Ref<UiUpgradeCard> CardAt(int levelIndex) const;  // none when not built yet
  void Celebrate(Ref<Node> button, const Shared<Quorvel::Audio::AudioPlayerProfile>& sound);

  StatusBarPresenterFlag statusBarPresenterFlag{};
  Ref<Node> content;
  Ref<UiUpgradeCard> upgradeCardPrefab;
  Ref<UiEvolveUpgradeInfo> upgradeInfo;
  Ref<UiParticleEmitter> claimedParticle;
  Ref<Node> headPlayerLevelSeprator;
  float idleCheckInterval = 5;  // seconds
  Ref<Node> handPointer;
  Ref<UiTutorialPanel> tutorialPanel_Step2;
  Ref<UiTutorialPanel> tutorialPanel_Step3;
  Shared<Quorvel::Audio::AudioPlayerProfile> showInfoSound;
  Shared<Quorvel::Audio::AudioPlayerProfile> upgradeSound;
  Shared<Quorvel::Audio::AudioPlayerProfile> evolveSound;

  std::function<void()> onClose;
  std::vector<Ref<UiUpgradeCard>> upgradeCards;
  bool levelSepratorFitted = false;
  float idleTimer = 0;
  bool handPointerCheckingEnable = false;
  bool built = false;
  RoutineHandle showingInfo;
};

}  // namespace Varrow
