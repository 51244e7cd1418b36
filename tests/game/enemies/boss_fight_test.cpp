/*
 * Plays whole fights with twelve bosses and checks that every state gets its turn, that rewards
 * drop, and that nothing of the boss outlasts its death or the battle. Each test calls Summon to
 * put the boss into the running campaign, Play or PlayUntil to let time pass, and then Kill or a
 * finish of the game to cut the fight short. Leftovers measures what the boss has put into the
 * arena. A campaign must be running before Summon.
 */
#include <set>

#include "engine/physics/shape.h"
#include "game/battle/arena/playground.h"
#include "game/battle/pickups/collectable_base.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/boss_system.h"
#include "game/enemies/bosses/behaviors/chaser_head.h"
#include "game/enemies/bosses/boss_state_machine.h"
#include "game/enemies/projectiles/projectile_base.h"
#include "support/battle_test.h"

using namespace Varrow;

namespace {

struct Fight {
  int bossId;
  int chapter;
  int fence;
};

class BossFightTest : public BattleTest, public testing::WithParamInterface<Fight> {
 protected:
  BossFightTest() {
    StartCampaign(GetParam().chapter);
    GameInfo::playerIsProgressing = false;  // holds the player's weapon
  }

  // The next boss, under its mark. It does no harm.
  Ref<BossPresenter_SimpleStateMachine> Summon() {
    BossSystem& system = *Logic().TryGetSystem<BossSystem>();
    system.InsertNewBoss(
        {-1, {{.bossID = GetParam().bossId, .hp = 100, .meleeAtk = 0, .secondaryAtk = 0}}, GetParam().fence});
    Player().presenter->SetPosition(Vec2(0, -4));
    system.Tick(1.1f);
    return GameInfo::boss.currentBosses.at(0).As<BossPresenter_SimpleStateMachine>();
  }

  // The player is kept alive, and nothing is collected that would open a popup.
  void Play(double seconds) {
    // Time passes in steps of six frames, a tenth of a second, and a part of a step counts as a
    // whole one: 0.25 plays 0.3 s. Pickups are cleared before the frames of each step, so a test
    // that wants to see rewards must look before it calls Play.
    for (double played = 0; played < seconds; played += 0.1) {
      Player().stats.currentHealth = 1e6f;
      for (const auto& pickup : InArena<CollectableBase>()) pickup->GetNode()->Destroy();
      RunFrames(6);
    }
  }

  void PlayUntil(const std::function<bool()>& done) {
    // Gives up after 3000 tenths, five minutes of play, so a state that never comes fails the test
    // rather than hanging it.
    for (int tenths = 0; tenths < 3000 && !done(); ++tenths) Play(0.1);
    ASSERT_TRUE(done());
  }

  // One blow of 1000 against the 100 health given in Summon. The receiver may also be the boss's
  // released head, which passes the damage on.
  static void Kill(IDamageable& receiver) {
    auto hit = MessageData::AttackData::Setup(*Player().presenter, 1000, 1000, receiver);
    receiver.Damage(hit, {});
  }

  template <class T>
  static std::vector<Ref<T>> InArena() {
    return Playground::Root()->GetAllInChildren<T>();
  }

  // Whatever a boss has put under the arena's root, active or not. Called enemies and drops are not its own.
  static std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (const Node* child : Playground::Root()->Children()) {
      const std::string& name = child->Name();
      // A child that is an IPlayerTrigger counts by what it is: a shot, puddle, head or boss. One
      // that is not counts only by the three names listed. Anything new a boss may leave has to be
      // added here, or the checks for emptiness would pass over it.
      if (child->Get<IPlayerTrigger>() ? child->Get<ProjectileBase>() || name.ends_with("puddle") ||
                                             child->Get<BossChaserHead>() || child->Get<BossPresenterBase>()
                                       : name == "fakeShadow" || name == "explodeParticle" || name == "warning_spot") {
        names.push_back(name);
      }
    }
    return names;
  }
};

TEST_P(BossFightTest, ItGoesThroughEveryStateAndDropsItsRewards) {
  const auto boss = Summon();
  ASSERT_GE(boss->states.size(), 3u);
  std::set<const BossState*> ended;
  for (BossState& state : boss->states) state.OnEndState.Subscribe([&](BossState& done) { ended.insert(&done); });
  PlayUntil([&] { return ended.size() == boss->states.size(); });
  // A boss presenter is itself counted, so one entry alone would prove no shot.
  EXPECT_GT(Leftovers().size(), 1u) << "it never shot";

  Kill(*boss);
  EXPECT_FALSE(InArena<CollectableBase>().empty());
  Play(3.2);
  EXPECT_FALSE(GameInfo::boss.active);
}

TEST_P(BossFightTest, KilledAtAnyMomentItActsNoMoreAndLeavesNothing) {
  // Under its mark; then, in each state, in the wind-up and with its attack under way.
  const size_t stateCount = Summon()->states.size();
  Kill(*GameInfo::boss.currentBosses.at(0));
  Play(3.2);
  for (size_t index = 0; index < stateCount; ++index) {
    for (const double moment : {0.1, 1.2}) {
      SCOPED_TRACE(testing::Message() << "state " << index << " at " << moment);
      ASSERT_THAT(Leftovers(), testing::IsEmpty());
      const auto boss = Summon();
      int starts = 0;
      boss->states[index].OnStartState.Subscribe([&](BossState&) { ++starts; });
      // The boss reaches this state through those before it in the list, so their shots may still
      // be about when it is killed.
      PlayUntil([&] { return starts > 0; });
      Play(moment);

      const auto heads = InArena<BossChaserHead>();
      Kill(heads.empty() ? static_cast<IDamageable&>(*boss) : *heads[0]);
      ASSERT_TRUE(boss->IsDead());
      // Counted after the kill: enemies already called may stay or go, but no more may come.
      const size_t enemies = GameInfo::enemies.size();
      for (BossState& state : boss->states) state.OnStartState.Subscribe([](BossState&) { ADD_FAILURE(); });
      Play(2.8);
      EXPECT_FALSE(boss->Get<Shape>()->Enabled());
      EXPECT_LE(GameInfo::enemies.size(), enemies);
      EXPECT_TRUE(InArena<ProjectileBase>().empty());
      EXPECT_TRUE(InArena<BossChaserHead>().empty());
      Play(5);  // for the last puddles to dry
    }
  }
  EXPECT_THAT(Leftovers(), testing::IsEmpty());
}

TEST_P(BossFightTest, LeavingTheBattleAtAnyMomentTakesEverythingAlong) {
  const auto leave = [this] {
    Logic().GameFinished(GameFinishState::Pause);
    RunSeconds(3);
    if (!Popups().empty()) CloseResult();
    RunSeconds(1);
    // A plain count instead of Leftovers, so called enemies and drops that stay behind fail it
    // too.
    EXPECT_EQ(Playground::Root()->ChildCount(), 1);
    EXPECT_FALSE(Scene::FindFirst<ProjectileBase>());
  };
  const auto fightAgain = [this] {
    StartCampaign(GetParam().chapter);
    GameInfo::playerIsProgressing = false;
    return Summon();
  };

  // With its shots about, under its mark, and in each state as it winds up and with its attack under way.
  const size_t stateCount = Summon()->states.size();
  PlayUntil([] { return Leftovers().size() > 3; });
  leave();
  fightAgain();
  Play(1);
  leave();
  for (size_t index = 0; index < stateCount; ++index) {
    for (const double moment : {0.1, 1.2}) {
      SCOPED_TRACE(testing::Message() << "state " << index << " at " << moment);
      const auto boss = fightAgain();
      int starts = 0;
      boss->states[index].OnStartState.Subscribe([&](BossState&) { ++starts; });
      PlayUntil([&] { return starts > 0; });
      Play(moment);
      leave();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Roster, BossFightTest,
                         testing::Values(Fight{1, 0, 1}, Fight{2, 0, 1}, Fight{3, 1, 2}, Fight{4, 2, 0}, Fight{5, 2, 0},
                                         Fight{6, 3, 1}, Fight{7, 4, 0}, Fight{8, 4, 0}, Fight{9, 1, 2},
                                         Fight{10, 3, 1}, Fight{11, 3, 1}, Fight{12, 4, 0}),
                         [](const testing::TestParamInfo<Fight>& fight) {
                           // The id alone makes the name, so it must not occur twice in the
                           // roster: GoogleTest rejects duplicate names.
                           return "Boss" + std::to_string(fight.param.bossId);
                         });

}  // namespace
