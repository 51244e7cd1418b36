/*
 * Exercises the test tools inside a running battle: the dashboards, the enemy, pickup and supply
 * panels, and the battle mode they belong to. Most tests start that battle with StartTestBattle,
 * press a panel's buttons or call its functions, let frames or seconds run, and then read the
 * outcome from GameInfo, the scene or the player's logic. Two switches matter to them: the
 * OnTestModeChanged event brings up the dashboards, and the enemy panel must be opened before its
 * list can be relied on. The shared profile is changed directly through a reference.
 */
#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "engine/core/enum_names.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene.h"
#include "game/battle/arena/box.h"
#include "game/battle/arena/environment.h"
#include "game/battle/arena/playground.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/pickups/pickups.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/state_game.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/battle/systems/boss_system.h"
#include "game/battle/systems/enemy_system.h"
#include "game/battle/waves/wave_system.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"
#include "game/data/loaders/supplies_loader.h"
#include "game/data/supplies/supply_definition.h"
#include "game/debug/test/game_logic_test.h"
#include "game/debug/test/ui_test_collectable_panel.h"
#include "game/debug/test/ui_test_enemy_panel.h"
#include "game/debug/test/ui_test_game_dashboard.h"
#include "game/debug/test/ui_test_general_dashboard.h"
#include "game/debug/test/ui_test_supply_panel.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "game/profile/profile_trial.h"
#include "game/screens/boot/app.h"
#include "support/battle_test.h"

using namespace Varrow;
using namespace Varrow::Test;
using enum TrialLevelState;

namespace {

class TestToolsTest : public BattleTest {
 protected:
  void StartTestBattle() {
    GameLogic_Test::Start();
    // Start alone is not enough: the frames let the battle screen come up before a test looks for
    // its parts.
    RunFrames();
  }

  // The panel exists while hidden, so the search has to include inactive nodes.
  static Ref<UiTest_EnemyPanel> EnemyPanel() { return Scene::FindFirst<UiTest_EnemyPanel>(Inactive::Include); }

  // Its lists are whole once it is shown.
  static void OpenEnemyPanel() {
    const Ref<UiTest_GameDashboard> dashboard = Scene::FindFirst<UiTest_GameDashboard>(Inactive::Include);
    // Raises the click on the button itself, so it works whether or not the button could be tapped
    // on the screen. A failed ASSERT below leaves only this helper, and the calling test runs on.
    dashboard->GetNode()->FindDescendant("openCloseEnemyPanel")->Get<Button>()->onClick.Raise();
    ASSERT_TRUE(EnemyPanel()->IsActive());
  }

  static Ref<Toggle> PanelToggle(std::string_view name) {
    return EnemyPanel()->GetNode()->FindDescendant(name)->Get<Toggle>();
  }

  template <class T>
  static int Count() {
    return static_cast<int>(Scene::FindAll<T>().size());
  }

  // Each drops a gem for certain, unless the panel says otherwise.
  static Ref<EnemyPresenterBase> Spawn(EnemyType type, Vec2 offset) {
    // The offset lies in the plane; z stays that of the player. With speed 0 the enemy also
    // remains where it was put.
    const Vec3 position = Player().presenter->Position() + Vec3(offset, 0);
    return Logic().TryGetSystem<EnemySystem>()->SpawnEnemy(
        {.type = type, .enemyID = 1, .hp = 10, .speed = 0, .diamondDropChance = {.smallGreenChance = 1}},
        BalanceKit::EnemySpawnType::Solo, position);
  }

  // A reference, so what a test writes here is what the game reads.
  Database& profile = Profile::Data();
};

TEST_F(TestToolsTest, UnlockingAllLevelsLeavesChaptersThatHaveTrialsAsTheyAre) {
  // Chapter 0 gets trials in two different states before the button is pressed, so that a reset of
  // either would show.
  Profile::Trial::UnlockTrialMode(0);
  Profile::Trial::SetTrialState(0, 0, RewardClaimed);
  Profile::Trial::SetTrialState(0, 1, RewardReady);
  profile.headChapterIndex = 0;
  UiTest_GeneralDashboard::UnlockAllLevels();

  // maxChapter is a count, and chapters are indexed from 0.
  const int last = Config::MetaData().player.maxChapter - 1;
  EXPECT_EQ(profile.headChapterIndex, last);
  EXPECT_EQ(Profile::Trial::GetTrailState(0, 0), RewardClaimed);
  EXPECT_EQ(Profile::Trial::GetTrailState(0, 1), RewardReady);
  // Chapters that had no trials yet get them as new: the first open, the next one locked.
  for (int chapter = 1; chapter <= last; ++chapter) {
    EXPECT_EQ(Profile::Trial::GetTrailState(chapter, 0), Unlock) << chapter;
    EXPECT_EQ(Profile::Trial::GetTrailState(chapter, 1), Lock) << chapter;
  }

  // The last chapter, once won and claimed, keeps its trials when the button is pressed again.
  Profile::Trial::SetTrialState(last, 0, RewardClaimed);
  UiTest_GeneralDashboard::UnlockAllLevels();
  EXPECT_EQ(Profile::Trial::GetTrailState(last, 0), RewardClaimed);
}

TEST_F(TestToolsTest, ATestBattleHasNoWavesNoRewardsNoReviveAndIsNeverStored) {
  // The chosen chapter becomes the level of the battle. Tokens and gems are in hand, so a missing
  // revive cannot come from a lack of means.
  profile.selectionChapterIndex = 2;
  profile.energy = 7;
  profile.reviveToken = 5;
  profile.gems = 5000;
  StartTestBattle();
  EXPECT_EQ(GameInfo::mode, GameMode::Test);
  EXPECT_EQ(GameInfo::level.number, 2);
  EXPECT_TRUE(GameInfo::waves.empty());
  EXPECT_TRUE(GameInfo::boss.bossGroups.empty());
  EXPECT_EQ(profile.energy, 7);

  RunSeconds(5);
  EXPECT_TRUE(GameInfo::enemies.empty());
  // Pausing is a moment at which a battle could be stored for later. It also brings up the pause
  // popup, which has to be closed before the player is killed.
  Application::SetPaused(true);
  EXPECT_FALSE(Profile::UnfinishedBattle().enable);
  Application::SetPaused(false);
  RunFrames();
  ASSERT_EQ(Popups(), std::vector<std::string>{"Popup_Pause"});
  Quorvel::GameManager::ClosePopup();
  RunFrames();

  KillPlayer();
  // The lost battle goes straight to its result, with no offer to revive in between.
  EXPECT_EQ(Popups(), std::vector<std::string>{"Popup_Lose"});
  EXPECT_TRUE(GameInfo::rewardInfos.empty());
  // Marked as claimed from the start, as there is nothing to hand out.
  EXPECT_TRUE(GameInfo::rewardClaimed);
  EXPECT_EQ(profile.reviveToken, 5);
  EXPECT_EQ(profile.gems, 5000);
  CloseResult();
  EXPECT_EQ(Quorvel::GameManager::CurrentState()->ClassName(), "State_Main");
  EXPECT_EQ(profile.headChapterIndex, 0);
}

TEST_F(TestToolsTest, TheEnemyPanelsTogglesDecideWhatKilledEnemiesDrop) {
  StartTestBattle();
  ASSERT_TRUE(EnemyPanel());
  PanelToggle("dropDiamondToggle")->SetIsOn(false);
  PanelToggle("dropSkillChestToggle")->SetIsOn(true);
  // The count before the kills is the baseline, so gems that already lie there do no harm.
  const size_t gems = GameInfo::diamonds.size();

  Spawn(EnemyType::NormalEnemy, {3, 0})->DieByDamage();
  Spawn(EnemyType::MiniBoss, {-3, 0})->DieByDamage();
  RunFrames();
  EXPECT_EQ(GameInfo::diamonds.size(), gems);
  // Two enemies die, yet only one chest falls.
  EXPECT_EQ(Count<SkillChest>(), 1);

  PanelToggle("dropDiamondToggle")->SetIsOn(true);
  PanelToggle("dropSkillChestToggle")->SetIsOn(false);
  Spawn(EnemyType::MiniBoss, {0, 3})->DieByDamage();
  RunFrames();
  // The chest from the first round still lies there, so an unchanged count means that no new one
  // fell. The gem count rises by one for the single kill.
  EXPECT_EQ(Count<SkillChest>(), 1);
  EXPECT_EQ(GameInfo::diamonds.size(), gems + 1);
}

TEST_F(TestToolsTest, CleaningClearsTheArenaFreesThePlacesOfItsBoxesAndEmptiesTheChestIndicator) {
  StartTestBattle();
  // Boxes turn up as the battle runs, so this waits second by second, up to a minute, and stops at
  // the first one.
  for (int second = 0; second < 60 && Count<Box>() == 0; ++second) RunSeconds(1);
  ASSERT_GT(Count<Box>(), 0);
  // Taken now, because the box itself is gone after cleaning while its place must still be asked
  // about.
  const Vec3 boxPlace = Scene::FindAll<Box>().front()->Position();
  const Ref<Environment> environment = Playground::Instance()->CurrentEnvironment();
  ASSERT_TRUE(environment->HoldsBox(boxPlace));
  UiTest_CollectablePanel::DropNearPlayer(PickupType::SkillChest);
  UiTest_CollectablePanel::DropNearPlayer(PickupType::Heal);
  SpawnEnemy({3, 0});
  RunFrames();
  ASSERT_TRUE(UiChestIndicator::CurrentTarget());

  // The chest leaves the indicator at once, not only when its object is gone after the frame.
  UiTest_EnemyPanel::Clean();
  EXPECT_FALSE(UiChestIndicator::CurrentTarget());
  RunFrames();
  EXPECT_EQ(Count<SkillChest>(), 0);
  EXPECT_EQ(Count<Heal>(), 0);
  EXPECT_EQ(Count<Box>(), 0);
  EXPECT_FALSE(environment->HoldsBox(boxPlace)) << "another box may come there";
  EXPECT_TRUE(GameInfo::diamonds.empty());
  // Enemies are checked a second later than the pickups, not right after the clean-up.
  RunSeconds(1);
  EXPECT_TRUE(GameInfo::enemies.empty());
}

TEST_F(TestToolsTest, PickupsLandSevenUnitsFromThePlayer) {
  StartTestBattle();
  const Vec3 player = Player().presenter->Position();
  for (int i = 0; i < 5; ++i) UiTest_CollectablePanel::DropNearPlayer(PickupType::Magnet);
  RunFrames();
  ASSERT_EQ(Count<Magnet>(), 5);
  for (const Ref<Magnet>& pickup : Scene::FindAll<Magnet>()) {
    // Only the distance in the plane counts, and the height is checked apart from it. The
    // tolerance allows for rounding.
    EXPECT_NEAR(glm::length(Vec2(pickup->Position() - player)), 7, 1e-3);
    EXPECT_EQ(pickup->Position().z, 0);
  }
}

TEST_F(TestToolsTest, TheDashboardsFollowTestModeAndTheBattleScreen) {
  EXPECT_FALSE(UiTest_GeneralDashboard::IsActive());
  // The event is what shows the dashboards; other tests here raise it without touching the config.
  App::OnTestModeChanged.Raise(true);
  Config::SetTestMode(true);
  EXPECT_TRUE(UiTest_GeneralDashboard::IsActive());

  StartTestBattle();
  // Entering a battle swaps the menu dashboard for the one of the battle.
  EXPECT_FALSE(UiTest_GeneralDashboard::IsActive());
  EXPECT_TRUE(UiTest_GameDashboard::IsActive());

  // The console's switch shows both at once, the menu one over the battle too.
  App::OnTestModeChanged.Raise(true);
  EXPECT_TRUE(UiTest_GeneralDashboard::IsActive());
  Config::SetTestMode(false);
  App::OnTestModeChanged.Raise(false);
  EXPECT_FALSE(UiTest_GeneralDashboard::IsActive());
  EXPECT_FALSE(UiTest_GameDashboard::IsActive());
}

}  // namespace

namespace {

TEST_F(TestToolsTest, ASupplyRowOffersTheNextLevelUntilThereIsNone) {
  StartTestBattle();
  const auto& definitions = Factory::Supplies().GetAllSupplyDefinitions();
  const auto indexOf = [&](bool passive) {
    for (size_t i = 0; i < definitions.size(); ++i) {
      // A supply that the player already has is skipped, so that learn sets its level from
      // nothing.
      if (definitions[i]->IsPassive() == passive && !Player().logic->GetSupplyLevel(definitions[i])) return i;
    }
    // Throwing fails the test here; an index returned instead would point at a wrong supply.
    throw std::runtime_error("no such supply");
  };
  const size_t passive = indexOf(true);
  const size_t weapon = indexOf(false);
  const auto learn = [](const Shared<SupplyDefinition>& definition, int level) {
    Player().logic->AddSupply(definition, Factory::Supplies().GetUpgradeConfig(definition->id, level));
  };
  // Level 5 is the top for a passive supply, while a weapon has a sixth. Both are learned before
  // the panel is shown, so its rows are built from these levels.
  learn(definitions[passive], 5);
  learn(definitions[weapon], 5);

  App::OnTestModeChanged.Raise(true);
  const Ref<UiTest_SupplyPanel> panel = Scene::FindFirst<UiTest_SupplyPanel>(Inactive::Include);
  panel->SetIsActive(true);
  panel->SetIsActive(true);  // shown again: built anew, not twice
  RunFrames();
  const std::vector<Ref<UiTest_SupplyItem>> rows = Scene::FindAll<UiTest_SupplyItem>();
  // Rows stand in the order of the definitions, so an index into one serves for the other. Fatal,
  // as the checks below rely on it.
  ASSERT_EQ(rows.size(), definitions.size());
  const auto upgrade = [&](size_t row) { return rows[row]->GetNode()->Find("upgrade"); };
  EXPECT_FALSE(upgrade(passive)->ActiveSelf());
  ASSERT_TRUE(upgrade(weapon)->ActiveSelf());

  upgrade(weapon)->Get<Button>()->onClick.Raise();
  EXPECT_EQ(Player().logic->GetSupplyLevel(definitions[weapon]), 6);
  // Level 6 was the last, so the button goes away and the row takes the evolved icon.
  EXPECT_FALSE(upgrade(weapon)->ActiveSelf());
  EXPECT_EQ(rows[weapon]->GetNode()->Find("icon")->Get<Image>()->GetSprite(), definitions[weapon]->evolveIcon);
}

}  // namespace

namespace {

TEST_F(TestToolsTest, SpawningCopiesTheConfiguredRowsFromTheWholeSecond) {
  StartTestBattle();
  const size_t beforeShown = Scene::FindAll<UiTest_Enemy>(Inactive::Include).size();
  EXPECT_LE(beforeShown, 3u) << "the rows are made before the panel is shown";
  OpenEnemyPanel();
  // A copy, not a reference: it is compared below with the shared config to show that spawning
  // changed only its own copy.
  const BalanceKit::WaveBalanceModel configured = Config::Test().defaultWaveModel;
  // The fraction is dropped, so a wave begun at 95.7 starts at 95 and, ten seconds long, ends at
  // 105.
  GameInfo::surviveTimer = 95.7f;
  const std::vector<Ref<UiTest_Enemy>> entries = Scene::FindAll<UiTest_Enemy>(Inactive::Include);
  const auto entry = [&](EnemyType type) {
    for (const Ref<UiTest_Enemy>& found : entries) {
      // The search brings inactive entries too, and those are not meant to be pressed.
      if (found->type == type && found->GetNode()->ActiveSelf()) return found;
    }
    throw std::runtime_error("no entry of that kind");
  };

  entry(EnemyType::MiniBoss)->Spawn();
  // A spawned wave is added at the end, so the last one is the one just made.
  const BalanceKit::WaveBalanceModel& wave = *Logic().TryGetSystem<WaveSystem>()->WaveModels().back();
  EXPECT_EQ(wave.startTime, 95);
  EXPECT_EQ(wave.endTime, 105);
  EXPECT_EQ(wave.enemy.type, EnemyType::MiniBoss);
  EXPECT_EQ(wave.enemy.enemyID, entry(EnemyType::MiniBoss)->id);
  EXPECT_EQ(Config::Test().defaultWaveModel.enemy.type, configured.enemy.type);
  EXPECT_EQ(Config::Test().defaultWaveModel.startTime, configured.startTime);

  const Ref<UiTest_Enemy> boss = entry(EnemyType::Boss);
  boss->Spawn();
  const BalanceKit::BossGroupBalanceModel& group = Logic().TryGetSystem<BossSystem>()->BossGroups().back();
  EXPECT_EQ(group.startTime, 95);
  ASSERT_EQ(group.bosses.size(), 1u);
  EXPECT_EQ(group.bosses[0].bossID, boss->id);
  // Either fence will do; the test does not fix which one the group gets.
  EXPECT_TRUE(group.fenceID == 1 || group.fenceID == 2);
}

}  // namespace

namespace {

// Reading every enemy and boss for the panel would take its opening frame two frames over: it is done while it is
// hidden, an entry a frame, and its drawings are made ahead, so the tap that opens it only shows it.
TEST_F(TestToolsTest, TheEnemyPanelIsBuiltWhileHiddenAnEntryAFrame) {
  StartTestBattle();
  App::OnTestModeChanged.Raise(true);  // which shows the dashboard
  const auto entries = [] { return Scene::FindAll<UiTest_Enemy>(Inactive::Include).size(); };
  // Entries that exist before the building begins, to be taken off when the result is judged.
  const size_t samples = entries();
  // The count is taken anew before each frame, so that two entries made in one frame would fail.
  // The limit of 200 frames ends the loop if the panel never reports that it is built.
  for (size_t before = entries(), frame = 0; !EnemyPanel()->Built(); before = entries(), ++frame) {
    DrawFrames();
    ASSERT_LE(entries(), before + 1);
    ASSERT_LT(frame, 200u);
  }
  // Built and still hidden: nothing here has opened it yet.
  EXPECT_FALSE(EnemyPanel()->IsActive());
  const size_t built = entries();
  EXPECT_GT(built, samples + 30);
  DrawUntilRasterisedAhead();  // its drawings, prepared
  OpenEnemyPanel();
  EXPECT_LE(DrawFrames(), 2) << "the pictures of the entries are made ahead";  // a glyph or two
  // Opening adds no entries, so the whole cost was paid beforehand.
  EXPECT_EQ(entries(), built);
}

TEST_F(TestToolsTest, EveryEnemyBossAndSupplyCanBeBroughtIn) {
  StartTestBattle();
  OpenEnemyPanel();
  // The player has to outlive each enemy and boss in turn, which takes several seconds apiece.
  Config::SetGodMode(true);
  for (const Ref<UiTest_Enemy>& entry : Scene::FindAll<UiTest_Enemy>(Inactive::Include)) {
    if (!entry->GetNode()->ActiveSelf()) continue;
    // Names the kind and id of the entry in any failure, since one loop serves them all.
    SCOPED_TRACE(fmt::format("{} {}", EnumName(entry->type), entry->id));
    if (entry->type == EnemyType::Boss) {
      entry->Spawn();
      // A boss gets four seconds to appear, twice as long as the others.
      RunSeconds(4);
      EXPECT_FALSE(GameInfo::boss.currentBosses.empty());
    } else {
      const size_t before = GameInfo::enemies.size();
      entry->Spawn();
      RunSeconds(2);
      EXPECT_GT(GameInfo::enemies.size(), before);
    }
    // The arena is emptied after each entry, so a leftover boss cannot pass for the next one.
    UiTest_EnemyPanel::Clean();
    RunSeconds(4);
    EXPECT_TRUE(GameInfo::boss.currentBosses.empty());
  }

  App::OnTestModeChanged.Raise(true);
  Scene::FindFirst<UiTest_SupplyPanel>(Inactive::Include)->SetIsActive(true);
  for (const Ref<UiTest_SupplyItem>& row : Scene::FindAll<UiTest_SupplyItem>()) {
    // One press on each row teaches a supply the player lacks, or raises one already held.
    row->GetNode()->Find("upgrade")->Get<Button>()->onClick.Raise();
  }
  RunSeconds(2);
  for (const Shared<SupplyDefinition>& definition : Factory::Supplies().GetAllSupplyDefinitions()) {
    EXPECT_GE(Player().logic->GetSupplyLevel(definition), 1) << definition->Path();
  }

  // Each row climbs to its top through levels that all exist, and then offers no more.
  for (const Ref<UiTest_SupplyItem>& row : Scene::FindAll<UiTest_SupplyItem>()) {
    const Ref<Node> upgrade = row->GetNode()->Find("upgrade");
    // At most six levels exist and one press is already made, so eight are more than enough. The
    // limit stops a button that never goes away from looping forever.
    for (int press = 0; press < 8 && upgrade->ActiveSelf(); ++press) upgrade->Get<Button>()->onClick.Raise();
    EXPECT_FALSE(upgrade->ActiveSelf()) << row->GetNode()->Name();
  }
  RunSeconds(1);
  for (const Shared<SupplyDefinition>& definition : Factory::Supplies().GetAllSupplyDefinitions()) {
    // Passive supplies end at level 5 and weapons at 6, the evolved one.
    EXPECT_EQ(Player().logic->GetSupplyLevel(definition), definition->IsPassive() ? 5 : 6) << definition->Path();
  }
}

}  // namespace
