/*
 * Shows single shop buttons without the menu and checks when they are visible, what price they
 * carry and what they sell. Store answers are played in through FakePlugin::Send, so the bridge
 * and billing are initialised first in the tests that need a price. The packs begin with the price
 * they are given and change to the store's once the details for their sku arrive.
 */
#include "game/meta/billing/billing_logic.h"
#include "game/profile/profile.h"
#include "game/profile/records/growth_fund_profile_model.h"
#include "game/screens/growth_fund/ui_growth_fund_rows.h"
#include "game/screens/navigator/ui_button_open_panel.h"
#include "game/screens/shop/ui_iap_pack_base.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "support/fake_plugin.h"
#include "support/widget_test.h"

namespace Varrow {
namespace {

using testing::ElementsAre;

using ShopButtonsTest = WidgetTest;

TEST_F(ShopButtonsTest, AShopShortcutComesBackOnceTheShopIsUnlocked) {
  const Ref<Node> shortcut = Show(R"({"@extends": "Ui/icon_button", "UiOpenShopGemPacks": {}})");
  UiButtonOpenPanel::Refresh();
  EXPECT_FALSE(shortcut->ActiveSelf());
  Profile::Feature::AddUnique(GameFeature::Shop);
  // The unlock is followed by a Refresh, which has to reach the shortcut although the earlier one
  // made it inactive.
  UiButtonOpenPanel::Refresh();
  EXPECT_TRUE(shortcut->ActiveSelf());
}

TEST_F(ShopButtonsTest, APackShowsItsDefaultPriceUntilTheStoreAnswers) {
  const auto plugin = FakePlugin::Install();
  // The bridge, billing and the success answer come before SetData, so billing is ready when the
  // pack receives its sku.
  Nimbra::NimbraReceiver::OnInitialize();
  Zyl::BillingLogic::OnInitialize();
  FakePlugin::Send("OnBillingInitializationResult", R"({"success": "true"})");
  const auto pack = Show(R"({"children": {"buy": {"@extends": "Ui/pack_button"}}})")->GetInChildren<EventIapPack>();
  pack->SetData("gem_pack_1", "$0.99");
  EXPECT_EQ(TextOf(canvas, "caption"), "$0.99");
  // The sku in the answer is the one the pack was given; its formatted price replaces the default
  // as it stands, currency included.
  FakePlugin::Send("OnSkuDetailsResult",
                   R"({"success": "true", "result": [{"sku": "gem_pack_1", "priceFormatted": "1.19 EUR"}]})");
  RunFrames(2);
  EXPECT_EQ(TextOf(canvas, "caption"), "1.19 EUR");

  std::vector<std::string> requested;
  pack->PurchaseRequested.Subscribe([&](const std::string& sku) { requested.push_back(sku); });
  Tap("buy");
  // The second tap must raise no request, so the list ends with one sku, not two.
  pack->SetInteractable(false);
  Tap("buy");
  EXPECT_THAT(requested, ElementsAre("gem_pack_1"));
}

// Set up again once the store's price is known, a growth fund pack keeps that price.
TEST_F(ShopButtonsTest, AGrowthFundPackKeepsTheStoresPriceAndSellsOnlyWhatIsNotOwned) {
  const auto plugin = FakePlugin::Install();
  Nimbra::NimbraReceiver::OnInitialize();
  Zyl::BillingLogic::OnInitialize();
  FakePlugin::Send("OnBillingInitializationResult", R"({"success": "true"})");
  const auto pack = Show(R"({"@extends": "Menus/_fund_pack"})")->Get<UiGrowthFundIapPack>();
  const BalanceKit::GrowthFundPackModel row{1, false, "growth_fund_1", "$4.99"};
  pack->Setup(row);
  EXPECT_EQ(TextOf(canvas, "caption"), "$4.99");
  FakePlugin::Send("OnSkuDetailsResult",
                   R"({"success": "true", "result": [{"sku": "growth_fund_1", "priceFormatted": "5.49 EUR"}]})");
  RunFrames(2);
  // The row still says $4.99, and setting it must not write that over the price the store has
  // sent.
  pack->Setup(row);
  EXPECT_EQ(TextOf(canvas, "caption"), "5.49 EUR");
  EXPECT_TRUE(canvas->FindDescendant("purchaseButton")->ActiveSelf());

  const auto owned = MakeShared<GrowthFundPackProfileModel>();
  // The same number as the row's first value, which ties the owned record to this pack.
  owned->packId = 1;
  owned->purchased = true;
  Profile::GrowthFund().packs = {owned};
  // Set up again after the profile has changed, the pack no longer offers its purchase button.
  pack->Setup(row);
  EXPECT_FALSE(canvas->FindDescendant("purchaseButton")->ActiveSelf());
}

}  // namespace
}  // namespace Varrow
