/*
 * Runs the test controls inside a battle. Static calls reach the screen through one shared
 * instance, which OnStart points at the dashboard that started last. OnStart copies the Config
 * switches into the toggles and subscribes the buttons, whose battle actions go to whatever logic
 * GameInfo holds when they are pressed. Each update then refreshes two counters and, in a test
 * battle, lets the enemy panel build itself ahead.
 */
#include "game/debug/test/ui_test_game_dashboard.h"

#include "engine/canvas/toggle.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/numbers/heal_text_effect_presenter.h"
#include "game/data/config/config.h"
#include "game/data/info/game_info.h"
#include "game/debug/test/game_logic_test.h"
#include "game/debug/test/ui_test_collectable_panel.h"
#include "game/debug/test/ui_test_enemy_panel.h"
#include "game/debug/test/ui_test_player_stat.h"
#include "game/debug/test/ui_test_supply_panel.h"
#include "game/framework/localization/local_text.h"
#include "game/screens/boot/app.h"

namespace Varrow::Test {

bool UiTest_GameDashboard::IsActive() { return instance && instance->GetNode()->ActiveSelf(); }

void UiTest_GameDashboard::SetIsActive(bool active) {
  // A test mode change can arrive between OnCreate and OnStart, when the instance may still be
  // empty. Nothing is lost then, as OnStart reads the flag itself.
  if (!instance) return;
  instance->SetActive(active);
  instance->GetNode()->SetAsLastSibling();
}

void UiTest_GameDashboard::Describe(Fields& fields) {
  fields("openCloseSuppliePanel", openCloseSuppliePanel).Required();
  fields("supplyPanel", supplyPanel).Required();
  fields("openCloseCollectablePanel", openCloseCollectablePanel).Required();
  fields("collectablePanel", collectablePanel).Required();
  fields("openCloseEnemyPanel", openCloseEnemyPanel).Required();
  fields("enemyPanel", enemyPanel).Required();
  fields("openCloseStatPanel", openCloseStatPanel).Required();
  fields("statPanel", statPanel).Required();
  fields("levelUp", levelUp).Required();
  fields("godMode", godMode).Required();
  fields("damageTextEffect", damageTextEffect).Required();
  fields("winButton", winButton).Required();
  fields("loseButton", loseButton).Required();
  fields("enemyCountText", enemyCountText).Required();
  fields("dianmondCountText", dianmondCountText).Required();
}

void UiTest_GameDashboard::OnCreate() {
  // The handler captures nothing: it switches whichever dashboard holds the instance, not
  // necessarily this one.
  App::OnTestModeChanged.Subscribe(this, [](bool on) { SetIsActive(on); });
}

void UiTest_GameDashboard::OnStart() {
  // Must come before SetIsActive, which returns early without an instance.
  instance = this;
  SetIsActive(Config::TestMode());
  WirePanels();
  // The cast gives null for an absent logic as well as for another mode, so the button shows in a
  // test battle only. OnUpdate later takes the button's state as its sign of a test battle.
  openCloseEnemyPanel->SetActive(dynamic_cast<GameLogic_Test*>(GameInfo::logic.get()) != nullptr);

  // Set silently and before subscribing, so that showing the stored value does not write it back
  // to Config.
  godMode->SetIsOnSilently(Config::GodMode());
  godMode->onValueChanged.Subscribe(this, [](bool on) { Config::SetGodMode(on); });
  damageTextEffect->SetIsOnSilently(Config::DamageTextEffect());
  damageTextEffect->onValueChanged.Subscribe(this, [](bool on) {
    Config::SetDamageTextEffect(on);
    HealTextEffectPresenter::SetEnable(on);
  });

  // The controller that runs when the button is pressed, which is this screen's until its battle ends.
  levelUp->onClick.Subscribe(this, [] {
    // Once finishState has left None, a press does nothing.
    if (GameInfo::logic && GameInfo::finishState == GameFinishState::None) {
      GameInfo::logic->PlayerSkillLevelUp(GameInfo::Player());
    }
  });
  winButton->onClick.Subscribe(this, [] {
    if (GameInfo::logic) GameInfo::logic->GameFinished(GameFinishState::Win);
  });
  loseButton->onClick.Subscribe(this, [] {
    if (GameInfo::logic) GameInfo::logic->GameFinished(GameFinishState::Lose);
  });
}

// The supply, collectable and enemy panels exclude one another: each button closes the other two
// before it toggles its own. The stat panel is toggled alone and can stay open beside them.
void UiTest_GameDashboard::WirePanels() {
  openCloseSuppliePanel->onClick.Subscribe(this, [this] {
    collectablePanel->SetIsActive(false);
    enemyPanel->SetIsActive(false);
    supplyPanel->SetIsActive(!supplyPanel->IsActive());
  });
  openCloseCollectablePanel->onClick.Subscribe(this, [this] {
    supplyPanel->SetIsActive(false);
    enemyPanel->SetIsActive(false);
    collectablePanel->SetIsActive(!collectablePanel->IsActive());
  });
  openCloseEnemyPanel->onClick.Subscribe(this, [this] {
    supplyPanel->SetIsActive(false);
    collectablePanel->SetIsActive(false);
    enemyPanel->Setup();  // what was not built ahead
    enemyPanel->SetIsActive(!enemyPanel->IsActive());
  });
  openCloseStatPanel->onClick.Subscribe(this, [this] { statPanel->SetIsActive(!statPanel->IsActive()); });
}

void UiTest_GameDashboard::OnUpdate() {
  // The enemy panel reads every enemy and boss: in a test battle that is done ahead, an entry a frame, once the
  // battle's first frames are over.
  constexpr int kPanelAheadAfterFrames = 12;
  // The short circuit makes framesShown count only updates with the enemy button active. The
  // counter passes 12 on the 13th such update, which is the first to call BuildAhead.
  if (openCloseEnemyPanel->GetNode()->ActiveSelf() && ++framesShown > kPanelAheadAfterFrames) enemyPanel->BuildAhead();
  const int enemies = static_cast<int>(GameInfo::enemies.size());
  const int diamonds = static_cast<int>(GameInfo::diamonds.size());
  // The shown values start at -1, so the first update writes both texts even when the counts are
  // 0. After that a text is set only when its count changes.
  if (enemies != shownEnemies) enemyCountText->SetText("Enemy Count: " + std::to_string(enemies));
  if (diamonds != shownDiamonds) dianmondCountText->SetText("Dimond Count: " + std::to_string(diamonds));
  shownEnemies = enemies;
  shownDiamonds = diamonds;
}

}  // namespace Varrow::Test
