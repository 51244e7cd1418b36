/*
 * Checks the rules that the player profile keeps on currencies, levels, days, trials, chapters, an
 * unfinished battle, tutorials, missions and items. The tests call the Profile functions, which
 * work on one global record, then read the result through getters or straight from
 * Profile::Data(). Exact results such as a balance of 3 hold only if a test begins with a fresh
 * record, and within a test the order of calls matters, since later checks build on the state left
 * by earlier ones. Item tests share a second fixture that adds items to the profile's own
 * inventory.
 */
#include <climits>

#include "game/data/app_events.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/toast_message_config.h"
#include "game/profile/inventory/inventory_checks.h"
#include "game/profile/profile.h"
#include "support/game_test.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils;
using testing::ElementsAre;

constexpr auto kPlace = Zyl::Analytics::Place::reward;

using ProfileRulesTest = GameTest;

TEST_F(ProfileRulesTest, NoCurrencyGoesNegativeOrWrapsAround) {
  using namespace Profile::Resources;
  // Each row pairs the earn, spend and read functions of one currency, so that a single loop holds
  // them all to the same limits.
  const std::tuple<decltype(&EarnGems), decltype(&SpendGems), IntResult (*)()> currencies[] = {
      {EarnGems, SpendGems, Profile::Gems},
      {EarnCoins, SpendCoins, Profile::Coins},
      {EarnEnergy, SpendEnergy, Profile::Energy},
      {EarnEvolution, SpendEvolution, Profile::Evolution},
      {EarnSilverKey, SpendSilverKey, Profile::SilverKey},
      {EarnGoldKey, SpendGoldKey, Profile::GoldKey},
      {EarnReviveToken, SpendReviveToken, Profile::ReviveToken}};
  std::vector<int> gemChanges;
  App::Events::OnGemEarned.Subscribe([&](int amount) { gemChanges.push_back(amount); });
  App::Events::OnGemSpent.Subscribe([&](int amount) { gemChanges.push_back(-amount); });

  for (const auto& [earn, spend, held] : currencies) {
    // A negative amount must change nothing, or the balance of 3 below would be off.
    earn(-5, kPlace, "test");
    earn(10, kPlace, "test");
    EXPECT_FALSE(spend(11, kPlace, "test").value);
    EXPECT_FALSE(spend(-1, kPlace, "test").value);
    EXPECT_TRUE(spend(0, kPlace, "test").value);
    EXPECT_TRUE(spend(7, kPlace, "test").value);
    EXPECT_EQ(held().value, 3);
    // With 3 already held, this sum would pass the range of int, so the balance has to stop at
    // INT_MAX.
    earn(INT_MAX, kPlace, "test");
    EXPECT_EQ(held().value, INT_MAX);
  }
  // Refused calls raise no event, while spending zero does. The last entry is the amount asked
  // for, INT_MAX, though only INT_MAX - 3 fitted.
  EXPECT_THAT(gemChanges, ElementsAre(10, 0, -7, INT_MAX));
}

TEST_F(ProfileRulesTest, LevelsComeOneAtATimeAndStopAtTheTop) {
  const int first = Balance::Player::GetNeededExpToLevelUp(1).value;
  // Enough experience for many levels still gives one level per check. The price of level 1 is
  // taken off and the rest is carried over.
  Profile::Player::EarnExp(INT_MAX);
  EXPECT_EQ(Profile::PlayerLevel().value, 2);
  EXPECT_EQ(Profile::PlayerExp().value, INT_MAX - first);
  EXPECT_EQ(Profile::PlayerLevelUpReward(), RewardState::ReadyToClaim);

  const int top = Config::MetaData().player.maxLevelNumber;
  // Starting from level 2, this makes more checks than there are levels left, so the cap is what
  // ends the climb.
  for (int i = 0; i < top; ++i) Profile::Player::CheckLevelUp();
  const int kept = Profile::PlayerExp().value;
  // One more check at the top must not take experience for a level that cannot be given.
  Profile::Player::CheckLevelUp();
  EXPECT_EQ(Profile::PlayerLevel().value, top);
  EXPECT_EQ(Profile::PlayerExp().value, kept);
}

// Days are counted by calendar date and not by 24 hours elapsed: one minute after the first
// session it is already day 2.
TEST_F(ProfileRulesTest, TheTotalDayTurnsAtMidnight) {
  Profile::FirstSessionDateTime().Set({2026, 3, 10, 23, 59, 0});
  Calendar::Simulate({2026, 3, 10, 23, 59, 59});
  EXPECT_EQ(Profile::TotalDay().value, 1);
  Calendar::Shift(TimeSpan::FromSeconds(1));
  EXPECT_EQ(Profile::TotalDay().value, 2);
}

TEST_F(ProfileRulesTest, TrialStatesShareAByteForEachChapter) {
  using namespace Profile::Trial;
  using enum TrialLevelState;
  SetTrialState(0, 1, RewardReady);
  SetTrialState(0, 0, Unlock);
  SetTrialState(0, 2, RewardClaimed);
  // Two bits per trial, the first trial lowest: Unlock is 1, RewardReady is 2 shifted by 2 bits,
  // RewardClaimed is 3 shifted by 4, and 1 + 8 + 48 = 57.
  EXPECT_THAT(Profile::Data().trialIndexes, ElementsAre(57));
  EXPECT_EQ(GetTrailState(0, 1), RewardReady);
  // A chapter has trials 0 to 2, so 3 is refused, and without adding a byte for chapter 1: reading
  // that chapter below still throws.
  EXPECT_FALSE(SetTrialState(1, 3, Unlock));
  EXPECT_THROW(SetTrialState(2, 0, Unlock), std::out_of_range);
  EXPECT_THROW(GetTrailState(1, 0), std::out_of_range);
  // Unlocking the mode resets the whole byte to its first trial unlocked, so 57 becomes 1.
  UnlockTrialMode(0);
  EXPECT_THAT(Profile::Data().trialIndexes, ElementsAre(1));
}

// An edited record, or one from before the trials, may lie outside the chapters the game has.
TEST_F(ProfileRulesTest, ARecordIsFittedToTheChapters) {
  const int last = Config::MetaData().player.maxChapter - 1;
  // Head and selection are clamped to 0 and the last chapter, and the selection also to the fitted
  // head. The trial list is then padded with 1 up to one byte per chapter before the head, so head
  // 3 with one byte gains two.
  const struct {
    int head, selection;
    std::vector<uint8_t> trials;
    int fittedHead, fittedSelection;
    std::vector<uint8_t> fittedTrials;
  } cases[]{
      {3, 3, {27}, 3, 3, {27, 1, 1}},  // the cleared chapters beyond the list open their first trial
      {2, 1, {}, 2, 1, {1, 1}},
      {1, 0, {57, 6, 9}, 1, 0, {57, 6, 9}},  // a longer list is kept whole
      {last + 4, last + 7, {}, last, last, std::vector<uint8_t>(last, 1)},
      {-2, -1, {}, 0, 0, {}},
      {2, 4, {1, 1}, 2, 2, {1, 1}},  // no locked chapter stays selected
  };
  for (const auto& [head, selection, trials, fittedHead, fittedSelection, fittedTrials] : cases) {
    SCOPED_TRACE(testing::Message() << "head " << head << ", selection " << selection);
    Profile::Data().headChapterIndex = static_cast<int16_t>(head);
    Profile::Data().selectionChapterIndex = static_cast<int16_t>(selection);
    Profile::Data().trialIndexes = trials;
    Profile::FitChapters();
    EXPECT_EQ(Profile::HeadChapterIndex().value, fittedHead);
    EXPECT_EQ(Profile::SelectionChapterIndex().value, fittedSelection);
    EXPECT_EQ(Profile::Data().trialIndexes, fittedTrials);
  }
}

TEST_F(ProfileRulesTest, ABattleIsRecordedToTheMinuteButNotEarlyInTheFirstChapter) {
  Profile::Battle::Save({.surviveTimer = 309.9f});
  EXPECT_FALSE(Profile::UnfinishedBattle().enable);
  // Time is cut down to whole minutes, so 310 seconds become 300, and skill points lose their
  // fraction. The coin count is too large for 16 bits and must come back whole.
  Profile::Battle::Save({.surviveTimer = 310, .currentSkillPoint = 4.9f, .grabbedCoin = 70000});
  EXPECT_EQ(Profile::UnfinishedBattle().time, 300);
  EXPECT_EQ(Profile::UnfinishedBattle().currentSkillPoint, 4);
  EXPECT_EQ(Profile::UnfinishedBattle().grabbedCoin, 70000);
  // The early cutoff does not apply to a trial: 59 seconds are recorded, as minute 0.
  Profile::Battle::Save({.mode = GameMode::Trial, .surviveTimer = 59});
  EXPECT_EQ(Profile::UnfinishedBattle().time, 0);
  Profile::Battle::Clear();
  // Comparing the JSON with that of a default model catches a field that Clear leaves behind.
  EXPECT_EQ(ToJson(Profile::UnfinishedBattle()), ToJson(BattleInfoProfileModel()));
}

TEST_F(ProfileRulesTest, TutorialStepsBelongToUnlockedFeatures) {
  using namespace Profile::Feature;
  using enum TutorialStep;
  // The feature is still locked, so this step is dropped. Had it been kept, Step1 would not come
  // last in the list below.
  PassTutorialStep(GameFeature::Shop, Step1, false);
  EXPECT_TRUE(AddUnique(GameFeature::Shop));
  EXPECT_FALSE(AddUnique(GameFeature::Shop));
  EXPECT_TRUE(IsTutorialEnable(GameFeature::Shop));
  PassTutorialStep(GameFeature::Shop, Step2, false);
  // Adds the steps below Step4 from the highest down, without Step4 itself and without repeating
  // Step2.
  PassAllPreviousSteps(GameFeature::Shop, Step4);
  EXPECT_THAT(Profile::Data().features.at(0).tutorialSteps, ElementsAre(Step2, Step3, Step1));
}

TEST_F(ProfileRulesTest, MissionsReadyToClaimComeFirstAndClaimedOnesLast) {
  using enum RewardState;
  // A negative result places the first mission ahead of the second.
  const auto compare = [](RewardState a, RewardState b) {
    return MissionProfileModel{.rewardState = a}.CompareTo({.rewardState = b});
  };
  EXPECT_LT(compare(ReadyToClaim, NotReady), 0);
  EXPECT_GT(compare(Claimed, NotReady), 0);
  EXPECT_EQ(compare(ReadyToClaim, ReadyToClaim), 0);
}

class InventoryTest : public GameTest {
 protected:
  static constexpr int kKunai = 100;  // plus a class
  static constexpr int kBlade = 200;
  static constexpr int kBoots = 1800;

  Shared<Item> Add(int base, ItemClassEnum itemClass = ItemClassEnum::Common, int level = 1) {
    return inventory.AddItem(base + static_cast<int>(itemClass), kPlace, "test", level);
  }

  InventoryProfileModel& inventory = Profile::Inventory();
};

TEST_F(InventoryTest, ASlotHoldsOneVeryItem) {
  const Shared<Item> boots = Add(kBoots);
  const Shared<Item> kunai = Add(kKunai);
  const Shared<Item> twin = Add(kKunai);
  inventory.EquipItem(boots);
  inventory.EquipItem(kunai);
  // The twin has the same id as the equipped kunai but is another object, so the slot must keep
  // its item.
  inventory.UnEquipItem(twin);
  // The order follows the slots, weapon before boots, and not the order of equipping.
  EXPECT_THAT(inventory.GetEquippedItems(), ElementsAre(kunai, boots));
  EXPECT_FALSE(twin->IsEquipped());

  // Index 1 is the kunai, the second item added. Deleting an equipped item must also empty its
  // slot.
  inventory.DeleteItem(inventory.GetItem(1));
  EXPECT_FALSE(inventory.EquippedWeapon());
  EXPECT_THAT(inventory.GetUnEquippedItems(), ElementsAre(twin));

  // The test inventory's design cards come at once: the buttons that price in them hear of it.
  int changes = 0;
  const Subscription heard = Profile::Resources::OnChanged.Subscribe([&] { ++changes; });
  inventory.ApplyTestInventory();
  Profile::Resources::OnChanged.Unsubscribe(heard);
  EXPECT_EQ(changes, 1);
  EXPECT_THAT(inventory.GetEquippedItems(), ElementsAre());
  EXPECT_EQ(inventory.GetDesigns(ItemTypeEnum::Belt).value, 20);
  EXPECT_EQ(inventory.GetAggregatedCommonMaterials().at(0).second, 4);
}

TEST_F(InventoryTest, AnItemsValueFollowsItsLevelAndClass) {
  const auto value = [](int level, ItemClassEnum itemClass) {
    return Balance::Items::GetLevelValue(level, itemClass, ItemTypeEnum::Weapon).value;
  };
  EXPECT_EQ(Add(kKunai, ItemClassEnum::Common, -3)->Level().value, 1);
  const Shared<Item> item = Add(kKunai, ItemClassEnum::EpicP2, 4);
  item->LevelUp();
  EXPECT_EQ(item->Value().value, value(5, ItemClassEnum::EpicP2));
  // A downgrade drops all the plus steps at once, from EpicP2 to Epic, and sets the level back to
  // 1.
  item->DownGrade();
  EXPECT_EQ(item->Config()->Id(), kKunai + static_cast<int>(ItemClassEnum::Epic));
  EXPECT_EQ(item->Value().value, value(1, ItemClassEnum::Epic));
}

TEST_F(InventoryTest, ALevelUpNeedsCardsCoinsAndRoom) {
  const ToastMessageConfig& toasts = ToastMessageConfig::Instance();
  const Shared<Item> item = Add(kKunai);
  // Returns the toast key of what blocks the level-up, and checks that the key is empty exactly
  // when it is possible.
  const auto obstacle = [&] {
    std::string key;
    const bool possible = InventoryLogic::ItemCanLevelUp(*item, key);
    EXPECT_EQ(possible, key.empty());
    return key;
  };
  // Both coins and cards are lacking here, and the coins are reported first.
  EXPECT_EQ(obstacle(), toasts.notEnoughCoin);
  Profile::Data().coins = INT_MAX;
  EXPECT_EQ(obstacle(), toasts.designNeeded);
  inventory.EarnDesign(1000, ItemTypeEnum::Weapon, kPlace, "test");
  EXPECT_EQ(obstacle(), "");
  while (item->CanLevelUp()) item->LevelUp();
  EXPECT_EQ(obstacle(), toasts.itemMaxLevel);

  EXPECT_FALSE(inventory.SpendDesign(-1, item->Config()->Type(), kPlace, "test").value);
  // LevelUp itself takes no cards: all 1000 are still held after the climb, so 1001 is refused and
  // 1000 accepted.
  EXPECT_FALSE(inventory.SpendDesign(1001, item->Config()->Type(), kPlace, "test").value);
  EXPECT_TRUE(inventory.SpendDesign(1000, item->Config()->Type(), kPlace, "test").value);
}

TEST_F(InventoryTest, MergesCountTheRightPieces) {
  const Shared<Item> common = Add(kKunai);
  Add(kKunai);
  Add(kBlade);
  // Two kunai and a blade are not enough, as a common item merges only with others of its own
  // kind. The third kunai completes the set.
  EXPECT_FALSE(common->CanMerge());
  Add(kKunai);
  EXPECT_TRUE(common->CanAutoMerge());

  const Shared<Item> excellent = Add(kKunai, ItemClassEnum::Excellent);
  Add(kBoots, ItemClassEnum::Excellent);
  EXPECT_FALSE(excellent->CanMerge());
  // Boots of the same class did not count for a weapon, but one common material of the weapon type
  // and class does. It allows a merge by hand, not an automatic one.
  inventory.EarnCommonMaterial(
      1, Factory::Items().GetCommonMaterial(ItemTypeEnum::Weapon, ItemClassEnum::Excellent)->Id());
  EXPECT_TRUE(excellent->CanMerge());
  EXPECT_FALSE(excellent->CanAutoMerge());
  EXPECT_FALSE(Add(kKunai, ItemClassEnum::LegendaryP4)->CanMerge());
}

}  // namespace
}  // namespace Varrow
