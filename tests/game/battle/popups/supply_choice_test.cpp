/*
 * Opens the supply choice in a running battle, taps its cards and checks both what they show and
 * what the player then owns. A test first raises the player's supplies and narrows the level's
 * pool, because the offer is drawn from these two when the popup opens or is refreshed. Cards are
 * then found by the supply they hold or by node name.
 */
#include "game/battle/popups/ui_supply_choice_item.h"
#include "game/data/balance/gameplay_lookups.h"
#include "game/ui/framework/motion/auto_motion.h"
#include "popup_test.h"

using namespace Varrow;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SupplyChoiceTest : public BattlePopupTest {
 protected:
  SupplyChoiceTest() { StartCampaign(); }

  // Leaves the offer no choice but these.
  static void Allow(std::initializer_list<int> ids) {
    GameInfo::level.supplyChoicePool.clear();
    for (const int id : ids) GameInfo::level.supplyChoicePool.push_back(Supply(id));
  }
  void Open() {
    Logic().OpenSupplyChoice(Player());
    RunSeconds(0.5);
  }
  static std::vector<Ref<UiSupplyChoiceItem>> Cards() { return Part()->GetAllInChildren<UiSupplyChoiceItem>(); }
  // The offer is shuffled, so a supply's place in the pool does not tell its card. Throws if the
  // supply is not offered, which fails the test there instead of tapping another card.
  static std::string CardOf(int id) {
    for (const auto& card : Cards()) {
      if (card->Info().definition == Supply(id)) return card->GetNode()->Name();
    }
    throw std::runtime_error("not on offer");
  }
  static bool Pulses(Ref<Node> icon) { return icon->Get<Quorvel::Widgets::AutoScaleAlways>()->IsPlaying(); }
};

TEST_F(SupplyChoiceTest, CardsShowTheNextLevelAndOnlyTheFirstTapClaims) {
  // Cards show the level a claim would bring: kunai at 2 lights three stars, while might, not yet
  // owned, lights one and is marked new.
  RaiseTo(kKunai, 2);
  Allow({kKunai, kMight});
  Open();
  const std::string kunai = CardOf(kKunai);
  const std::string might = CardOf(kMight);
  EXPECT_EQ(LitStars(Part(kunai)), 3);
  EXPECT_FALSE(Shown(kunai, "newSupplyPanel"));
  EXPECT_FALSE(Shown(kunai, "evolveSupplyPanel"));
  EXPECT_EQ(LitStars(Part(might)), 1);
  EXPECT_TRUE(Shown(might, "newSupplyPanel"));
  EXPECT_TRUE(Pulses(Part(might, "evolveSupplyImage1")));
  EXPECT_TRUE(Pulses(Part("activeSupplies", "supplyIcon")));
  EXPECT_FALSE(Shown("refreshButton"));

  // A second choice is asked for while the first is open; it is the one popup left at the end.
  Logic().OpenSupplyChoice(Player());
  // Fetched before the first tap, since that tap closes the popup these cards belong to. The late
  // click must then claim nothing.
  const Ref<Button> second = Part(might)->Get<Button>();
  Tap(kunai);
  second->Click();
  EXPECT_EQ(LevelOf(kKunai), 3);
  EXPECT_EQ(LevelOf(kMight), 0);
  EXPECT_THAT(Popups(), ElementsAre("Popup_SupplyChoice"));
}

TEST_F(SupplyChoiceTest, ARefreshReplacesTheClaimsAndPulsesAndNeedsACount) {
  RaiseTo(kKunai, 5);
  Player().stats.supplyRefreshCount = 1;
  Allow({kMight});
  Open();
  ASSERT_TRUE(Pulses(Part("activeSupplies", "supplyIcon")));

  Allow({kHelmet});
  Tap("refreshButton");
  // The pool goes back to might before the second click, so a refresh made without a count left
  // would show up as might on offer and be claimed below.
  Allow({kMight});
  Part("refreshButton")->Get<Button>()->Click();
  RunSeconds(0.6);
  EXPECT_EQ(Player().stats.supplyRefreshCount, 0);
  EXPECT_FALSE(Reach::TapPoint(*Part("refreshButton")));
  EXPECT_FALSE(Pulses(Part("activeSupplies", "supplyIcon")));

  ChooseSupply();
  EXPECT_EQ(LevelOf(kHelmet), 1);
  EXPECT_EQ(LevelOf(kMight), 0);
}

TEST_F(SupplyChoiceTest, AnEvolutionShowsItsOwnNameAndMark) {
  RaiseTo(kKunai, 5);
  RaiseTo(kMight, 1);
  Open();
  EXPECT_EQ(Label("card0", "supplyName"), Supply(kKunai)->supplyEvolveName);
  EXPECT_TRUE(Shown("card0", "evolved"));
  EXPECT_FALSE(Shown("card0", "star0"));
  Tap("card0");
  EXPECT_EQ(LevelOf(kKunai), 6);
}

TEST_F(SupplyChoiceTest, AnEmptyOfferGivesCoinsOrFood) {
  RaiseTo(kKunai, 5);
  // Kunai at 5 has no plain upgrade left and its partner might is not owned, so nothing in the
  // pool can be offered.
  Allow({kKunai});
  const int coins = BalanceKit::BalanceUtils::Supply::GetCoinCountInsteadOfSupply().value;
  Open();
  EXPECT_EQ(Cards().size(), 1u);
  EXPECT_EQ(Label("card0", "supplyName"), Format("+ {0} Coin", coins));
  Tap("card0");
  EXPECT_EQ(Player().stats.grabbedCoin, coins);

  Player().stats.currentHealth = 1;
  Open();
  EXPECT_EQ(Label("card1", "supplyName"), "Pizza");
  Tap("card1");
  EXPECT_GT(Player().stats.currentHealth, 1);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(SupplyChoiceTest, EverySuppliesNameAndTextFitItsCardAtEveryLevel) {
  Allow({kKunai});
  Open();
  const Ref<UiSupplyChoiceItem> card = Cards().front();
  for (const Shared<SupplyDefinition>& supply : Factory::Supplies().GetAllSupplyDefinitions()) {
    // Passive supplies stop at the top level; the others have an evolved level with a text of its
    // own.
    const int top = supply->IsPassive() ? SupplyUpgradeBase::kTopLevel : SupplyUpgradeBase::kEvolvedLevel;
    for (int level = 1; level <= top; ++level) {
      card->SetSupply({supply, Factory::Supplies().GetUpgradeConfig(supply->id, level)}, [](const SupplyInfo&) {});
      // The new text needs frames to be laid out before its overflow can be measured.
      RunFrames(2);
      for (const Ref<Text>& label : card->GetNode()->GetAllInChildren<Text>()) {
        EXPECT_FALSE(label->Overflows()) << supply->Name() << " " << level << ": " << label->PlainText();
      }
    }
  }
}

}  // namespace
