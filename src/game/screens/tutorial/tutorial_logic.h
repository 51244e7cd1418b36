#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/game_feature.h"

namespace Varrow {

class UiTutorialPanel;

// Queues the first tutorial panel of each feature that unlocks, and shows them one by one at the next quiet moment.
// The queue is not saved.
class TutorialLogic final : public Component {
 public:
  struct UiTutorialItem {
    void Describe(Fields& fields);

    GameFeature feature = GameFeature::Evolve;
    Ref<UiTutorialPanel> tutorialPanel;
  };

  static Ref<TutorialLogic> Instance();  // the scene's, or else a new one without panels

  // For a screen, after an action that may have unlocked something. Replaces a check that is still running.
  static void StartChecking();
  // Unlocks, then the queue; and if the player followed no panel, the way back to the battle.
  static Routine Checking();
  // Shows queued panels until the player follows one. The rest wait for the next check.
  static Routine CheckTutorials();
  static Routine CheckBattleTutorials_Step1();

  static void AddToQueue(Ref<UiTutorialPanel> panel);  // unless it is queued already
  static void OnPassStep() { SetCheckingFlag(false); }
  static bool CheckingFlag();
  static void SetCheckingFlag(bool value);

  // What following the feature's first panel does when that has no link button.
  static void SetOnClickAction(GameFeature feature, std::function<void()> onClick);

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

 private:
  void OnStart() override;
  void FeatureUnlocked(GameFeature feature) const;
  Ref<UiTutorialPanel> PanelOf(GameFeature feature) const;

  std::vector<UiTutorialItem> panels;
  Ref<UiTutorialPanel> battleTutorial_Step1;
  RoutineHandle checkingCoroutine;
};

}  // namespace Varrow
