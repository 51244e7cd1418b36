#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "game/profile/profile_feature.h"
#include "game/screens/evolve/evolve_cards.h"
#include "game/screens/evolve/state_evolve.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"
#include "support/menu_test.h"

namespace {

using namespace Varrow;
using Quorvel::GameManager;

class EvolveScreenTest : public MenuTest {
 protected:
  EvolveScreenTest() {
    BootToMenu();
    Profile::Data().coins = 100000;
    Profile::Data().evolution = 50;
    Profile::Data().playerLevel = 5;
  }

  Ref<State_Evolve> Open() {
    Tap("evolveButton");
    Await("State_Evolve");
    const Ref<State_Evolve> screen = GameManager::CurrentState().As<State_Evolve>();
    while (!screen->Built()) RunFrames(1);
    return screen;
  }
};

// Only a ready button buys, whatever presses the claim: a tutorial may press it while it is hidden.
TEST_F(EvolveScreenTest, OnlyTheNextUpgradeAndAReachedEvolutionCanBeBought) {
  const Ref<State_Evolve> screen = Open();
  const Ref<UiUpgradeCard> first = screen->Cards().at(0);
  screen->ClaimUpgrade(first->GetUpgradeButton(1));
  EXPECT_EQ(Profile::HeadPlayerUpgradeIndex().value, -1);
  EXPECT_EQ(Profile::Coins().value, 100000);

  for (int id = 0; id < 15; ++id) screen->ClaimUpgrade(screen->HeadUpgradeButton());
  EXPECT_EQ(Profile::HeadPlayerUpgradeIndex().value, 14);  // three for each of the five levels
  EXPECT_FALSE(screen->HeadUpgradeButton()->IsClaimable());

  const Ref<UiEvolveButton> reached = screen->Cards().at(4)->EvolveButton();
  const Ref<UiEvolveButton> later = screen->Cards().at(9)->EvolveButton();
  screen->ClaimEvolve(later);
  EXPECT_EQ(Profile::HeadPlayerEvolveIndex().value, -1);
  screen->ClaimEvolve(reached);
  EXPECT_EQ(Profile::HeadPlayerEvolveIndex().value, 0);
  EXPECT_EQ(Profile::Evolution().value, 50 - reached->Cost());
  screen->ClaimEvolve(reached);
  EXPECT_EQ(Profile::HeadPlayerEvolveIndex().value, 0);
}

// The claim step points at the info's claim button, which an upgrade out of reach lacks: no step, and no tabs held.
TEST_F(EvolveScreenTest, TheClaimTutorialComesOnlyWithAnUpgradeThatCanBeBought) {
  Profile::Feature::AddUnique(GameFeature::Evolve);
  Profile::Feature::SetTutorialEnable(GameFeature::Evolve, true);
  for (const TutorialStep step : {TutorialStep::Step1, TutorialStep::Step2}) {
    Profile::Feature::PassTutorialStep(GameFeature::Evolve, step, false);
  }
  const Ref<State_Evolve> screen = Open();
  const Ref<UiTutorialPanel> claim = screen->GetNode()->Find("tutorialPanel_Step3")->Get<UiTutorialPanel>();
  screen->OnClickUpdateItem(screen->Cards().at(1)->GetUpgradeButton(1));
  RunSeconds(0.25);
  EXPECT_TRUE(Navigator::Interactable());
  RunSeconds(2);
  EXPECT_FALSE(claim->Busy());

  screen->OnClickUpdateItem(screen->HeadUpgradeButton());
  RunSeconds(2);
  EXPECT_TRUE(claim->Busy());
}

// The cards come two a frame; a purchase on the last card standing refreshes none beyond it.
TEST_F(EvolveScreenTest, AClaimBeforeTheNextCardIsBuiltRefreshesNoneMissing) {
  Profile::SetHeadPlayerUpgradeIndex(ShortResult::Set(4));
  Tap("evolveButton");
  Await("State_Evolve");
  const Ref<State_Evolve> screen = GameManager::CurrentState().As<State_Evolve>();
  while (screen->Cards().size() < 2) RunFrames(1);
  ASSERT_EQ(screen->Cards().size(), 2u);
  const Ref<UiUpgradeButton> last = screen->HeadUpgradeButton();
  ASSERT_TRUE(last && last->IsClaimable());
  screen->ClaimUpgrade(last);
  EXPECT_EQ(Profile::HeadPlayerUpgradeIndex().value, 5);
  while (!screen->Built()) RunFrames(1);
  EXPECT_TRUE(screen->HeadUpgradeButton()->IsClaimable());  // the third card, built after, shows it as it is
}

// A card running to the left lists its ids from right to left.
TEST_F(EvolveScreenTest, CardsAlternateTheirDirection) {
  const Ref<State_Evolve> screen = Open();
  ASSERT_EQ(static_cast<int>(screen->Cards().size()), 100);
  const Ref<UiUpgradeCard> second = screen->Cards().at(1);
  EXPECT_FALSE(second->ToRight());
  EXPECT_EQ(second->GetUpgradeButton(0)->Id(), 3);
  EXPECT_EQ(second->LeftUpgrade()->Id(), 5);
}

}  // namespace
