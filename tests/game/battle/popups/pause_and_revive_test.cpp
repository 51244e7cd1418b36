/*
 * Drives the pause popup and the revive popup by tapping their buttons. A revive test sets up the
 * profile or the countdown, opens the popup with a callback and reads the collected answers: 1 for
 * a paid revival, 0 for a refusal.
 */
#include "game/battle/popups/popup_revive.h"
#include "game/battle/popups/revive_logic.h"
#include "game/data/config/config.h"
#include "game/meta/setting_logic.h"
#include "game/profile/profile.h"
#include "popup_test.h"

using namespace Varrow;
using Quorvel::GameManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PausePopupTest = BattlePopupTest;

TEST_F(PausePopupTest, ShowsTheSuppliesAndTheirDamage) {
  StartCampaign();
  RaiseTo(kKunai, 3);
  // Seven passives are one more than their own panel holds, so the last takes the slot after the
  // kunai.
  for (int id = 51; id <= 57; ++id) RaiseTo(id, 1);
  Tap("pauseButton");
  EXPECT_EQ(LitStars(Part("activeSupplies", "slot0")), 3);
  EXPECT_TRUE(Shown("activeSupplies", "slot1", "activePanel")) << "the seventh passive spills over";
  EXPECT_FALSE(Shown("activeSupplies", "slot2", "activePanel"));

  Tap("statsButton");
  EXPECT_EQ(Label("row0", "damageValueText"), "0");
  // With no damage at all the share must read 0% and not come from a division by zero.
  EXPECT_EQ(Label("row0", "damagePercentText"), "0%");
  EXPECT_EQ(Label("row1", "supplyName"), "") << "passives have no row";
  Tap("closeButton");

  // 300.5 of 400.5 is 75.03%, shown as 75%. Supply 21 is not raised in this test, yet its damage
  // counts in the total.
  Player().stats.enemyDamageValue[kKunai] = 300.5f;
  Player().stats.enemyDamageValue[21] = 100;
  Tap("statsButton");
  EXPECT_EQ(Label("row0", "damageValueText"), "300");
  EXPECT_EQ(Label("row0", "damagePercentText"), "75%");
}

TEST_F(PausePopupTest, MutesAndLeavesOnlyWhenConfirmed) {
  StartCampaign();
  Tap("pauseButton");
  Tap("soundToggle");
  EXPECT_TRUE(SettingLogic::IsMasterMute());

  Tap("homeButton");
  // okButton goes back to the pause popup; Back on the confirmation is what leaves the battle.
  Tap("okButton");
  EXPECT_THAT(Popups(), ElementsAre("Popup_Pause"));
  Tap("homeButton");
  GameManager::CurrentPopup()->Back();
  EXPECT_EQ(GameInfo::finishState, GameFinishState::Pause);
  EXPECT_THAT(Popups(), IsEmpty());
}

class RevivePopupTest : public BattlePopupTest {
 protected:
  void Open(const Model::ReviveConfig& config = {}) {
    GameManager::OpenPopup<Popup_Revive>()->Setup(config, [this](float share) { answers.push_back(share); });
  }

  std::vector<float> answers;
};

TEST_F(RevivePopupTest, ChargesOnceInTokensOrElseInGems) {
  Profile::Data().reviveToken = 1;
  Profile::Data().gems = 250;
  for (const bool byToken : {true, false}) {
    Open();
    EXPECT_EQ(Shown("reviveTokenPanel"), byToken);
    EXPECT_EQ(Shown("gemPricePanel"), !byToken);
    EXPECT_FALSE(Shown("adButton"));
    // Held so that it can be clicked again after the popup has answered; the second click must
    // neither charge nor answer.
    const Ref<Button> button = Part("reviveButton")->Get<Button>();
    Tap("reviveButton");
    button->Click();
    EXPECT_EQ(Profile::ReviveToken().value, 0);
    // A revival costs 100 gems, taken from the 250 in the second round, when the token has been
    // spent.
    EXPECT_EQ(Profile::Gems().value, byToken ? 250 : 150);
  }
  EXPECT_THAT(answers, ElementsAre(1, 1));
}

// Tokens that come while it is open take the gems' place, in the price shown and in what a tap takes.
TEST_F(RevivePopupTest, ThePriceFollowsTheTokensWhileItIsOpen) {
  Profile::Data().reviveToken = 0;
  Profile::Data().gems = 250;
  Open();
  EXPECT_TRUE(Shown("gemPricePanel"));
  Profile::Resources::EarnReviveToken(1, Zyl::Analytics::Place::reward, "test");
  EXPECT_TRUE(Shown("reviveTokenPanel"));
  EXPECT_FALSE(Shown("gemPricePanel"));
  Tap("reviveButton");
  EXPECT_EQ(Profile::ReviveToken().value, 0);
  EXPECT_EQ(Profile::Gems().value, 250);
  EXPECT_THAT(answers, ElementsAre(1));
}

TEST_F(RevivePopupTest, TheCountdownDeclinesOnlyWhenAskedTo) {
  Time::SetScale(0);
  Open({.ignoreByTime = true, .reviveTime = 2});
  // The countdown runs although the time scale is 0: it reads 0 after 2.5 seconds and has declined
  // by 3.2.
  RunSeconds(2.5);
  EXPECT_EQ(Label("timerText"), "0");
  RunSeconds(0.7);
  EXPECT_THAT(answers, ElementsAre(0));

  // Without ignoreByTime the popup stays open at 0, so the second refusal comes from the close
  // button.
  Open({.reviveTime = 2});
  RunSeconds(5);
  EXPECT_EQ(Label("timerText"), "0");
  Tap("closeButton");
  EXPECT_THAT(answers, ElementsAre(0, 0));
}

TEST_F(RevivePopupTest, AFailedAdCostsNothingAndTheCountRefillsAfterADay) {
  Profile::Data().reviveAdCountPerDay = 2;
  Open();
  const Ref<Button> ad = Part("adButton")->Get<Button>();
  Tap("adButton");
  EXPECT_FALSE(ad->Interactable());
  EXPECT_THAT(answers, IsEmpty());

  ReviveLogic::ReviveByAd();
  EXPECT_EQ(ReviveLogic::RemainAdCount(), 1);
  Config::Instance().campaignMode.revive.adCount = 3;
  // Two seconds more than the 86400 of a day refill the count to the configured 3, not to the 2 it
  // started with.
  Calendar::Shift(TimeSpan::FromSeconds(86402));
  EXPECT_EQ(ReviveLogic::RemainAdCount(), 3);
}

}  // namespace
