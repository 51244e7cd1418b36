/*
 * Follows a gold piggy from filling to its timed sale, its purchase or expiry, and the change to
 * the next one. Most tests call the data presenter's functions, whose state lives in the profile
 * and a timer, and move the calendar instead of waiting. One test puts a presenter between a fake
 * view and an order callback. The purchase tests check that the gems of one piggy are granted
 * once, even when its sale is over.
 */
#include "engine/core/date_time.h"
#include "engine/platform/files.h"
#include "game/data/app_ids.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/framework/runtime/timer.h"
#include "game/meta/gold_piggy/gold_piggy_data_presenter.h"
#include "game/meta/gold_piggy/gold_piggy_presenter.h"
#include "game/profile/profile.h"
#include "support/game_test.h"

using namespace GoldPiggy;
using namespace GoldPiggy::Presenters;
using namespace GoldPiggy::Presenters::GoldPiggyDataPresenter;

namespace {

constexpr int kSaleSeconds = 3600;

class GoldPiggyTest : public GameTest {
 protected:
  // The odd 501 shows the rounding: the collected count is the whole half, 250, plus 250 times the
  // progress. That gives 375 at 0.5 and 500 when full, while the purchase pays the row's full 501.
  // Two rows remain, with the ids 0 and 1.
  GoldPiggyTest() {
    Boot();
    auto& rows = BalanceKit::BalanceUtils::DefaultSettings().goldPiggies;
    rows.resize(2);
    rows[0].gemAmount = 501;
    rows[0].availableSeconds = kSaleSeconds;
  }

  // One second past the end, so that the sale is over whichever way the limit itself is counted.
  static void EndSale() { Calendar::Shift(TimeSpan::FromSeconds(kSaleSeconds + 1)); }
};

// Returns empty tweens, so there is no animation to play, and records what the tests ask about.
// The gems are added up, so that a second opening would show as 1002.
struct FakeView final : Tracked, IGoldPiggyView {
  Tween Show() override { return {}; }
  Tween Hide() override { return {}; }
  void SetPiggyData(int, int, float, GoldPiggySize) override {}
  Tween IncreaseProgress(float) override { return {}; }
  void SetPurchaseData(const std::string&, const std::string&, bool active, int) override { onSale = active; }
  void OpenGoldPiggy(int gems) override { openedGems += gems; }

  bool onSale = false;
  int openedGems = 0;
};

TEST_F(GoldPiggyTest, FillsGoesOnSaleExpiresAndMakesWayForTheNext) {
  for (const auto& [progress, gems] : {std::pair{-1.0f, 250}, {0.5f, 375}}) {
    SetGoldPiggyProgress(progress);
    EXPECT_EQ(GetCollectedGemsCount(), gems);
    EXPECT_FALSE(IsPurchasable());
    EXPECT_EQ(GetRemainTime(), 0);
  }

  // Progress is held between 0 and 1, and a full piggy stays full: the later 0.2 neither empties
  // it nor restarts its hour, of which 600 seconds are gone.
  SetGoldPiggyProgress(1.3f);
  Calendar::Shift(TimeSpan::FromSeconds(600));
  SetGoldPiggyProgress(0.2f);
  EXPECT_EQ(GetCollectedGemsCount(), 500);
  EXPECT_EQ(GetRemainTime(), kSaleSeconds - 600);
  EXPECT_TRUE(IsPurchasable());

  EndSale();
  EXPECT_FALSE(IsActive());
  EXPECT_EQ(GetCollectedGemsCount(), 0);
  EXPECT_TRUE(TryActiveNewPiggy(1));
  EXPECT_TRUE(IsActive());
  EXPECT_EQ(ActiveGoldPiggyProgress(), 0);

  // There is no third row. The call fails and the active id stays at 1, but that piggy is no
  // longer active afterwards.
  EXPECT_FALSE(TryActiveNewPiggy(2));
  EXPECT_EQ(ActiveGoldPiggyId(), 1);
  EXPECT_FALSE(IsActive());
}

TEST_F(GoldPiggyTest, RecoversFromALostTimerAndAnUnknownId) {
  SetGoldPiggyProgress(1);
  Quorvel::Timer::Remove(Varrow::App::TimerIds::GoldPiggy);
  // Asking about a full piggy whose timer is gone must put a sale back, and that sale has to end
  // in its turn, as the next lines check.
  EXPECT_TRUE(IsPurchasable());
  EndSale();
  EXPECT_FALSE(IsActive());

  SetGoldPiggyActive(0);
  // An id without a row, as a record may hold after the balance has changed, reads as no active
  // piggy instead of throwing.
  Profile::GoldPiggyState().activeGoldPiggyId = 40;
  EXPECT_FALSE(IsActive());
  EXPECT_EQ(GetCollectedGemsCount(), 0);
}

TEST_F(GoldPiggyTest, APurchaseBegunDuringTheSaleIsHonouredOnceAfterIt) {
  const GoldPiggyModel& first = *ActiveGoldPiggy();
  FakeView view;
  int orders = 0;
  GoldPiggyPresenter presenter(&view, first, 1, true, kSaleSeconds, [&](const GoldPiggyModel&) { ++orders; });
  view.PurchaseRequested.Raise();
  EXPECT_EQ(orders, 0) << "it is not full yet";
  EXPECT_FALSE(presenter.OpenGoldPiggy(first));

  presenter.IncreaseGoldPiggy(660, 10);
  view.PurchaseRequested.Raise();
  EXPECT_EQ(orders, 1);
  // The order was placed during the sale; now the sale is over and the other piggy is active. The
  // grant goes by the piggy passed in, not by the active one.
  EndSale();
  TryActiveNewPiggy(1);

  EXPECT_TRUE(presenter.OpenGoldPiggy(first));
  EXPECT_FALSE(presenter.OpenGoldPiggy(first));
  EXPECT_EQ(view.openedGems, 501);
  EXPECT_FALSE(view.onSale);
  EXPECT_TRUE(IsActive()) << "the next piggy goes on filling";
}

// The sale ends with the grant's own save, which holds the token: a crash between two writes could otherwise leave a
// sale ended whose gems never came, or a piggy granted and on sale again.
TEST_F(GoldPiggyTest, BuyingEndsTheSaleAndWritesNothingBeforeTheGrant) {
  SetGoldPiggyProgress(1);
  int written = 0;
  // The gate lets each step pass and counts it, so any write to disk during the purchase would
  // show.
  Files::SetWriteGate([&](Files::WriteStep, const std::string&) { return ++written, 0; });
  EXPECT_TRUE(CompletePurchase(0));
  Files::SetWriteGate(nullptr);
  EXPECT_EQ(written, 0);
  EXPECT_FALSE(IsActive());
  EXPECT_FALSE(CompletePurchase(0));

  // A later start knows it from the record alone.
  SetGoldPiggyActive(0);
  SetGoldPiggyProgress(1);
  EXPECT_TRUE(IsPurchasable());
  // The product in the purchase history is enough to end the sale, though the piggy is full and
  // its time has not run out.
  Profile::PurchasedHistory().packs.emplace_back().sku = ActiveGoldPiggy()->sku;
  EXPECT_FALSE(IsActive());
  EXPECT_FALSE(IsPurchasable());
  EXPECT_FALSE(CompletePurchase(0));
}

// A paid order that the store hands over in a later run, when no purchase of it was begun in this one: the piggy's
// sale has run out, and the next has taken its place. Its gems are due once; a piggy never on sale is not paid for.
TEST_F(GoldPiggyTest, APaidOrderOfAPiggyWhoseSaleEndedIsGrantedOnce) {
  EXPECT_FALSE(CompletePurchase(1)) << "never on sale";
  SetGoldPiggyProgress(1);
  EndSale();
  EXPECT_FALSE(IsActive());
  EXPECT_TRUE(CompletePurchase(0)) << "full, its sale over";
  Profile::PurchasedHistory().packs.emplace_back().sku = ActiveGoldPiggy()->sku;
  SetGoldPiggyActive(0);
  SetGoldPiggyProgress(1);
  EndSale();
  EXPECT_TRUE(TryActiveNewPiggy(1));
  EXPECT_FALSE(CompletePurchase(0)) << "bought already";

  // With the history emptied, what remains is that piggy 0 was once on sale. It is granted one
  // time, and piggy 1, which has taken its place, is left alone.
  Profile::PurchasedHistory().packs.clear();
  EXPECT_TRUE(CompletePurchase(0)) << "replaced by the next";
  EXPECT_FALSE(CompletePurchase(0));
  EXPECT_TRUE(IsActive()) << "the next piggy goes on filling";
  EXPECT_FALSE(CompletePurchase(1)) << "not full";
}

TEST(GoldPiggySizeTest, HasAShortName) {
  EXPECT_EQ(Extension::GetShortName(GoldPiggySize::Small), "S");
  EXPECT_EQ(Extension::GetShortName(GoldPiggySize::XXLarge), "XXL");
  // A value outside the enum gives an empty name.
  EXPECT_EQ(Extension::GetShortName(static_cast<GoldPiggySize>(9)), "");
}

}  // namespace
