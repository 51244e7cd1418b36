/*
 * Checks the growth fund's rows as the player levels up, buys packs and claims rewards, and how an
 * older record is completed from the balance. The balance holds the packs and rows; the profile
 * holds a copy with a state for each row, and the logic moves those states. Entries() prints that
 * copy, so one expected list shows order and states together. State 0 is not ready, 1 is ready and
 * 2 is claimed.
 */
#include "game/data/app_events.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/meta/billing_restore_handler.h"
#include "game/meta/growth_fund/growth_fund_logic.h"
#include "game/profile/profile.h"
#include "support/game_test.h"

namespace Varrow {
namespace {

using BalanceKit::GrowthFundRewardModel;

// Packs 0 (free), 1 and 2, each with rows at levels 2 and 3.
class GrowthFundTest : public GameTest {
 protected:
  // A row is pack, level, gems, coins: pack 2 gives 60 gems at level 2 and 1500 coins at level 3.
  // The balance must be changed before LoadFromBalanceKitToProfile, which builds the profile's
  // lists from it.
  GrowthFundTest() {
    Boot();
    BalanceKit::BalanceSetting& balance = BalanceKit::BalanceUtils::DefaultSettings();
    balance.growthFundPacks = {{0, true, "", ""}, {1, false, "growth_fund_1", "$1"}, {2, false, "growth_fund_2", "$2"}};
    balance.growthFundRewards.clear();
    for (int pack = 0; pack < 3; ++pack) {
      balance.growthFundRewards.push_back({pack, 2, 20 * (pack + 1), 0});
      balance.growthFundRewards.push_back({pack, 3, 0, 500 * (pack + 1)});
    }
    GrowthFundLogic::LoadFromBalanceKitToProfile();
    Profile::Data().playerLevel = 1;
  }

  // "packId:level:state" for each entry, in record order.
  static std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    for (const auto& entry : Profile::GrowthFund().rewards) {
      entries.push_back(Format("{0}:{1}:{2}", entry->packId, entry->playerLevel, static_cast<int>(entry->rewardState)));
    }
    return entries;
  }

  // The level is set before the event is raised, since the event carries no level and its handler
  // has to find it in the profile.
  static void LevelUpTo(int level) {
    Profile::Data().playerLevel = level;
    App::Events::Player::OnLevelUp.Raise();
  }
};

TEST_F(GrowthFundTest, RowsBecomeReadyWithTheLevelAndClaimableWithTheirPack) {
  EXPECT_THAT(Entries(), testing::ElementsAre("0:2:0", "0:3:0", "1:2:0", "1:3:0", "2:2:0", "2:3:0"));
  EXPECT_FALSE(GrowthFundLogic::CanClaimAnyReward());

  LevelUpTo(2);
  EXPECT_THAT(Entries(), testing::ElementsAre("0:2:1", "0:3:0", "1:2:1", "1:3:0", "2:2:1", "2:3:0"));
  EXPECT_TRUE(GrowthFundLogic::CanClaimAnyReward());
  GrowthFundLogic::RewardClaimed({0, 2, 20, 0});
  EXPECT_FALSE(GrowthFundLogic::CanClaimAnyReward()) << "the paid packs' rows wait for their purchase";

  LevelUpTo(3);
  // Buying a pack leaves the states as they are: readiness follows the level, and ownership is
  // asked separately when a reward is to be claimed.
  BillingRestoreHandler::RestorePack("growth_fund_1");
  EXPECT_TRUE(GrowthFundLogic::IsPackPurchased(1));
  EXPECT_FALSE(GrowthFundLogic::IsPackPurchased(2));
  EXPECT_THAT(Entries(), testing::ElementsAre("0:2:2", "0:3:1", "1:2:1", "1:3:1", "2:2:1", "2:3:1"));
}

TEST_F(GrowthFundTest, AClaimPaysCoinsBeforeGemsAndNeverBoth) {
  const int coins = Profile::Coins().value;
  const int gems = Profile::Gems().value;
  // The amounts paid are those of the row passed in, not the 0 gems and 1000 coins that the
  // balance has for pack 1 at level 3. Since that row has coins, its 20 gems are not paid.
  GrowthFundLogic::RewardClaimed({1, 3, 20, 500});
  EXPECT_EQ(Profile::Coins().value, coins + 500);
  EXPECT_EQ(Profile::Gems().value, gems);
  EXPECT_EQ(Entries()[3], "1:3:2");
}

TEST_F(GrowthFundTest, TheFreePackIsAlwaysOwned) {
  // The free pack needs no entry to be owned, while a paid one counts as bought through its entry
  // alone.
  Profile::GrowthFund().packs.clear();
  EXPECT_TRUE(GrowthFundLogic::IsPackPurchased(0));
  EXPECT_FALSE(GrowthFundLogic::IsPackPurchased(1));
  GrowthFundLogic::PackPurchaseSuccess(1);  // without an entry
  EXPECT_FALSE(GrowthFundLogic::IsPackPurchased(1));
}

// A record from the oldest layout has no lists; an update may bring rows. Purchases and claims stay.
TEST_F(GrowthFundTest, AnOldRecordIsCompletedFromTheBalance) {
  GrowthFundLogic::PackPurchaseSuccess(2);
  GrowthFundLogic::RewardClaimed({2, 2, 60, 0});
  Profile::GrowthFund().rewards.erase(Profile::GrowthFund().rewards.begin() + 3);  // (1, 3)
  auto& rows = BalanceKit::BalanceUtils::DefaultSettings().growthFundRewards;
  // Inserted between two rows of pack 0, so the completed list shows that the balance's order is
  // taken over: 0:4 stands before 0:3.
  rows.insert(rows.begin() + 1, GrowthFundRewardModel{0, 4, 0, 900});
  // The level changes without its event, so rows already in the record keep their 0. Only a row
  // added by the completion takes its state from the level: 1:3 becomes ready, 0:4 does not.
  Profile::Data().playerLevel = 3;

  GrowthFundLogic::CompleteFromBalanceKit();
  EXPECT_THAT(Entries(), testing::ElementsAre("0:2:0", "0:4:0", "0:3:0", "1:2:0", "1:3:1", "2:2:2", "2:3:0"));
  EXPECT_TRUE(GrowthFundLogic::IsPackPurchased(2));

  // With the lists gone, each state comes from the level, and the earlier claim and purchase are
  // gone with them.
  Profile::GrowthFund().packs.clear();
  Profile::GrowthFund().rewards.clear();
  GrowthFundLogic::CompleteFromBalanceKit();
  EXPECT_THAT(Entries(), testing::ElementsAre("0:2:1", "0:4:0", "0:3:1", "1:2:1", "1:3:1", "2:2:1", "2:3:1"));
  EXPECT_EQ(Profile::GrowthFund().packs.size(), 3u);
  EXPECT_FALSE(GrowthFundLogic::IsPackPurchased(1));
}

}  // namespace
}  // namespace Varrow
