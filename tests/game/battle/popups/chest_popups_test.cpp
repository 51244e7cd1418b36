/*
 * Plays the lucky train and the gold chest through their popups. Tapping start picks the cells, by
 * moving lights or at once when skipped, and a prize list opens on top; the next button then pays
 * the supplies and coins and closes both. The last two tests drive the prize list and the
 * selection animation alone.
 */
#include "engine/canvas/image.h"
#include "game/battle/popups/popup_game_items_details.h"
#include "game/battle/popups/ui_supply_selection_effect.h"
#include "game/data/balance/gameplay_lookups.h"
#include "popup_test.h"

using namespace Varrow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class ChestPopupTest : public BattlePopupTest {
 protected:
  ChestPopupTest() { StartCampaign(); }

  // Each table gets a single entry, so the number of cells and the coins are fixed instead of
  // drawn.
  static void OpenTrain(int cells, int extraCoins = 0) {
    auto& train = BalanceKit::BalanceUtils::DefaultSettings().gameplayBalance.luckyTrain;
    train.cellCount = {cells};
    train.cellPossibility = {100};
    train.coinCountBasedOnCell = {extraCoins};
    train.coinFactorBasedOnCell = {0};
    Logic().OpenLuckyTrain(Player());
  }

  // The icons of the cells that the lights have stopped on.
  static std::vector<Shared<Sprite>> Chosen(Ref<Node> cells) {
    std::vector<Shared<Sprite>> icons;
    for (const Node* cell : cells->Children()) {
      if (!cell->FindDescendant("mark")->ActiveSelf()) continue;
      icons.push_back(cell->FindDescendant("supplyIcon")->Get<Image>()->GetSprite());
    }
    return icons;
  }
};

TEST_F(ChestPopupTest, TheTrainStopsOnTheSuppliesThatItThenRaises) {
  RaiseTo(kKunai, 5);
  RaiseTo(kMight, 1);
  RaiseTo(kHelmet, 4);
  OpenTrain(3, 70);
  // Taken now, because Part searches the top popup, which will soon be the prize list.
  const Ref<Node> cells = Part("cells");
  Tap("startButton");
  RunSeconds(10);
  ASSERT_THAT(Popups(), ElementsAre("Popup_GameItemsDetails", "Popup_LuckyTrain"));
  // kunai at 5 with might held is ready to evolve, so its cell shows the evolved icon; the levels
  // stay as they were until the next button is tapped.
  EXPECT_THAT(Chosen(cells),
              UnorderedElementsAre(Supply(kKunai)->evolveIcon, Supply(kMight)->icon, Supply(kHelmet)->icon));
  EXPECT_EQ(Label("row0", "titleText"), Supply(kKunai)->supplyEvolveName);
  EXPECT_EQ(LevelOf(kKunai), 5);

  Tap("nextButton");
  EXPECT_THAT((std::vector{LevelOf(kKunai), LevelOf(kMight), LevelOf(kHelmet)}), ElementsAre(6, 2, 5));
  EXPECT_EQ(Player().stats.grabbedCoin, 70);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(ChestPopupTest, TwoPrizesAreShownAtOnceAndWithNoneToRaiseTheTrainPaysCoinsOrFood) {
  RaiseTo(kKunai, 4);
  RaiseTo(kHelmet, 4);
  // Five cells are asked for, but two supplies can be raised. Both reach level 5 here, which
  // leaves nothing for the trains that follow.
  OpenTrain(5);
  EXPECT_FALSE(Shown("coinPanel"));
  Tap("startButton");
  EXPECT_EQ(Popups().front(), "Popup_GameItemsDetails");
  Tap("nextButton");

  const auto play = [&] {
    RunSeconds(1);
    OpenTrain(3);
    for (const char* button : {"startButton", "effectSkipButton", "nextButton"}) Tap(button);
  };
  const int coins = 3 * BalanceKit::BalanceUtils::Supply::GetCoinCountInsteadOfSupply().value;
  play();
  EXPECT_EQ(Player().stats.grabbedCoin, coins);
  // At low health the same three prizes turn into food, so the coins stay where they were.
  Player().stats.currentHealth = 1;
  play();
  EXPECT_GT(Player().stats.currentHealth, 1);
  EXPECT_EQ(Player().stats.grabbedCoin, coins);
}

TEST_F(ChestPopupTest, InTheFirstBattleOnlyTheSixthTrainCanBeSkipped) {
  Profile::Data().battleCount = 0;
  // A counter of 4 makes the first train opened here the fifth and the next the sixth.
  Player().stats.luckyTrainClaimCounter = 4;
  for (const bool skippable : {false, true}) {
    OpenTrain(1);
    Tap("startButton");
    EXPECT_EQ(Shown("effectSkipButton"), skippable);
    Tap("nextButton");
  }
}

// Prizes of 1, 10 and 100 with five cells make the total unique to its mix: two, two and one give
// 2 + 20 + 100 = 122.
TEST_F(ChestPopupTest, TheGoldChestPaysItsChosenCellsOnceHoweverOftenItIsSkipped) {
  *GameInfo::level.goldChestModel = {.bunchOfGold = 1, .goldPunch = 10, .safeBox = 100};
  BalanceKit::BalanceUtils::DefaultSettings().gameplayBalance.goldChestHighChacne = 1;
  Logic().OpenGoldChest(Player());
  const Ref<Node> cells = Part("cells");
  // Kept so that it can be clicked again once the prize list has become the top popup.
  const Ref<Button> skip = Part("effectSkipButton")->Get<Button>();
  Tap("startButton");
  Tap("effectSkipButton");
  skip->Click();
  RunSeconds(10);
  ASSERT_THAT(Popups(), ElementsAre("Popup_GameItemsDetails", "Popup_GoldChest"));

  const std::vector<Shared<Sprite>> chosen = Chosen(cells);
  const auto count = [&](const Shared<Sprite>& icon) { return std::ranges::count(chosen, icon); };
  const Factory::Sprites& icons = Factory::Icons();
  Tap("nextButton");
  EXPECT_EQ(chosen.size(), 5u);
  EXPECT_EQ(Player().stats.grabbedCoin, count(icons.goldChestBunchOfGoldIcon) +
                                            10 * count(icons.goldChestGoldPunchIcon) +
                                            100 * count(icons.goldChestSafeBoxIcon));
}

TEST_F(ChestPopupTest, ABattleThatEndsUnderThePrizeListPaysNothing) {
  OpenTrain(1, 70);
  Tap("startButton");
  Tap("effectSkipButton");
  // The prizes are listed but not yet paid; ending the battle closes both popups and drops them.
  Logic().GameFinished(GameFinishState::Win);
  RunSeconds(1);
  EXPECT_THAT(Popups(), ElementsAre("Popup_Win"));
  EXPECT_EQ(LevelOf(kKunai), 1);
  EXPECT_EQ(Player().stats.grabbedCoin, 0);
}

TEST_F(ChestPopupTest, ThePrizeListCountsRepeatedSuppliesUpAndDropsWhatHasNoRow) {
  RaiseTo(kKunai, 2);
  const auto details = Quorvel::GameManager::OpenPopup<Popup_GameItemsDetails>()->Setup({});
  // Both entries raise the same supply from level 2, so the rows must show 3 and then 4 although
  // nothing has been learned yet.
  details->SetSupplies({Supply(kKunai), Supply(kKunai)})->SetCoinItem(9, 50);
  RunSeconds(2);
  EXPECT_EQ(LitStars(Part("row0")), 3);
  EXPECT_EQ(LitStars(Part("row1")), 4);
  EXPECT_EQ(Label("row4", "descriptionText"), "+ 50 Coin");
}

TEST_F(ChestPopupTest, BothAnimationsSelectTheCellsInOrderInEitherDirection) {
  for (const char* settings : {R"("threeMode": "Blink")", R"("threeMode": "Train", "threeClockwise": true)"}) {
    SCOPED_TRACE(settings);
    const auto effect =
        Spawn(fmt::format(R"({{"UiSupplySelectionEffect": {{{}}}, "children": {{"items": {{"children": {{
        "cell#": {{"@repeat": 6, "Image": {{}}, "UiSupplySelectionItem": {{}}}}}}}}}}}})",
                          settings))
            ->Get<UiSupplySelectionEffect>();
    std::vector<int> events;
    // i is captured by value because it changes after the subscription, and -1 below marks the
    // final callback. The order 5, 0, 3 neither rises nor falls throughout, so the animation must
    // follow the request.
    for (int i = 0; i < 6; ++i) effect->Items()[i]->OnSelect.Subscribe(effect.Get(), [&, i] { events.push_back(i); });
    effect->StartSelectEffect({5, 0, 3}, [&] { events.push_back(-1); });
    RunSeconds(3);
    EXPECT_THAT(events, IsEmpty());
    RunSeconds(8);
    EXPECT_THAT(events, ElementsAre(5, 0, 3, -1));
  }
}

}  // namespace
