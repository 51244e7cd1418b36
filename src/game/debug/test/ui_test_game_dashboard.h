#pragma once

#include "engine/scene/component.h"

class Button;
class Toggle;
class UiTest_PlayerStat;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow::Test {

class UiTest_CollectablePanel;
class UiTest_EnemyPanel;
class UiTest_SupplyPanel;

// The battle dashboard of test mode, inside the battle screen: god mode, damage numbers, a skill level-up, win and
// lose, two live counters and four panels. Each battle screen registers its own.
class UiTest_GameDashboard final : public Component {
 public:
  // False without an instance. Writing shows or hides it and lifts it above its siblings.
  static bool IsActive();
  static void SetIsActive(bool active);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void WirePanels();

  static inline Ref<UiTest_GameDashboard> instance;

  Ref<Button> openCloseSuppliePanel;
  Ref<UiTest_SupplyPanel> supplyPanel;
  Ref<Button> openCloseCollectablePanel;
  Ref<UiTest_CollectablePanel> collectablePanel;
  Ref<Button> openCloseEnemyPanel;
  Ref<UiTest_EnemyPanel> enemyPanel;
  Ref<Button> openCloseStatPanel;
  Ref<::UiTest_PlayerStat> statPanel;
  Ref<Button> levelUp;
  Ref<Toggle> godMode;
  Ref<Toggle> damageTextEffect;
  Ref<Button> winButton;
  Ref<Button> loseButton;
  Ref<Quorvel::Localization::LocalText> enemyCountText;
  Ref<Quorvel::Localization::LocalText> dianmondCountText;
  int shownEnemies = -1;
  int framesShown = 0;
  int shownDiamonds = -1;
};

}  // namespace Varrow::Test
