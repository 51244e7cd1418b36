/*
 * Checks levelling, downgrading, merging and sorting of items, first through the inventory logic
 * and then through the popups that show the results. The expected sums come from the balance's own
 * cost tables, so a change of prices does not break the tests. Merging all is compared with a
 * plain loop of single merges, and random operations are compared with running totals of coins,
 * cards, materials and items. The popup tests boot the menu and work on the same profile
 * inventory.
 */
#include "game/meta/inventory/inventory_logic.h"

#include <array>
#include <climits>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "engine/canvas/text.h"
#include "game/data/app_events.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/factory.h"
#include "game/data/toast_message_config.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/inventory/inventory_markers.h"
#include "game/meta/inventory/inventory_sorts.h"
#include "game/meta/rewards/pending_grant.h"
#include "game/meta/rule_popups.h"
#include "game/profile/inventory/inventory_checks.h"
#include "game/profile/profile.h"
#include "game/screens/equipment/popup_merge_results.h"
#include "game/ui/items/ui_equipment_item_view_with_level.h"
#include "support/menu_test.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Items;
using testing::ElementsAre;
using enum ItemClassEnum;

constexpr auto kPlace = Zyl::Analytics::Place::reward;
// The item's id is the base plus the number of its class; a better kunai, for example, is 103.
constexpr int kKunai = 100;  // plus a class
constexpr int kBlade = 200;
constexpr int kVest = 600;

// The cost at a level is the price of the step up from it, so the sum leaves out the last level:
// CoinsFor(1, 3) adds the costs at 1 and 2. Equal ends give 0.
int CoinsFor(int from, int to) {
  int sum = 0;
  for (int level = from; level < to; ++level) sum += Balance::LevelUpCoinCost(level).value;
  return sum;
}

// The same half-open range as CoinsFor, for the design cards.
int CardsFor(int from, int to) {
  int sum = 0;
  for (int level = from; level < to; ++level) sum += Balance::LevelUpDesignCost(level).value;
  return sum;
}

class InventoryLogicTest : public GameTest {
 protected:
  // The kind and the class are given apart and joined into one id; without further arguments it
  // adds a common item of level 1.
  Shared<Item> Add(int base, ItemClassEnum itemClass = Common, int level = 1) {
    return inventory.AddItem(base + static_cast<int>(itemClass), kPlace, "test", level);
  }
  Shared<ItemCommonMaterialConfig> Material(ItemClassEnum itemClass) {
    return Factory::Items().GetCommonMaterial(ItemTypeEnum::Weapon, itemClass);
  }
  static int Max(ItemClassEnum itemClass) { return Balance::GetMaxLevel(ItemTypeEnum::Weapon, itemClass).value; }

  // A reference to the profile's own inventory, so that changes made through the logic are seen
  // here and the other way round.
  InventoryProfileModel& inventory = Profile::Inventory();
};

TEST_F(InventoryLogicTest, LevellingToTheMaxStopsAtTheMaxAndSpendsStepByStep) {
  const int max = Max(Common);
  const Shared<Item> item = Add(kKunai, Common, max - 2);
  // Coins and cards would pay for five steps, but the item is two below its maximum. What the
  // other three would have cost must remain.
  Profile::Data().coins = CoinsFor(max - 2, max + 3);
  inventory.EarnDesign(CardsFor(max - 2, max + 3), ItemTypeEnum::Weapon, kPlace, "test");
  int events = 0;
  // Counts the events of this very item, one for each step, not one for the whole call.
  App::Events::Items::OnLevelUp.Subscribe([&](const Shared<Item>& levelled) { events += levelled == item; });

  EXPECT_TRUE(InventoryLogic::LevelUpItemToMax(item));
  EXPECT_EQ(item->Level().value, max);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(Profile::Coins().value, CoinsFor(max, max + 3));
  EXPECT_EQ(inventory.GetDesigns(ItemTypeEnum::Weapon).value, CardsFor(max, max + 3));
  EXPECT_FALSE(InventoryLogic::LevelUpItemToMax(item));
  EXPECT_EQ(events, 2);
}

TEST_F(InventoryLogicTest, AShortLevelUpChangesNothing) {
  const Shared<Item> item = Add(kKunai);
  // The coins for one step are there, but no cards have been given. Nothing may be taken unless
  // both suffice.
  Profile::Data().coins = Balance::LevelUpCoinCost(1).value;
  EXPECT_FALSE(InventoryLogic::LevelUpItem(item));
  EXPECT_FALSE(InventoryLogic::LevelUpItemToMax(item));
  EXPECT_EQ(item->Level().value, 1);
  EXPECT_EQ(Profile::Coins().value, Balance::LevelUpCoinCost(1).value);
}

// At the top of the table there is no row to price the next step: the check answers the max level, never a throw.
TEST_F(InventoryLogicTest, TheLastRowOfTheTableIsTheMaxLevel) {
  int last = 1;
  while (Balance::HasNextLevel(last)) ++last;
  const Shared<Item> item = Add(kKunai, LegendaryP4, last);
  // With this many coins the price cannot be the reason for the refusal, so the key has to name
  // the maximum level.
  Profile::Data().coins = INT_MAX;
  std::string key;
  EXPECT_FALSE(InventoryLogic::ItemCanLevelUp(*item, key));
  EXPECT_EQ(key, ToastMessageConfig::Instance().itemMaxLevel);
  EXPECT_FALSE(InventoryLogic::LevelUpItem(item));
}

TEST_F(InventoryLogicTest, ALevelDownGivesBackWhatTheLevelsCost) {
  const Shared<Item> three = Add(kKunai, Common, 3);
  const RewardList outputs = InventoryLogic::GetLevelDownOutputs(*three);
  // The item, the coins and the cards, in this order. An item of level 1 has nothing to refund,
  // and its list holds the item alone.
  ASSERT_EQ(outputs.size(), 3u);
  EXPECT_EQ(outputs[0]->rewardData->type, RewardType::Item);
  EXPECT_FALSE(outputs[0]->claim);  // shown only
  EXPECT_EQ(outputs[1]->rewardData->count, CoinsFor(1, 3));
  EXPECT_EQ(outputs[2]->rewardData->count, CardsFor(1, 3));
  EXPECT_EQ(InventoryLogic::GetLevelDownOutputs(*Add(kKunai)).size(), 1u);
}

TEST_F(InventoryLogicTest, ADowngradeReturnsTheMaterialsOfItsPlusSteps) {
  const struct {
    // The materials add up over the steps that are undone: the first plus step cost 1 and the
    // second 2, so EpicP2 returns 3.
    ItemClassEnum itemClass;
    ItemClassEnum base;
    int materials;
  } cases[]{{ExcellentP1, Excellent, 1}, {EpicP2, Epic, 3}, {EpicP3, Epic, 5}, {LegendaryP4, Legendary, 7}};
  for (const auto& [itemClass, base, materials] : cases) {
    // Level 2 makes the coins and cards appear as well, so the list has four entries and the
    // materials come last.
    const Shared<Item> item = Add(kKunai, itemClass, 2);
    EXPECT_TRUE(item->CanDowngrade());
    EXPECT_EQ(InventoryLogic::DowngradeItemCommonMaterialCountOutput(*item).value, materials);
    const RewardList outputs = InventoryLogic::GetDowngradeOutputs(*item);
    ASSERT_EQ(outputs.size(), 4u);
    EXPECT_EQ(outputs[0]->rewardData.As<ItemRewardModel>()->id, kKunai + static_cast<int>(base));
    EXPECT_EQ(outputs[3]->rewardData->count, materials);
    EXPECT_EQ(outputs[3]->rewardData.As<CommonMaterialRewardModel>()->itemClass, base);
  }
  EXPECT_FALSE(Add(kKunai, Epic)->CanDowngrade());
}

// The item has changed before the returns are shown: when their popup cannot open, they are granted at once.
TEST_F(InventoryLogicTest, ReturnsAreGrantedAtOnceWhenTheirPopupCannotOpen) {
  // The installed opener answers false, which says that no popup was opened and nobody will claim
  // the returns later.
  RulePopups::InstallReward(
      [](std::function<void()>, RewardList, RewardInfo::Place, const std::string&) { return false; });
  const int coins = Profile::Coins().value;
  const Shared<Item> levelled = Add(kKunai, Common, 3);
  InventoryLogic::LevelDownItem(levelled);
  EXPECT_EQ(levelled->Level().value, 1);
  EXPECT_EQ(Profile::Coins().value, coins + CoinsFor(1, 3));
  EXPECT_EQ(inventory.GetDesigns(ItemTypeEnum::Weapon).value, CardsFor(1, 3));

  const Shared<Item> plus = Add(kKunai, EpicP2, 2);
  InventoryLogic::DowngradeItem(plus);
  EXPECT_EQ(plus->Config()->Class()->Enum(), Epic);
  // The sums include the refund of the first item: steps 1 and 2 from the level-down, then step 1
  // from the downgrade.
  EXPECT_EQ(Profile::Coins().value, coins + CoinsFor(1, 3) + CoinsFor(1, 2));
  EXPECT_EQ(inventory.GetDesigns(ItemTypeEnum::Weapon).value, CardsFor(1, 3) + CardsFor(1, 2));
  // The materials of both plus steps of EpicP2, 1 and 2.
  EXPECT_EQ(inventory.CommonMaterialsCount(), 3);
  EXPECT_EQ(inventory.ItemsCount(), 2) << "the item shown among the returns is not granted";
}

TEST_F(InventoryLogicTest, AMergeKeepsTheInputsLevelAndAWornPieceWearsTheResult) {
  // The three levels differ so that the source of the result's level shows: the result has the
  // input's 4, not the higher 9 of the worn piece.
  const Shared<Item> input = Add(kKunai, Common, 4);
  const Shared<Item> worn = Add(kKunai, Common, 9);
  const Shared<Item> third = Add(kKunai);
  inventory.EquipItem(worn);
  int merges = 0;
  App::Events::Items::OnMerged.Subscribe([&] { ++merges; });
  const auto rule = Factory::Items().GetMergeRule(input->Config()->Class());
  const Shared<Item> merged = InventoryLogic::Merge(input, {worn, third}, *rule, inventory);

  EXPECT_EQ(merged->Config()->Id(), kKunai + static_cast<int>(Good));
  EXPECT_EQ(merged->Level().value, 4);
  // The worn item was used up as a piece, not as the input; its slot must pass to the result, or
  // it would keep an item that is no longer in the backpack.
  EXPECT_EQ(inventory.EquippedWeapon(), merged);
  EXPECT_THAT(inventory.Items(), ElementsAre(merged));
  EXPECT_EQ(merges, 1);

  const Shared<Item> excellent = Add(kBlade, Excellent);
  // One of the two materials is used as the piece, so one is left at the end.
  inventory.EarnCommonMaterial(2, Material(Excellent)->Id());
  const auto plus = InventoryLogic::Merge(excellent, {Material(Excellent)},
                                          *Factory::Items().GetMergeRule(excellent->Config()->Class()), inventory);
  EXPECT_EQ(plus->Config()->Id(), kBlade + static_cast<int>(ExcellentP1));
  EXPECT_EQ(inventory.EquippedWeapon(), merged);  // nothing worn went in
  EXPECT_EQ(inventory.CommonMaterialsCount(), 1);
}

TEST_F(InventoryLogicTest, MergingAllTakesThreeAlikeAndLeavesTheFourth) {
  for (int i = 0; i < 4; ++i) Add(kKunai);
  const auto [made, inputs] = InventoryLogic::AutoMergeMergeAll(inventory);
  ASSERT_EQ(made.size(), 1u);
  ASSERT_EQ(inputs.size(), 1u);
  EXPECT_EQ(made[0]->Config()->Class()->Enum(), Good);
  // The result and the fourth kunai. One good and one common item are too few for another merge.
  EXPECT_EQ(inventory.ItemsCount(), 2);
  EXPECT_FALSE(InventoryLogic::CanAnyItemsAutoMerge(inventory));
}

// Merging all of a big backpack takes the same items in the same order as merging the first mergeable item, one check
// at a time, until none is left.
TEST_F(InventoryLogicTest, MergingAllOfABigBackpackMergesWhatOneCheckAtATimeWould) {
  const auto fill = [](InventoryProfileModel& backpack) {
    // The fixed seed gives each call the same draws, so all three backpacks start alike. Changing
    // the number or order of the draws changes the whole content.
    std::mt19937 random(11);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    backpack = {};
    for (int i = 0; i < 1000; ++i) {
      const int base = std::array{kKunai, kBlade, kVest}[pick(3)];
      // Repeated entries act as weights: three draws in eight give a common item and two a good
      // one, which leaves plenty to merge.
      const auto itemClass = std::array{Common, Common, Common, Good, Good, Better, Excellent, ExcellentP1}[pick(8)];
      backpack.AddItem(base + static_cast<int>(itemClass), kPlace, "test", 1 + pick(5));
    }
    // Two items are worn before merging, so that the comparison also covers what happens to the
    // equipment slots.
    backpack.EquipItem(backpack.GetItem(3));
    backpack.EquipItem(backpack.GetItem(500));
  };
  // The backpacks hold different objects, so items are compared by id and level, in order.
  const auto describe = [](const std::vector<Shared<Item>>& items) {
    std::vector<std::pair<int, int>> ids;
    for (const Shared<Item>& item : items) ids.emplace_back(item->Config()->Id(), item->Level().value);
    return ids;
  };

  InventoryProfileModel& oneAtATime = inventory;
  fill(oneAtATime);
  std::vector<Shared<Item>> expectedMade;
  std::vector<Shared<Item>> expectedInputs;
  while (true) {
    // A copy, because AutoMerge changes the backpack while next still points into this list.
    const InventoryProfileModel::ItemList items = oneAtATime.Items();
    const auto next = std::ranges::find_if(
        items, [&](const Shared<Item>& item) { return InventoryLogic::ItemCanAutoMerge(*item, oneAtATime); });
    if (next == items.end()) break;
    expectedInputs.push_back(*next);
    expectedMade.push_back(InventoryLogic::AutoMerge(*next, oneAtATime));
  }
  const auto expectedLeft = describe(oneAtATime.Items());
  const auto expectedWorn = describe(oneAtATime.GetEquippedItems());
  // Makes sure that there was much to merge; otherwise the comparisons below could pass on nearly
  // empty lists.
  ASSERT_GT(expectedMade.size(), 100u);

  InventoryProfileModel all;
  fill(all);
  const auto [made, inputs] = InventoryLogic::AutoMergeMergeAll(all);
  EXPECT_EQ(describe(made), describe(expectedMade));
  EXPECT_EQ(describe(inputs), describe(expectedInputs));
  EXPECT_EQ(describe(all.Items()), expectedLeft);
  EXPECT_EQ(describe(all.GetEquippedItems()), expectedWorn);

  // A few at a time, as the popup merges them over frames: between steps the backpack holds whole merges only.
  InventoryProfileModel sliced;
  fill(sliced);
  InventoryLogic::MergeAllRun run(sliced);
  int steps = 0;
  // Step merges up to the given number and returns true when nothing is left. Until then each step
  // has made exactly seven.
  while (!run.Step(7)) {
    ++steps;
    ASSERT_EQ(run.Made().size(), 7u * static_cast<size_t>(steps));
    // A finished merge has its result at the end of the backpack and its input gone, so other code
    // may look at the inventory between steps.
    ASSERT_EQ(sliced.Items().back(), run.Made().back());
    ASSERT_EQ(std::ranges::count(sliced.Items(), run.Inputs().back()), 0);
  }
  EXPECT_TRUE(run.Step(7)) << "and it stays done";
  EXPECT_EQ(describe(run.Made()), describe(expectedMade));
  EXPECT_EQ(describe(run.Inputs()), describe(expectedInputs));
  EXPECT_EQ(describe(sliced.Items()), expectedLeft);
  EXPECT_EQ(describe(sliced.GetEquippedItems()), expectedWorn);
}

// A plus class needs pieces of its base class: the merge takes exactly those that the check counted.
TEST_F(InventoryLogicTest, AnAutomaticMergeOfAPlusClassConsumesThePiecesItCounted) {
  // ExcellentP1 needs two plain Excellent pieces of the same name. The blade has the right class
  // but another name and must stay, so two of the four items remain.
  const Shared<Item> plus = Add(kKunai, ExcellentP1, 5);
  const Shared<Item> first = Add(kKunai, Excellent);
  const Shared<Item> second = Add(kKunai, Excellent);
  Add(kBlade, Excellent);  // another name
  ASSERT_TRUE(plus->CanAutoMerge());
  const Shared<Item> merged = InventoryLogic::AutoMerge(plus, inventory);
  EXPECT_EQ(merged->Config()->Class()->Enum(), ExcellentP2);
  EXPECT_EQ(merged->Level().value, 5);
  EXPECT_EQ(inventory.ItemsCount(), 2);
  EXPECT_EQ(std::ranges::count(inventory.Items(), first) + std::ranges::count(inventory.Items(), second), 0);

  const Shared<Item> lone = Add(kVest, ExcellentP1);
  EXPECT_FALSE(lone->CanAutoMerge());
  // Without its pieces the merge returns nothing and takes nothing: the count rises by the vest
  // alone.
  EXPECT_FALSE(InventoryLogic::AutoMerge(lone, inventory));
  EXPECT_EQ(inventory.ItemsCount(), 3);
}

TEST_F(InventoryLogicTest, SortsFollowTheirKeys) {
  // Each sort has ties for its first key. By quality the epic blade leads despite its level 1,
  // then level 9 comes before level 2, and the kunai comes before the vest at equal class and
  // level.
  const Shared<Item> epic = Add(kBlade, Epic, 1);
  const Shared<Item> vest = Add(kVest, Common, 9);
  const Shared<Item> kunai = Add(kKunai, Common, 9);
  const Shared<Item> low = Add(kKunai, Common, 2);
  using namespace InventoryLogic::UiUtils;
  std::vector<Shared<Item>> items = inventory.Items();
  SortItemsByQuality(items);
  EXPECT_THAT(items, ElementsAre(epic, kunai, vest, low));
  SortItemsBySlot(items);
  EXPECT_THAT(items, ElementsAre(epic, kunai, low, vest));
  SortItemsByLevel(items);
  // Here the level comes first, so the epic item of level 1 goes last.
  EXPECT_THAT(items, ElementsAre(kunai, vest, low, epic));
  // The third common kunai makes that group mergeable, whatever its level; the epic blade and the
  // vest have no partners.
  Add(kKunai);
  items = inventory.Items();
  SortItemsByCanMerge(items);
  EXPECT_TRUE(items[0]->CanMerge());
  EXPECT_FALSE(items.back()->CanMerge());
}

// Whatever the player does, coins, cards and materials move only as the rules say.
TEST_F(InventoryLogicTest, RandomOperationsCreateAndLoseNothingBeyondTheRules) {
  // The seed is fixed, so a failure at some step comes back at the same step.
  std::mt19937 random(7);
  const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
  // The bases are 100, 200 and 300. Cards are counted for weapons alone below, so all three have
  // to be weapons for the sums to hold.
  for (int i = 0; i < 30; ++i) Add(kKunai + 100 * pick(3), std::array{Common, Good, Excellent, ExcellentP1}[pick(4)]);
  inventory.EarnCommonMaterial(10, Material(Excellent)->Id());
  Profile::Data().coins = 200000;
  inventory.EarnDesign(500, ItemTypeEnum::Weapon, kPlace, "test");

  // What the items' levels cost is held in them; a merge loses what its pieces held.
  const auto held = [&](int (*cost)(int, int)) {
    int sum = 0;
    for (const Shared<Item>& item : inventory.Items()) sum += cost(1, item->Level().value);
    return sum;
  };
  const auto coins = [&] { return Profile::Coins().value + held(CoinsFor); };
  const auto cards = [&] { return inventory.GetDesigns(ItemTypeEnum::Weapon).value + held(CardsFor); };
  int expectedCoins = coins();
  int expectedCards = cards();
  int expectedMaterials = inventory.CommonMaterialsCount();
  int expectedItems = inventory.ItemsCount();

  // By hand: the pieces that the merge popup lets the player choose, items or materials in a random mix.
  const auto pieces = [&](const Shared<Item>& input, const ItemMergeRule& rule) {
    std::vector<InventoryLogic::MergePiece> chosen;
    std::vector<Shared<Item>> items;
    for (const Shared<Item>& other : inventory.Items()) {
      const ItemConfig& config = *other->Config();
      // Looks at the first required class alone, so the helper relies on a rule asking for one
      // class throughout.
      if (other != input && config.Class() == rule.RequiredClasses().at(0) &&
          (!rule.SameItemName() || config.Name() == input->Config()->Name())) {
        items.push_back(other);
      }
    }
    std::vector<Shared<ItemCommonMaterialConfig>> materials;
    for (const auto& material : inventory.CommonMaterials()) {
      if (material->Class() == rule.RequiredClasses().at(0)) materials.push_back(material);
    }
    // Ends when the rule has its pieces or both sources are empty. The list can then be too short,
    // which the caller checks.
    while (chosen.size() < rule.RequiredClasses().size() && !(items.empty() && materials.empty())) {
      if (!materials.empty() && (items.empty() || pick(2) == 0)) {
        chosen.emplace_back(materials.back());
        materials.pop_back();
      } else {
        chosen.emplace_back(items.back());
        items.pop_back();
      }
    }
    return chosen;
  };

  for (int step = 0; step < 300; ++step) {
    // The inventory cannot run empty, since each merge leaves its result, so pick has at least one
    // item to choose from.
    const Shared<Item> item = inventory.GetItem(pick(inventory.ItemsCount()));
    switch (pick(7)) {
      case 0:
        InventoryLogic::LevelUpItem(item);
        break;
      case 1:
        InventoryLogic::LevelUpItemToMax(item);
        break;
      case 2:  // what a level-down popup grants when it closes
        // The refund must be worked out before LevelDown, as it is derived from the level that the
        // item still has.
        RewardInfo::ClaimAll(InventoryLogic::GetLevelDownOutputs(*item), kPlace, "test");
        item->LevelDown();
        break;
      case 3:
        if (item->CanDowngrade()) {
          // Count and returns are read while the item still has its plus class; after DownGrade
          // there would be nothing to return.
          expectedMaterials += InventoryLogic::DowngradeItemCommonMaterialCountOutput(*item).value;
          RewardInfo::ClaimAll(InventoryLogic::GetDowngradeOutputs(*item), kPlace, "test");
          item->DownGrade();
        }
        break;
      case 4:
        // Asked for before the merge, which consumes the pieces. Their levels are needed to lower
        // the expected coins and cards.
        if (const auto pieces = InventoryLogic::AutoMergePieces(*item, inventory); !pieces.empty()) {
          for (const Shared<Item>& piece : pieces) {
            expectedCoins -= CoinsFor(1, piece->Level().value);
            expectedCards -= CardsFor(1, piece->Level().value);
          }
          expectedItems -= static_cast<int>(pieces.size());
          // The input and the result have the same level, so what the input held stays in the
          // sums; just the pieces are subtracted.
          InventoryLogic::AutoMerge(item, inventory);
        }
        break;
      case 5:
        // Unlike the automatic merge, this one may use common materials, so each piece lowers
        // either the items or the materials.
        if (item->CanMerge()) {
          const Shared<ItemMergeRule> rule = Factory::Items().GetMergeRule(item->Config()->Class());
          const std::vector<InventoryLogic::MergePiece> chosen = pieces(item, *rule);
          ASSERT_EQ(chosen.size(), rule->RequiredClasses().size()) << "step " << step;
          for (const InventoryLogic::MergePiece& piece : chosen) {
            if (const auto* owned = std::get_if<Shared<Item>>(&piece)) {
              expectedCoins -= CoinsFor(1, (*owned)->Level().value);
              expectedCards -= CardsFor(1, (*owned)->Level().value);
              --expectedItems;
            } else {
              --expectedMaterials;
            }
          }
          const Shared<Item> merged = InventoryLogic::Merge(item, chosen, *rule, inventory);
          EXPECT_EQ(merged->Config()->Class(), rule->Output());
          EXPECT_EQ(merged->Level().value, item->Level().value);
        }
        break;
      case 6: {  // merging all pays and charges nothing, and takes what each input's rule takes
        const int balance = Profile::Coins().value;
        const int designs = inventory.GetDesigns(ItemTypeEnum::Weapon).value;
        const int before = inventory.ItemsCount();
        const auto [made, inputs] = InventoryLogic::AutoMergeMergeAll(inventory);
        ASSERT_EQ(made.size(), inputs.size());
        int taken = 0;
        for (size_t i = 0; i < inputs.size(); ++i) {
          const Shared<ItemMergeRule> rule = Factory::Items().GetMergeRule(inputs[i]->Config()->Class());
          // The result takes the place of its input, so a merge lowers the count by the other
          // pieces: three common items become one good one, two fewer.
          taken += static_cast<int>(rule->RequiredClasses().size());
          EXPECT_EQ(made[i]->Config()->Class(), rule->Output());
          EXPECT_EQ(made[i]->Level().value, inputs[i]->Level().value);
        }
        EXPECT_FALSE(InventoryLogic::CanAnyItemsAutoMerge(inventory));
        // These checks must come before the expected values are set anew below, which would hide a
        // wrong count.
        ASSERT_EQ(inventory.ItemsCount(), before - taken) << "step " << step;
        ASSERT_EQ(Profile::Coins().value, balance);
        ASSERT_EQ(inventory.GetDesigns(ItemTypeEnum::Weapon).value, designs);
        expectedItems = inventory.ItemsCount();
        expectedCoins = coins();  // what the consumed pieces held is gone, as the rules say
        expectedCards = cards();
        break;
      }
    }
    // Checked after every step, so the message names the operation that broke the balance and not
    // a later one.
    ASSERT_EQ(coins(), expectedCoins) << "step " << step;
    ASSERT_EQ(cards(), expectedCards) << "step " << step;
    ASSERT_EQ(inventory.CommonMaterialsCount(), expectedMaterials) << "step " << step;
    ASSERT_EQ(inventory.ItemsCount(), expectedItems) << "step " << step;
  }
}

class InventoryPopupTest : public MenuTest {
 protected:
  InventoryPopupTest() { BootToMenu(); }
};

// The level is gone at once and the refund comes with the popup's close, or with the quit.
TEST_F(InventoryPopupTest, ALevelDownsRefundIsPaidOnceWhenThePopupGoesOrTheGameQuits) {
  // Class number 1 is Common, so this is a common kunai of level 3.
  const Shared<Item> item = Profile::Inventory().AddItem(kKunai + 1, kPlace, "test", 3);
  const int coins = Profile::Coins().value;
  InventoryLogic::LevelDownItem(item);
  EXPECT_EQ(item->Level().value, 1);
  EXPECT_EQ(Top(), "Popup_Reward");
  EXPECT_EQ(Profile::Coins().value, coins);
  // Stands for the quit: it pays what is still pending while the popup is open. Closing the popup
  // afterwards must not pay it a second time.
  PendingGrant::SettleAll();
  EXPECT_EQ(Profile::Coins().value, coins + CoinsFor(1, 3));
  RunSeconds(1);
  PressBack();
  RunSeconds(1);
  EXPECT_EQ(Profile::Coins().value, coins + CoinsFor(1, 3));
  EXPECT_TRUE(Quorvel::GameManager::Popups().empty());
}

// A merge that fails (here the next class of an item has no definition) ends the run with what it merged so far,
// and the results popup can be left.
class MergeAllPopupTest : public MenuTest {
 protected:
  // The better kunai is made a pistol, so that a good kunai has nothing to become.
  void WithoutTheBetterKunai() {
    std::ifstream file(Checkout() / "assets/Items/all.json");
    std::ostringstream changed;
    for (std::string line; std::getline(file, line);) {
      // The edit relies on the asset's layout, where the entry starts its line and has its id on
      // that line. The 10 is the length of the replaced text, from the quote to the comma.
      if (line.starts_with("  \"kunai_Better\"")) {
        line.replace(line.find("\"id\": 103,"), 10, "\"id\": 103, \"itemName\": \"Items/Definitions/Names/Pistol\",");
      }
      changed << line << '\n';
    }
    WriteAsset("Items/all.json", changed.str());
  }
  // The popup takes ownership of the run, and the run works on the profile's inventory; items must
  // be added before this call.
  Ref<Popup_ItemMergeAllCompleted> Open() {
    const Ref<Popup_ItemMergeAllCompleted> popup = Quorvel::GameManager::OpenPopup<Popup_ItemMergeAllCompleted>();
    popup->Setup(std::make_unique<InventoryLogic::MergeAllRun>(Profile::Inventory()));
    return popup;
  }
  void AddKunai(ItemClassEnum itemClass, int count) {
    for (int i = 0; i < count; ++i) Profile::Inventory().AddItem(kKunai + static_cast<int>(itemClass), kPlace, "test");
  }
};

TEST_F(MergeAllPopupTest, AFailingMergeEndsTheRunAndThePopupCanBeLeft) {
  // The changed table is written before the menu boots, so that the item definitions are loaded
  // from it.
  WithoutTheBetterKunai();
  BootToMenu();
  InventoryProfileModel& inventory = Profile::Inventory();
  // Goes over a copy, since DeleteItem changes the list that is being walked.
  for (const Shared<Item>& item : InventoryProfileModel::ItemList(inventory.Items())) inventory.DeleteItem(item);
  AddKunai(Common, 3);
  AddKunai(Good, 3);
  const Ref<Popup_ItemMergeAllCompleted> popup = Open();
  RunFrames(3);
  const std::vector<std::string> errors = TakeErrors();
  // One error for the whole run: it stops at the first failure instead of trying again in each
  // frame.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("Merging all stopped after 1 merges"));
  EXPECT_FALSE(popup->Merging());
  // The three common ones made a fourth good one; the good ones could not go on, and are all still there.
  EXPECT_EQ(inventory.ItemsCount(), 4);
  for (const Shared<Item>& item : inventory.Items()) EXPECT_EQ(item->Config()->Id(), kKunai + static_cast<int>(Good));
  PressBack();
  RunSeconds(1);
  EXPECT_NE(Top(), "Popup_ItemMergeAllCompleted");
}

// Hidden in the middle of its run, the popup does not hold the player; shown again, it merges on.
TEST_F(MergeAllPopupTest, APopupHiddenMidRunMergesOnWhenShownAgain) {
  BootToMenu();
  InventoryProfileModel& inventory = Profile::Inventory();
  for (const Shared<Item>& item : InventoryProfileModel::ItemList(inventory.Items())) inventory.DeleteItem(item);
  // Three common kunai make one good one, so six per allowed merge give at least twice as many
  // merges as one frame handles. After a single frame the run is still going.
  AddKunai(Common, 6 * static_cast<int>(Popup_ItemMergeAllCompleted::kMergesPerFrame));
  const Ref<Popup_ItemMergeAllCompleted> popup = Open();
  RunFrames(1);
  ASSERT_TRUE(popup->Merging());
  popup->GetNode()->SetActive(false);
  // A hidden popup reports that it is not merging although work is left; the run itself is kept
  // and goes on once the popup is shown.
  EXPECT_FALSE(popup->Merging());
  popup->GetNode()->SetActive(true);
  EXPECT_TRUE(popup->Merging());
  RunFrames(10);
  EXPECT_FALSE(popup->Merging());
  EXPECT_FALSE(std::ranges::any_of(inventory.Items(), [](const Shared<Item>& item) { return item->CanAutoMerge(); }));
}

}  // namespace
// The popup's first row says it shows what was merged and its grid what came out; the inputs repeat over the three
// tiles, so one merge shows on all three.
TEST_F(MergeAllPopupTest, ItSaysWhatEachRowIsAndRepeatsTheInputsOverTheTiles) {
  // Three kunai make one merge, whose input fills all three tiles. Six make two, and the third
  // tile starts again with the first input.
  struct Case {
    int kunai;
    std::vector<size_t> shown;  // for each tile, which of the inputs it shows
  };
  BootToMenu();
  for (const Case& row : {Case{3, {0, 0, 0}}, Case{6, {0, 1, 0}}}) {
    SCOPED_TRACE(row.kunai);
    InventoryProfileModel& inventory = Profile::Inventory();
    for (const Shared<Item>& item : InventoryProfileModel::ItemList(inventory.Items())) inventory.DeleteItem(item);
    AddKunai(Common, row.kunai);
    const Ref<Popup_ItemMergeAllCompleted> popup = Open();
    RunSeconds(4);
    std::vector<std::string> words;
    for (const Ref<Text>& text : popup->GetNode()->GetAllInChildren<Text>()) words.push_back(text->PlainText());
    EXPECT_THAT(words, testing::IsSupersetOf({"Merged items", "New items"}));
    const auto tiles = popup->GetNode()->FindDescendant("inputs")->GetAllInChildren<UiEquipmentItemViewWithLevel>();
    ASSERT_EQ(tiles.size(), row.shown.size());
    std::vector<Shared<Item>> inputs;  // in the order the tiles first show them
    for (size_t i = 0; i < tiles.size(); ++i) {
      EXPECT_TRUE(tiles[i]->GetNode()->ActiveInHierarchy()) << i;
      ASSERT_NE(tiles[i]->Item(), nullptr) << i;
      // An index equal to the number of inputs seen so far marks a new input, which is added
      // before it is compared. For 0, 1, 0 the third tile is checked against the first.
      if (row.shown[i] == inputs.size()) inputs.push_back(tiles[i]->Item());
      ASSERT_LT(row.shown[i], inputs.size()) << i;
      EXPECT_EQ(tiles[i]->Item(), inputs[row.shown[i]]) << i;
    }
    // The inputs gathered must be different items; otherwise two tiles showing the same merge
    // could pass as two.
    EXPECT_EQ(std::set(inputs.begin(), inputs.end()).size(), inputs.size());
    // Closes this popup, so that the next case opens its own over the menu.
    Quorvel::GameManager::ClosePopup();
    RunSeconds(1);
  }
}

}  // namespace Varrow
