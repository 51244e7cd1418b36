/*
 * Plays the reward panel, the reward popup, the bag and the item card, and checks what they show
 * against what the profile is granted. The panel reveals tiles over time and grants on
 * ClaimRewards; the popup, which holds such a panel, grants when it ends if ClaimOnClose was
 * called. Claimed rewards are then followed into the counters and the bag's rows. Screens on show
 * are also saved as pictures through Inspect, which fails the test if a label overflows.
 */
#include <filesystem>

#include "engine/canvas/image.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/runtime/application.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/profile/profile.h"
#include "game/screens/rewards/popup_bag.h"
#include "game/screens/rewards/popup_reward.h"
#include "game/ui/items/ui_item_detail.h"
#include "game/ui/rewards/ui_reward_presenter.h"
#include "game/ui/ui_toast_message.h"
#include "support/widget_test.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kPlace = Zyl::Analytics::Place::reward;

// The order matters: the gallery test picks tiles 1, 10, 12 and 13 by their place here. It also
// expects as many tiles as RewardType has values, so a new type needs an entry, best added at the
// end.
RewardList OneOfEach() {
  return {RewardInfo::CreateCoinReward(1500),
          RewardInfo::CreateBattleGrabbedCoinReward(260),
          RewardInfo::CreatePatrolCoin(2),
          RewardInfo::CreateGemReward(80),
          RewardInfo::CreateEvolutionReward(2),
          RewardInfo::CreateEnergyReward(15),
          RewardInfo::CreateExpReward(40),
          RewardInfo::CreateSilverKeyReward(3),
          RewardInfo::CreateGoldKeyReward(1),
          RewardInfo::CreateReviveToken(2),
          RewardInfo::CreateDesignCard(12, ItemTypeEnum::Gloves),
          RewardInfo::CreateRandomDesignCard(6),
          RewardInfo::CreateItem(109),
          RewardInfo::CreateRandomItem(1, ItemClassEnum::Excellent, ItemTypeEnum::Shoes),
          RewardInfo::CreateCommonMaterials(2, ItemTypeEnum::Belt, ItemClassEnum::Epic)};
}

class RewardScreensTest : public WidgetTest {
 protected:
  // Checks that every label fits, and leaves a picture beside those of the kit's gallery.
  void Inspect(const std::string& name) {
    for (const Ref<Text>& label : canvas->GetAllInChildren<Text>()) {
      EXPECT_FALSE(label->Overflows()) << name << ": " << label->GetNode()->Path();
    }
    // The folder is made before the screenshot is written into it; a folder that is already there
    // is left as it is.
    std::filesystem::create_directories(Checkout() / "build/gallery");
    Graphics::Screenshot(Checkout() / "build/gallery" / (name + ".png"));
  }
};

TEST_F(RewardScreensTest, APanelRevealsInRealTimeAndSkipsWhatItHasNoTileFor) {
  const auto panel = Show(R"({"UiRewardPanel": {"itemParent": ".", "rewardPrefabs": [
                               {"type": "Coin", "prefab": "Ui/Rewards/coin"}]}})")
                         ->Get<UiRewardPanel>();
  // The layout has a prefab for Coin and none for Gem, so the gem is skipped with an error, while
  // the coin reward of 0 still gets a tile, with a blank count.
  const RewardList rewards{RewardInfo::CreateCoinReward(1500), RewardInfo::CreateGemReward(1),
                           RewardInfo::CreateCoinReward(0)};
  // With the time scale at 0 the tiles can appear only if the panel counts real time.
  Time::SetScale(0);
  panel->Setup(rewards);
  std::vector<size_t> shown;
  // Samples at 0.95, 1.10 and 1.30 seconds after Setup: no tile, then one, then two.
  for (const double seconds : {0.95, 0.15, 0.2}) {
    RunSeconds(seconds);
    shown.push_back(panel->Items().size());
  }
  ASSERT_THAT(shown, ElementsAre(0, 1, 2));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no valid reward prefab for Gem.")));
  EXPECT_EQ(TextOf(panel->Items()[0]->GetNode(), "count"), "1.5K");
  EXPECT_EQ(TextOf(panel->Items()[1]->GetNode(), "count"), "");

  // A second Setup replaces the tiles and the rewards of the first. One child is left, and the
  // claim below adds 1500 coins, where a kept first list would have made it 3000.
  panel->Setup({rewards[0]});
  RunSeconds(2);
  EXPECT_EQ(panel->GetNode()->ChildCount(), 1);
  // Hiding the panel does not lose its rewards; they can still be claimed.
  panel->SetActive(false);
  panel->ClaimRewards(kPlace, "test");
  EXPECT_EQ(Profile::Coins().value, 1500);

  panel->SetActive(true);
  panel->Setup(rewards);
  // Half a second is before the first tile is due, so Clear has to stop a reveal that is still
  // waiting as well as drop the rewards. The claim then leaves the coins at 1500.
  RunSeconds(0.5);
  panel->Clear();
  RunSeconds(2);
  panel->ClaimRewards(kPlace, "test");
  EXPECT_EQ(panel->GetNode()->ChildCount(), 0);
  EXPECT_EQ(Profile::Coins().value, 1500);
}

TEST_F(RewardScreensTest, ThePopupGrantsOnceHoweverItEnds) {
  // Each ending has a name for the trace, the action that ends the popup, and whether the close
  // callback is expected to run.
  const std::tuple<const char*, std::function<void()>, bool> endings[]{
      {"button", [&] { Tap("closeButton"); }, true},
      {"back key", [] { GameManager::CurrentPopup()->Back(); }, true},
      {"close all", [] { GameManager::ClosePopup(true); }, false},
      {"quit", Application::Quit, false},
  };
  for (const auto& [name, end, callsBack] : endings) {
    SCOPED_TRACE(name);
    RunSeconds(1);
    const int before = Profile::Gems().value;
    // Stays empty if the callback never runs, which tells that apart from a callback that saw 0
    // gems.
    std::optional<int> seenOnClose;
    const auto popup = GameManager::OpenPopup<Popup_Reward>()
                           ->Setup([&] { seenOnClose = Profile::Gems().value; }, {RewardInfo::CreateGemReward(7)})
                           ->ClaimOnClose(kPlace, "test");
    RunSeconds(0.6);
    end();
    // The gems are there as soon as the ending returns, without a frame in between.
    EXPECT_EQ(Profile::Gems().value, before + 7);
    // Where the callback runs it sees the old balance, so it comes before the grant.
    EXPECT_EQ(seenOnClose, callsBack ? std::optional(before) : std::nullopt);
    // Going back once more and settling what is pending must add nothing: the total stays at 7
    // more, not 14.
    popup->Back();
    PendingGrant::SettleAll();
    EXPECT_EQ(Profile::Gems().value, before + 7);
  }
}

TEST_F(RewardScreensTest, ThePopupGrantsNothingUnlessAsked) {
  // No ClaimOnClose here, so neither going back nor quitting, which grants in the test above, may
  // add the gems.
  GameManager::OpenPopup<Popup_Reward>()->Setup({}, {RewardInfo::CreateGemReward(7)})->Back();
  Application::Quit();
  EXPECT_FALSE(GameManager::CurrentPopup());
  EXPECT_EQ(Profile::Gems().value, 0);
}

TEST_F(RewardScreensTest, EveryKindOfRewardIsShownAndEndsUpInTheBag) {
  Display::SetWindowSize(540, 960);
  Show(R"({"@extends": "Ui/backdrop", "children": {
    "top": {"@extends": "Ui/top_bar", "Row": {"spacing": 8}, "children": {
      "experience": {"@extends": "Ui/Counters/experience"}, "energy": {"@extends": "Ui/Counters/energy"},
      "gems": {"@extends": "Ui/Counters/gems"}, "coins": {"@extends": "Ui/Counters/coins"}}},
    "bag": {"@extends": "Ui/Rewards/_bag"}}})");
  const auto openBag = [&] {
    GameManager::OpenPopup<Popup_Bag>()->Setup();
    RunSeconds(1);
  };
  openBag();
  EXPECT_TRUE(Named("emptyPanel")->ActiveSelf());
  EXPECT_EQ(Named("rows")->ChildCount(), 0);
  Inspect("bag_empty");
  Tap("closeButton");
  RunSeconds(1);

  GameManager::OpenPopup<Popup_Reward>()->Setup({}, OneOfEach())->ClaimOnClose(kPlace, "test");
  // Taken while the tiles are still being revealed; the longer wait after it lets the reveal
  // finish before they are counted.
  RunSeconds(0.7);
  Inspect("reward_opening");
  RunSeconds(2.5);
  const auto tiles = canvas->GetInChildren<UiRewardPanel>()->Items();
  // Stops here if a tile is missing, because the checks below index the tiles by their place in
  // OneOfEach.
  ASSERT_EQ(tiles.size(), EnumValues<RewardType>().size());
  const auto spriteOf = [&](int tile, const char* part) {
    return tiles[tile]->GetNode()->FindDescendant(part)->Get<Image>()->GetSprite()->Name();
  };
  EXPECT_EQ(spriteOf(10, "icon"), "design_gloves");
  EXPECT_EQ(spriteOf(12, "icon"), "weapon_kunai");
  EXPECT_EQ(TextOf(tiles[12]->GetNode(), "classLevel"), "2");
  EXPECT_EQ(spriteOf(13, "background"), "tile_purple");
  EXPECT_EQ(spriteOf(13, "typeImage"), "design_shoes");
  // Puts one tile in its claimed state, so the next picture shows it beside unclaimed ones.
  tiles[1]->Claimed();
  Inspect("reward");
  Tap("closeButton");
  RunSeconds(0.6);
  Inspect("reward_flight");
  RunSeconds(2.5);
  // The 15 energy of the reward has reached the counter once the flight is over.
  EXPECT_EQ(TextOf(Named("energy"), "count"), " 15 / 30");

  // Added to the 3 silver keys of the reward this makes 1500, which the bag must shorten to 1.5K.
  Profile::Resources::EarnSilverKey(1497, kPlace, "test");
  openBag();
  EXPECT_FALSE(Named("emptyPanel")->ActiveSelf());
  std::vector<std::string> rows;
  for (Node* row : Named("rows")->Children()) rows.push_back(TextOf(row, "name") + " " + TextOf(row, "contentText"));
  // Of the fifteen rewards claimed, these four have a row in the bag, in this order.
  EXPECT_THAT(rows, ElementsAre("Silver Keys x 1.5K", "Gold Keys x 1", "Revive Tokens x 2", "Gloves Designs x 12"));
  UiToastMessage::Show("Not Enough Coin");
  RunSeconds(0.5);
  Inspect("bag");
}

TEST_F(RewardScreensTest, AnItemCardLocksTheAbilitiesOfHigherClasses) {
  Display::SetWindowSize(540, 960);
  const auto card = Show(R"({"@extends": "Ui/popup", "children": {"frame/body/card": {"@extends": "Ui/item_card"}}})")
                        ->GetInChildren<UiItemDetail>();
  card->Setup(9004);
  RunSeconds(1);
  EXPECT_EQ(TextOf(canvas, "className"), "Excellent");
  EXPECT_THAT(TextOf(canvas, "level"), testing::StartsWith("Level: 1/"));
  // The expected value comes from an Item built with the same id at level 1, so a change of
  // balance does not break the test.
  EXPECT_EQ(TextOf(canvas, "baseValue"), Format("+ {0}", Item(9004, 1).Value().value));
  EXPECT_FALSE(Named("baseAtkImage")->ActiveSelf());
  EXPECT_TRUE(Named("baseHpImage")->ActiveSelf());
  // The card is Excellent: the panels of the two lower classes are hidden here, its own shows
  // unlocked abilities, and the Epic one above it shows locked ones.
  EXPECT_FALSE(Named("goodAbilityPanel")->ActiveSelf());
  EXPECT_FALSE(Named("betterAbilityPanel")->ActiveSelf());
  EXPECT_EQ(TextOf(Named("epicAbilityPanel"), "lockedAbilities"), "Attack +10%, Draws gems in from twice as far away");
  // ActiveInHierarchy also takes in the parents, so a label inside a hidden panel would not pass
  // as shown.
  EXPECT_TRUE(Named("excellentAbilityPanel")->Find("unlockedAbilities")->ActiveInHierarchy());
  EXPECT_TRUE(Named("epicAbilityPanel")->Find("lockedAbilities")->ActiveInHierarchy());
  EXPECT_FALSE(Named("epicAbilityPanel")->Find("unlockedAbilities")->ActiveInHierarchy());
  Inspect("item_card");
}

}  // namespace
}  // namespace Varrow
