/*
 * Plays through battles and checks the order in which popups, game time and the HUD follow what
 * happens to the player. Tests give gains, deaths and wins straight to the logic, often several
 * with no frame between them, and then answer the popups by taps. What is open, whether time
 * stands and what the labels say afterwards shows if one event has overtaken or swallowed another.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/input.h"
#include "engine/canvas/text.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/input/joystick_controller.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/damage_notify_system.h"
#include "game/data/app_events.h"
#include "game/data/balance/gameplay_lookups.h"
#include "game/data/factory.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "support/allocations.h"
#include "support/battle_test.h"

using namespace Varrow;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BattleFlowTest : public BattleTest {
 protected:
  // Adds up the points of the next levels and hands them over as a single diamond, so that all the
  // level-ups stem from one gain. The extra share is a part of what the level reached needs: from
  // level 1, three levels and 0.5 give the needs of levels 1, 2 and 3 and half that of level 4.
  static void GainLevels(int count, float extraShare = 0) {
    const auto points = [](int level) {
      return static_cast<float>(BalanceKit::BalanceUtils::Gameplay::RequiredSkillPointForNextSkill(level));
    };
    const int level = Player().stats.skillLevel;
    float sum = extraShare * points(level + count);
    for (int i = 0; i < count; ++i) sum += points(level + i);
    Logic().CollectDiamond(Player(), sum, false);
  }

  // Sets the profile up for the revive offer, and is called before the battle starts. Nine tokens
  // are more than the five revives that the longest test makes.
  static void AllowRevives() {
    Profile::Data().headChapterIndex = 2;
    Profile::Feature::AddUnique(GameFeature::BattleRevive);
    Profile::Data().reviveToken = 9;
  }

  static std::string Label(std::string_view name) { return Scene::Find(name)->Get<Text>()->PlainText(); }
};

// An attacker that borrows the player's reckoning of damage but has its own attribute and address.
// Notices are registered under that address, so several of them can be told apart in one test.
struct Slingshot final : IAttacker {
  explicit Slingshot(EntityAttribute source) : source(source) {}
  EntityType Type() const override { return EntityType::Player; }
  EntityAttribute Attribute() const override { return source; }
  Vec3 Position() const override { return Vec3(0); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override {
    return GameInfo::Player().logic->CalculateAttackData(*this, receiver);
  }

  EntityAttribute source;
};

TEST_F(BattleFlowTest, ChainedLevelUpsComeOneAfterAnotherWhileTimeStands) {
  StartCampaign();
  GainLevels(3, 0.5f);
  const float time = GameInfo::surviveTimer;
  // The levels must arrive one by one, each with its own choice, although the points for all three
  // came at once.
  for (int level = 2; level <= 4; ++level) {
    EXPECT_THAT(Popups(), ElementsAre("Popup_SupplyChoice"));
    EXPECT_EQ(Player().stats.skillLevel, level);
    EXPECT_FALSE(JoystickController::IsActive());
    ChooseSupply();
  }
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(GameInfo::surviveTimer, time);
  EXPECT_TRUE(JoystickController::IsActive());

  RunSeconds(0.3);
  EXPECT_GT(GameInfo::surviveTimer, time);
  EXPECT_EQ(Label("State_Game/skillLevelPanel/skillLevelText"), "Lv 4");
  // What is left over is the extra share, half of what level 4 needs.
  EXPECT_NEAR(Scene::Find("skillBar")->Get<Image>()->FillAmount(), 0.5f, 0.01f);
}

TEST_F(BattleFlowTest, AResumedBattleShowsItsLevelAndExperienceFromItsFirstFrame) {
  BattleInfoProfileModel saved;
  saved.time = 120;
  saved.playerSkillLevel = 7;
  // A quarter of level 7's need, which the bar must show as 0.25 with no further frames run here.
  saved.currentSkillPoint =
      static_cast<float>(BalanceKit::BalanceUtils::Gameplay::RequiredSkillPointForNextSkill(7)) / 4;
  saved.playerSupplies = {111};
  ResumeCampaign(saved);
  EXPECT_NEAR(GameInfo::surviveTimer, 120, 0.1f);
  EXPECT_EQ(Label("State_Game/skillLevelPanel/skillLevelText"), "Lv 7");
  EXPECT_NEAR(Scene::Find("skillBar")->Get<Image>()->FillAmount(), 0.25f, 0.01f);
}

TEST_F(BattleFlowTest, ALevelUpInAChestsFrameOpensAfterTheChestsClaims) {
  StartCampaign();
  const std::vector<int16_t> suppliesBefore = Player().stats.supplies;
  // No frame runs between the chest and the level-up, so both compete to open a popup, and the
  // chest, being first, must win.
  Logic().CollectSkillChest(Player());
  GainLevels(1);
  const float time = GameInfo::surviveTimer;
  EXPECT_THAT(Popups(), ElementsAre("Popup_LuckyTrain"));

  std::vector<int16_t> suppliesAtOffer;
  // Notes the supplies whenever a state opens. The choice is the last to open, so the note tells
  // whether the chest's supplies had already been handed out by then.
  Quorvel::GameManager::OnOpenState().Subscribe([&](auto) { suppliesAtOffer = Player().stats.supplies; });
  Tap("startButton");
  Tap("nextButton");
  EXPECT_THAT(Popups(), ElementsAre("Popup_SupplyChoice"));
  EXPECT_NE(suppliesAtOffer, suppliesBefore);

  ChooseSupply();
  EXPECT_EQ(GameInfo::surviveTimer, time);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleFlowTest, WhatADyingPlayerGainsOpensAfterTheReviveAndItsBombCountsNoKills) {
  AllowRevives();
  StartCampaign();
  const Ref<EnemyPresenterBase> enemy = SpawnEnemy({0, -19});
  KillPlayer();
  // The points come while the player is dead, so the level-up has to wait behind the revive popup.
  GainLevels(1);
  EXPECT_THAT(Popups(), ElementsAre("Popup_Revive"));

  Tap("reviveButton");
  EXPECT_THAT(Popups(), ElementsAre("Popup_SupplyChoice"));
  // Time must go on standing from one popup to the next, not start again with the revive.
  EXPECT_EQ(Time::Scale(), 0);
  ChooseSupply();
  EXPECT_FALSE(Player().stats.isSkillLevelUping);

  RunSeconds(1);
  EXPECT_TRUE(enemy->IsDead());
  EXPECT_EQ(Player().stats.KillCount(), 0);
}

TEST_F(BattleFlowTest, TheCampaignOffersOneReviveMoreThanATrial) {
  AllowRevives();
  const auto countRevives = [&] {
    // Kills and revives by turns until a death brings up something other than the revive. If a
    // death opened no popup at all, at(0) would throw rather than let the loop go on.
    for (KillPlayer(); Popups().at(0) == "Popup_Revive"; KillPlayer()) Tap("reviveButton");
    EXPECT_THAT(Popups(), ElementsAre("Popup_Lose"));
    CloseResult();
    return Player().stats.reviveCount;
  };
  StartTrial(0, 0);
  EXPECT_EQ(countRevives(), 2);
  StartCampaign();
  EXPECT_EQ(countRevives(), 3);
}

TEST_F(BattleFlowTest, ADeathAndALevelUpInTheWinningFrameLeaveOneResult) {
  AllowRevives();
  StartCampaign();
  int finishes = 0;
  App::Events::Gameplay::OnGameFinished.Subscribe([&] { ++finishes; });
  GainLevels(2);
  KillPlayer();
  // One second past the level's length, so that the win falls due with the death and the level-ups
  // still pending.
  GameInfo::surviveTimer = static_cast<float>(GameInfo::level.duration) + 1;
  EXPECT_TRUE(Logic().CheckWinCondition());
  // Asked again, the check must say no, or the battle would finish twice.
  EXPECT_FALSE(Logic().CheckWinCondition());
  RunSeconds(1);

  EXPECT_THAT(Popups(), ElementsAre("Popup_Win"));
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Time::Scale(), 0);
  // Two levels were gained, but the second waits for the first choice to be answered, which the
  // win prevents.
  EXPECT_EQ(Player().stats.skillLevel, 2) << "the choice's back action never ran";
}

TEST_F(BattleFlowTest, TheFirstBattleWaitsForTheJoystickEvenAcrossAPause) {
  Profile::Data().battleCount = 0;
  StartCampaign();
  RunSeconds(3);
  // Three seconds were run, but the battle's clock stops at 2 to wait for the joystick.
  EXPECT_NEAR(GameInfo::surviveTimer, 2, 0.05);
  Tap("pauseButton");
  Tap("resumeButton");
  RunSeconds(1);
  // Resuming from the pause must not set time going, since the player has still not steered.
  EXPECT_EQ(Time::Scale(), 0);

  Input::Steer({1, 0});
  RunSeconds(1);
  EXPECT_TRUE(GameInfo::playerIsProgressing);
  EXPECT_GT(Player().presenter->Position().x, 1);
}

TEST_F(BattleFlowTest, QuittingJustBeforeTheFirstBattlesWaitLeavesTheMenusRunning) {
  Profile::Data().battleCount = 0;
  StartCampaign();
  // Just short of the 2 seconds at which the wait begins. The frames run after quitting go past
  // that moment, so a wait left behind would stop time in the menus.
  RunSeconds(1.8);
  Logic().GameFinished(GameFinishState::Pause);
  RunSeconds(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Profile::BattleCount().value, 0);
}

TEST_F(BattleFlowTest, AHitAllocatesNothingAndAnAttackInsideAnotherLeavesItWhole) {
  StartCampaign();
  IDamageNotifySystem& notices = *Logic().TryGetSystem<IDamageNotifySystem>();
  // The first has health enough to outlast every hit here, while the second dies of one.
  const Ref<EnemyPresenterBase> tough = SpawnEnemy({0, -19}, 1e9f), weak = SpawnEnemy({0, 19}, 1);
  Slingshot stone(EntityAttribute::Kunai), blast(EntityAttribute::Explosion), bomb(EntityAttribute::Bomb);
  int notified = 0;
  notices.Register(&blast, [&](auto&) { ++notified; });
  notices.Register(&bomb, [&](auto&) { ++notified; });
  // Attacks again from within the notice of the first hit. If both attacks wrote to the same
  // record, the inner one would leave the tough enemy as receiver, and not dead.
  notices.Register(&stone, [&](MessageData::AttackData& hit) {
    Logic().Attack(blast, *tough);
    EXPECT_EQ(hit.receiver, weak.Get());
    EXPECT_TRUE(hit.isReceiverDead);
  });
  Logic().Attack(stone, *weak);
  Logic().Attack(bomb, *tough);
  // Only the blast from inside the notice counted; the bomb's hit is not announced, though a
  // listener is registered for it.
  EXPECT_EQ(notified, 1);

  RunSeconds(1);
  // The blast has struck before, so this measures a repeated hit and not what a first one may set
  // up.
  EXPECT_EQ(CountAllocations([&] { Logic().Attack(blast, *tough); }), 0u);
  EXPECT_EQ(notified, 2);
}

TEST_F(BattleFlowTest, TheHudShowsAKillInItsFrameAndWrapsAtAnHour) {
  StartCampaign();
  // Long enough that the time set next does not win the battle.
  GameInfo::level.duration = 9000;
  GameInfo::surviveTimer = 3725;
  const Ref<EnemyPresenterBase> enemy = SpawnEnemy({4, 0}, 1);
  // Stops at the very frame of the kill, so the label is read with no later frame to catch up in.
  for (int frame = 0; frame < 240 && !enemy->IsDead(); ++frame) RunFrames();
  EXPECT_EQ(Label("killCountText"), "1");
  // 3725 seconds are 62:05, shown as 02:05. The last digit is left open because up to 240 frames,
  // or 4 seconds, may have passed.
  EXPECT_THAT(Label("timeText"), testing::StartsWith("02:0"));
}

// Enemies ask for a target all the time; with one player that leaves the battle's draws where they were.
TEST_F(BattleFlowTest, ALonePlayerIsTargetedWithoutADraw) {
  struct Drawing final : GameLogic {
    bool CheckWinCondition() override { return false; }
    void PreLose(Info::PlayerInfo&, std::function<void(float)>) override {}
    void ComputeResults() override {}
    RandomGenerator& Draws() { return random; }
  };
  const auto logic = MakeShared<Drawing>();
  GameInfo::Reset(GameMode::Campaign, logic);
  // A copy from before the calls. Had one of them drawn a number, the logic's own generator would
  // be ahead of it and the next bits would differ.
  RandomGenerator untouched = logic->Draws();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(&logic->GetRandomPlayer(), &GameInfo::Player());
  EXPECT_EQ(logic->Draws().NextBits(), untouched.NextBits());
}

// A bolt strikes from a routine and the oil burns in its own update, both after the screen's update in the frame.
TEST_F(BattleFlowTest, TheHudShowsAKillByAStrikeOrTheOilInItsFrame) {
  for (const char* weapon : {"thunderbolt", "oil_gallon"}) {
    SCOPED_TRACE(weapon);
    StartCampaign();
    GameInfo::level.duration = 9000;
    // Without the starting weapon, the kills can be put down to the one under test.
    Player().logic->RemoveSupply(Player().logic->WeaponSupply());
    Shared<SupplyDefinition> held;
    for (const Shared<SupplyDefinition>& definition : Factory::Supplies().GetAllSupplyDefinitions()) {
      if (definition->Name() == weapon) held = definition;
    }
    Player().logic->LearnNextLevel(held);
    // Twelve weak enemies in a ring around the origin, 30 degrees apart and 2.5 away.
    for (int i = 0; i < 12; ++i) SpawnEnemy(Math::Direction(30.0f * static_cast<float>(i)) * 2.5f, 1);
    int kills = 0;
    for (int frame = 0; frame < 600 && kills < 12; ++frame) {
      RunFrames();
      kills = Player().stats.KillCount();
      // Compared after every frame, so a label that lags by even one frame fails.
      ASSERT_EQ(Label("killCountText"), std::to_string(kills)) << "frame " << frame;
    }
    EXPECT_GT(kills, 0);
    EXPECT_GT(Player().stats.enemyDamageValue.ValueOf(held->id), 0);
    // Ends this battle and closes its result, so that the next weapon starts from a new one.
    KillPlayer();
    CloseResult();
  }
}

TEST_F(BattleFlowTest, CoinsAreRaisedByTheGainFactorAndTruncated) {
  StartCampaign();
  const int coins = BalanceKit::BalanceUtils::Gameplay::GetCoinCountByBoxType(CoinItemType::Some).value;
  // Chosen so that the raised amount is coins + 1.9: 10 coins would become 11.9. Cutting that off
  // gives 11, while rounding would give 12.
  Player().stats.goldGainFactor = (static_cast<float>(coins) + 1.9f) / static_cast<float>(coins);
  Logic().CollectCoin(Player(), CoinItemType::Some);
  EXPECT_EQ(Label("coinGrabbedText"), std::to_string(coins + 1));
}

}  // namespace
