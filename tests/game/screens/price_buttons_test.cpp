/*
 * Opens popups and screens on the booted menu and checks that their pay buttons and notify marks
 * switch as the profile's energy, coins, cards and evolution currency change. Each test starts the
 * profile short of a price, brings up the screen, then earns and spends through Profile::Resources
 * and Profile::Inventory and reads which nodes are active. No frames run between such a call and
 * the expectation after it, so the views have to react within the call itself. Balances are
 * written straight into Profile::Data() before the screen under test opens, and change through
 * those calls afterwards.
 */
#include "engine/canvas/text.h"
#include "game/data/balance/reward_lookups.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "game/screens/equipment/item_popups.h"
#include "game/screens/evolve/evolve_cards.h"
#include "game/screens/evolve/state_evolve.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/patrol/popup_patrol_quick_earnings.h"
#include "game/ui/items/tappable_item_views.h"
#include "support/menu_test.h"

// A button that shows a price, or the ways to pay it, follows what the player has as it changes, whatever changes it:
// energy that comes back by itself, coins and cards granted by another popup.
namespace {

using namespace Varrow;
using Quorvel::GameManager;
using Zyl::Analytics::Place;

class PriceButtonsTest : public MenuTest {
 protected:
  PriceButtonsTest() { BootToMenu(); }

  // Reads the node's own flag, whatever its parents' state. A popup must be open and hold a node
  // of this name.
  static bool Shown(std::string_view name) {
    return GameManager::CurrentPopup()->GetNode()->FindDescendant(name)->ActiveSelf();
  }
};

TEST_F(PriceButtonsTest, TheQuickEarningFollowsTheEnergy) {
  const int cost = BalanceKit::BalanceUtils::Patrol::QuickEarningEnergyCost().value;
  // One point short of the cost, so the single point earned below crosses the threshold and the
  // point spent after it crosses back.
  Profile::Data().energy = cost - 1;
  GameManager::OpenPopup<Popup_PatrolQuickEarnings>()->Setup();
  RunSeconds(1);
  EXPECT_TRUE(Shown("disabledClaimButton"));
  EXPECT_FALSE(Shown("claimButton"));
  Profile::Resources::EarnEnergy(1, Place::reward, "test");
  EXPECT_TRUE(Shown("claimButton"));
  EXPECT_FALSE(Shown("disabledClaimButton"));
  Profile::Resources::SpendEnergy(1, Place::purchase, "test");
  EXPECT_TRUE(Shown("disabledClaimButton"));
}

TEST_F(PriceButtonsTest, AnItemsLevelUpFollowsTheCoinsAndTheCards) {
  const Shared<Item> item = Profile::Inventory().AddItem(104, Place::reward, "test");
  Profile::Data().coins = 0;
  GameManager::OpenPopup<Popup_ItemLevelUp>()->Setup(item, {}, {}, {}, {});
  RunSeconds(1);
  EXPECT_TRUE(Shown("disabledLevelUpButton"));
  // Coins alone must leave the button disabled; the cards earned next complete the pair.
  Profile::Resources::EarnCoins(1'000'000, Place::reward, "test");
  EXPECT_TRUE(Shown("disabledLevelUpButton")) << "no cards yet";
  Profile::Inventory().EarnDesign(1000, item->Config()->Type(), Place::reward, "test");
  EXPECT_TRUE(Shown("normalLevelUpButton"));
  EXPECT_FALSE(Shown("disabledLevelUpButton"));
  // The label reads as owned/cost. Comparing three characters pins the shortened 1'000'000 and
  // leaves the cost to the balance data.
  const Ref<Node> coins = GameManager::CurrentPopup()->GetNode()->Find("frame/body/costs/coins/count");
  EXPECT_EQ(coins->Get<Text>()->PlainText().substr(0, 3), "1M/");
}

TEST_F(PriceButtonsTest, AWornItemsMarkFollowsTheCoinsAndTheCards) {
  UnlockQuietly(GameFeature::Equipment);
  Navigator::CheckLockStatus();
  const Shared<Item> item = Profile::Inventory().AddItem(104, Place::reward, "test");
  Profile::Inventory().EquipItem(item);
  Profile::Data().coins = 0;
  Tap("equipmentButton");
  Await("State_Equipment");
  RunSeconds(1);
  Ref<UiEquipmentItemView_Slot> slot;
  // Inactive views are searched too. If no slot holds the item the reference stays empty, and the
  // assertion stops the test before the lambda uses it.
  for (const Ref<UiEquipmentItemView_Slot>& view : Scene::FindAll<UiEquipmentItemView_Slot>(Inactive::Include)) {
    if (view->Item() == item) slot = view;
  }
  ASSERT_TRUE(slot);
  const auto marked = [&] { return slot->GetNode()->FindDescendant("notify")->ActiveSelf(); };
  EXPECT_FALSE(marked());
  Profile::Resources::EarnCoins(1'000'000, Place::reward, "test");
  Profile::Inventory().EarnDesign(1000, item->Config()->Type(), Place::reward, "test");
  EXPECT_TRUE(marked());
  // Takes the coins back to 0 while the cards stay, so the mark must go out for want of coins
  // alone.
  Profile::Resources::SpendCoins(1'000'000, Place::purchase, "test");
  EXPECT_FALSE(marked());
}

TEST_F(PriceButtonsTest, TheEvolveScreensMarksFollowTheCoinsAndTheKeys) {
  Profile::Data().coins = 0;
  Profile::Data().evolution = 0;
  Profile::Data().playerLevel = 5;
  Tap("evolveButton");
  Await("State_Evolve");
  const Ref<State_Evolve> screen = GameManager::CurrentState().As<State_Evolve>();
  while (!screen->Built()) RunFrames(1);
  const auto marked = [](const Ref<Node>& button) { return button->FindDescendant("notify")->ActiveSelf(); };
  const Ref<UiUpgradeButton> upgrade = screen->HeadUpgradeButton();
  Ref<UiEvolveButton> evolve;
  for (const Ref<UiUpgradeCard>& card : screen->Cards()) {
    // Config() is tested before IsClaimable(), so a card whose button has no config is passed
    // over; the first match is kept.
    if (!evolve && card->EvolveButton()->Config() && card->EvolveButton()->IsClaimable()) evolve = card->EvolveButton();
  }
  // Claimable does not mean affordable here: both buttons are claimable with no coins and no
  // evolution, while their marks are still off.
  ASSERT_TRUE(upgrade->IsClaimable());
  ASSERT_TRUE(evolve);
  EXPECT_FALSE(marked(upgrade->GetNode()));
  // Exactly the cost is enough to light the mark, and one coin less puts it out.
  Profile::Resources::EarnCoins(upgrade->Cost(), Place::reward, "test");
  EXPECT_TRUE(marked(upgrade->GetNode()));
  Profile::Resources::SpendCoins(1, Place::purchase, "test");
  EXPECT_FALSE(marked(upgrade->GetNode()));
  EXPECT_FALSE(marked(evolve->GetNode()));
  Profile::Resources::EarnEvolution(evolve->Cost(), Place::reward, "test");
  EXPECT_TRUE(marked(evolve->GetNode()));
}

}  // namespace
