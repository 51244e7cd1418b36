/*
 * Follows the main menu through what a finished battle leaves behind, the start of a new one,
 * quitting, the chapter's record line and the tab markers. A battle's result is written to
 * GameInfo, and opening State_Main anew makes the menu pay it out through a sequence of popups.
 * The other tests write straight into the profile's data and then ask the menu or the markers
 * again, since such writes pass by the usual setters. Prices, durations and level steps come from
 * the balance data, so the expectations follow it when it changes.
 */
#include "engine/canvas/text.h"
#include "engine/platform/files.h"
#include "engine/runtime/application.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/battle_lookups.h"
#include "game/data/balance/default_settings.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"
#include "game/data/loaders/upgrade_loader.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/inventory/inventory_markers.h"
#include "game/meta/rewards/reward_info.h"
#include "game/profile/profile.h"
#include "game/screens/main/state_main.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/navigator/tab_markers.h"
#include "support/menu_test.h"

namespace {

using namespace Varrow;
using Quorvel::GameManager;
namespace Levels = BalanceKit::BalanceUtils::Player;

class MainMenuTest : public MenuTest {
 protected:
  MainMenuTest() { BootToMenu(); }

  static Ref<State_Main> Menu() { return GameManager::CurrentState().As<State_Main>(); }

  // As a battle leaves it: 700 coins, and the experience for two levels.
  static void FinishBattle(GameFinishState result) {
    // Needed experience is looked up by the level being left, so 1 and 2 carry a level 1 player to
    // level 3.
    const int exp = Levels::GetNeededExpToLevelUp(1).value + Levels::GetNeededExpToLevelUp(2).value;
    GameInfo::finishState = result;
    GameInfo::rewardClaimed = false;
    GameInfo::rewardInfos = {RewardInfo::CreateCoinReward(700), RewardInfo::CreateExpReward(exp)};
  }
  // Gem rewards are looked up by the level reached, hence 2 and 3 for the same two steps.
  static int GemsOfTwoLevels() { return Levels::GetLevelUpGemReward(2).value + Levels::GetLevelUpGemReward(3).value; }
  // Opens a new menu state; the old one is destroyed, so a Ref to it turns empty.
  static void ReturnToMenu() { GameManager::OpenState<State_Main>()->Setup(); }
};

// Covers the order of the whole sequence: chapter, level 2, level 3, features. Each popup has to
// be closed before the next comes.
TEST_F(MainMenuTest, AWinShowsTheChapterThenEachLevelThenTheUnlocks) {
  const int coins = Profile::Coins().value;
  const int gems = Profile::Gems().value;
  FinishBattle(GameFinishState::Win);
  GameInfo::newLevelMustUnlocked = true;
  Profile::Data().headChapterIndex = 1;
  ReturnToMenu();

  Await("Popup_UnlockChapter");
  // The coins are not yet paid while the chapter popup is up.
  EXPECT_EQ(Profile::Coins().value, coins);
  for (const int level : {2, 3}) {
    Await("Popup_PlayerLevelUp");
    // Three seconds give a second popup time to appear if the levels did not wait for each other.
    // The shop stays locked until both levels have been shown.
    RunSeconds(3);
    EXPECT_EQ(GameManager::Popups().size(), 1u);
    EXPECT_EQ(Profile::PlayerLevel().value, level);
    EXPECT_FALSE(Profile::Feature::IsExist(GameFeature::Shop));
    PressBack();
  }
  Await("Popup_UnlockFeature");
  Await("State_Main", 20);

  // A second return finds the rewards claimed: no popup comes, and the totals hold 700 coins and
  // the gems of two levels once.
  ReturnToMenu();
  RunSeconds(0.7);
  EXPECT_EQ(Top(), "State_Main");
  EXPECT_EQ(Profile::Coins().value, coins + 700);
  EXPECT_EQ(Profile::Gems().value, gems + GemsOfTwoLevels());
}

// Play is pressed before the sequence has paid anything. The level popup still comes and the coins
// arrive, so a quick start loses no rewards, even after a defeat.
TEST_F(MainMenuTest, PlayWaitsForTheLastBattlesRewards) {
  const int coins = Profile::Coins().value;
  FinishBattle(GameFinishState::Lose);
  ReturnToMenu();
  Menu()->StartCampaignGame();
  Await("Popup_PlayerLevelUp");
  EXPECT_EQ(Profile::Coins().value, coins + 700);
}

TEST_F(MainMenuTest, PlayingDuringTheSequenceEndsItAndChargesOnce) {
  const int energy = Profile::Energy().value;
  Profile::Data().headChapterTimeRecord = 400;  // the shop is due
  const Ref<State_Main> menu = Menu();
  menu->ReCheckingSequence();
  // The running sequence holds the tabs; without this check the release below would prove nothing.
  ASSERT_FALSE(Navigator::Interactable());

  // The second press falls in the time before the battle opens, and must not take the energy
  // again.
  menu->StartCampaignGame();
  menu->StartCampaignGame();
  EXPECT_TRUE(Navigator::Interactable());
  RunSeconds(0.45);
  EXPECT_EQ(Top(), "State_Game");
  EXPECT_EQ(Profile::Energy().value, energy - BalanceKit::BalanceUtils::Battle::RequiredEnergyToPlayCampaign().value);
  EXPECT_FALSE(Navigator::Instance()->IsVisible());
  EXPECT_FALSE(Scene::Find("statusBar"));
}

TEST_F(MainMenuTest, APopupMayOutliveTheMenuThatOpenedIt) {
  const Ref<State_Main> menu = Menu();
  Tap("chapterSelection");
  ReturnToMenu();
  RunSeconds(2);
  // The menu that opened the popup is gone by now, so closing the popup below may not rely on it.
  ASSERT_FALSE(menu);
  // The new menu must not move the navigator behind the popup in sibling order.
  EXPECT_FALSE(Scene::Find("navigator")->SiblingIndex() > GameManager::CurrentPopup()->GetNode()->SiblingIndex());
  PressBack();
  EXPECT_EQ(Top(), "State_Main");
}

TEST_F(MainMenuTest, QuittingOnTheResultPaysItsRewardsAndLevelsAndDropsTheRecord) {
  const int coins = Profile::Coins().value;
  const int gems = Profile::Gems().value;
  FinishBattle(GameFinishState::Win);
  Profile::UnfinishedBattle().enable = true;
  Application::Quit();

  // Decodes the written file into a fresh Database, so the checks see what the next start would
  // load and not what is still in memory.
  Database saved;
  saved.Decode(Files::Read((Home() / "data" / Profile::kFileName).string()).bytes);
  EXPECT_EQ(int{saved.coins}, coins + 700);
  EXPECT_EQ(int{saved.playerLevel}, 3);
  EXPECT_EQ(int{saved.gems}, gems + GemsOfTwoLevels());
  EXPECT_FALSE(saved.unfinishedBattle.enable);
}

// A record of 342 s reads 5 * 60 + 42 = 05:42. A record equal to the duration still counts as a
// time, and one second more means cleared. A chapter before the head one is cleared whatever the
// record says, and a record of 0 shows nothing. The second case expects a duration of whole
// minutes.
TEST_F(MainMenuTest, TheChapterShowsItsRecordOnceItHasOneUntilItIsCleared) {
  const int duration = BalanceKit::BalanceUtils::Battle::GetDuration(GameMode::Campaign, 1);
  const struct {
    int16_t selected;
    int record;
    std::string shown;
  } cases[]{
      {1, 342, "Best time 05:42"},
      {1, duration, fmt::format("Best time {:02}:00", duration / 60)},
      {1, duration + 1, "Cleared!"},
      {0, 342, "Cleared!"},
      {1, 0, ""},
  };
  Profile::Data().headChapterIndex = 1;
  const Ref<Node> note = Menu()->GetNode()->FindDescendant("heading")->FindDescendant("note");
  for (const auto& [selected, record, shown] : cases) {
    Profile::Data().selectionChapterIndex = selected;
    Profile::Data().headChapterTimeRecord = record;
    // The data was written directly, so the menu has to be set up again to show it.
    Menu()->Setup();
    RunFrames();
    const std::vector<Ref<Text>> labels = note->GetAllInChildren<Text>();
    EXPECT_EQ(note->ActiveInHierarchy(), !shown.empty()) << "no empty pill";
    ASSERT_EQ(labels.size(), shown.empty() ? 0u : 1u) << record;
    if (!shown.empty()) {
      EXPECT_EQ(labels[0]->GetText(), shown);
    }
  }
}

// Head is the last row bought, so the next is head + 1, and each level opens three rows. At level
// 1 a head of 1 leaves row 2 to buy, while a head of 2 needs level 2. With the last row bought no
// wealth sets the marker. The rich sum takes the price out of the question and still fits a 32-bit
// int.
TEST_F(MainMenuTest, TheUpgradeMarkerNeedsCoinsALevelAndARowLeft) {
  const int rows = static_cast<int>(BalanceKit::BalanceUtils::DefaultSettings().basicEvolves.size());
  const int firstPrice = Levels::GetUpgradeCostValue(0).cost;
  constexpr int kRich = 2'000'000'000;
  const struct {
    int head, level, coins;
    bool marked;
  } cases[]{
      {-1, 1, firstPrice, true}, {-1, 1, firstPrice - 1, false}, {1, 1, kRich, true},
      {2, 1, kRich, false},      {rows - 2, rows, kRich, true},  {rows - 1, rows, kRich, false},
  };
  for (const auto& [head, level, coins, marked] : cases) {
    Profile::Data().headPlayerUpgradeIndex = static_cast<int16_t>(head);
    Profile::Data().playerLevel = level;
    Profile::Data().coins = coins;
    EXPECT_EQ(TabMarkers::CanBuyUpgrade(), marked) << head << " bought, level " << level << ", " << coins << " coins";
  }
}

// A spare copy of the worn weapon sets off neither marker. Designs and coins together set off the
// level-up one, and an emptied slot with a weapon to fill it sets off the other.
TEST_F(MainMenuTest, TheTrialAndEquipmentMarkersFollowTheProfile) {
  Profile::Data().headChapterIndex = 2;  // further than the trial states go
  Profile::Trial::UnlockTrialMode(0);
  EXPECT_FALSE(TabMarkers::AnyTrialRewardReady());
  Profile::Trial::SetTrialState(0, 2, TrialLevelState::RewardReady);
  EXPECT_TRUE(TabMarkers::AnyTrialRewardReady());

  InventoryProfileModel& inventory = Profile::Inventory();
  inventory.AddItem(inventory.EquippedWeapon()->Config()->Id(), Zyl::Analytics::Place::reward, "test");
  EXPECT_FALSE(InventoryLogic::CheckEquipmentNotify());
  EXPECT_FALSE(InventoryLogic::CheckLevelUpNotify());
  inventory.EarnDesign(99, ItemTypeEnum::Weapon, Zyl::Analytics::Place::reward, "test");
  Profile::Data().coins = 99'999;
  EXPECT_TRUE(InventoryLogic::CheckLevelUpNotify());
  inventory.UnEquipItem(inventory.EquippedWeapon());
  EXPECT_TRUE(InventoryLogic::CheckEquipmentNotify());
}

class EvolveMarkerTest : public GameTest {};

TEST_F(EvolveMarkerTest, NeedsTheNextEvolutionsLevelAndKeys) {
  // Beyond any that the game ships, so that they are the last two.
  WriteAsset("PlayerUpgrades/Evolves/late.json", R"({
    "@type": "PlayerEvolveConfig", "title": "t", "upgradeName": "n", "upgradeDescription": "d", "evolutionCost": 3,
    "colorIcon": "Art/Icons/gem", "grayIcon": "Art/Icons/gem",
    "@family": {"late_1": {"@ids": [500]}, "late_2": {"@ids": [510]}}})");
  // Finds the index of late_2, whose level 510 is 509 counted from zero. The bound makes the test
  // fail instead of looping forever if the asset is not found.
  int last = 0;
  while (Factory::UpgradeLoader().GetEvolvePlayerLevelIndexByLevelIndex(last) != 509) ASSERT_LT(++last, 500);
  // Head last - 2 makes late_1 the next, at level 500 for 3 keys; one level or one key less clears
  // the marker. Head last - 1 makes late_2 the next, so 509 is too low and 510 enough. After the
  // last one nothing is left to buy.
  const struct {
    int head, level, keys;
    bool marked;
  } cases[]{
      {last - 2, 500, 3, true},  {last - 2, 499, 3, false}, {last - 2, 500, 2, false},
      {last - 1, 509, 3, false}, {last - 1, 510, 3, true},  {last, 600, 99, false},
  };
  for (const auto& [head, level, keys, marked] : cases) {
    Profile::Data().headPlayerEvolveIndex = static_cast<int16_t>(head);
    Profile::Data().playerLevel = level;
    Profile::Data().evolution = keys;
    EXPECT_EQ(TabMarkers::CanBuyEvolve(), marked) << head << " bought, level " << level << ", " << keys << " keys";
  }
}

}  // namespace
