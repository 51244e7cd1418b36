/*
 * Checks the numbers that rise from hits and heals: their text and colour, how many may show at
 * once, where they may lie and when their objects are reused or removed. A test registers the
 * stick as an attacker, strikes through Logic().Attack and reads the numbers with TakeShown.
 * Unregistered attackers show nothing, so registration has to come first. TakeShown also lets the
 * numbers run out, which frees their targets and their room for the next step.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_bar.h"
#include "engine/text/world_text.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/numbers/heal_text_effect_presenter.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/damage_notify_system.h"
#include "support/allocations.h"
#include "support/battle_test.h"

using namespace Varrow;

namespace {

// An attacker whose base and final values are set by the test. Their ratio decides the colour of
// the number, so both can be chosen freely.
class Stick final : public IAttacker {
 public:
  EntityType Type() const override { return EntityType::Player; }
  EntityAttribute Attribute() const override { return EntityAttribute::Hammer; }
  Vec3 Position() const override { return Vec3(0); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override {
    return MessageData::AttackData::Setup(*this, base, value, receiver);
  }

  float base = 10;
  float value = 10;
};

class FloatingNumbersTest : public BattleTest {
 protected:
  FloatingNumbersTest() {
    StartCampaign();
    GameInfo::playerIsProgressing = false;  // holds the player's weapon
    RunFrames(2);
    // The hp is high enough for the dummy to outlive all the hits it takes in a test.
    dummy = SpawnEnemy({0, 8}, 1e6f);
  }

  static IDamageNotifySystem& Notifications() { return *Logic().TryGetSystem<IDamageNotifySystem>(); }

  // The numbers in the air, each with its colour; then it lets them end.
  std::string TakeShown() {
    // The entries are joined without a separator, so two numbers read as "10 #ffffffff10
    // #ffffffff".
    std::string shown;
    for (const auto& number : Scene::FindAll<HealTextEffect>()) {
      shown += number->textMesh->GetText() + " " + number->textMesh->GetColor().ToHex();
    }
    RunSeconds(0.7);
    return shown;
  }

  Stick stick;
  Ref<EnemyPresenterBase> dummy;
};

TEST_F(FloatingNumbersTest, AHitIsColouredByItsFactorAndOneNumberServesThemAll) {
  Notifications().Register(&stick, {});
  // The colour goes by value over base: 1.25 and 2 are white, 3 is yellow, 10 orange and 20 red.
  // 12.5 is shown as 12, and the heal of 13.5 below as 14, so halves round to even. A base of 0
  // shows no number, which also avoids a division by zero.
  const std::tuple<float, float, std::string> cases[] = {{10, 12.5f, "12 #ffffffff"},
                                                         {10, 20, "20 #ffffffff"},
                                                         {10, 30, "30 #ffeb04ff"},
                                                         {10, 100, "100 #ff8000ff"},
                                                         {10, 200, "200 #ff0000ff"},
                                                         {0, 5, ""},
                                                         {0, 0, ""}};
  for (const auto& [base, value, shown] : cases) {
    stick.base = base;
    stick.value = value;
    Logic().Attack(stick, *dummy);
    EXPECT_EQ(TakeShown(), shown);
  }
  Logic().OnPlayerHeal.Raise(Player(), 13.5f);
  EXPECT_EQ(TakeShown(), "14 #00ff00ff");
  // Inactive objects are counted too: one object has served all the cases in turn.
  EXPECT_EQ(Scene::FindAll<HealTextEffect>(Inactive::Include).size(), 1u);

  stick = {};
  // The pool already has its object from the cases above, so a further hit must not allocate.
  EXPECT_EQ(CountAllocations([&] { Logic().Attack(stick, *dummy); }), 0u);
  TakeShown();
  HealTextEffectPresenter::SetEnable(false);
  Logic().Attack(stick, *dummy);
  EXPECT_EQ(TakeShown(), "");
}

// The pool grows to the most numbers that a battle shows at once; the menus after it keep none of them.
TEST_F(FloatingNumbersTest, TheBattlesEndTakesAwayEveryNumberPlayingOrIdle) {
  Notifications().Register(&stick, {});
  std::vector<Ref<EnemyPresenterBase>> crowd;
  for (int i = 0; i < HealTextEffectPresenter::kMostDamageNumbers; ++i) {
    // Six to a row, 2 apart each way, which leaves room for a number over every target.
    crowd.push_back(SpawnEnemy({2.0f * float(i % 6) - 5, 3.0f + 2.0f * float(i / 6)}, 1e6f));
  }
  for (auto& enemy : crowd) Logic().Attack(stick, *enemy);
  RunSeconds(0.7);
  // Five numbers are playing again while the others lie idle, and the total has not grown, since
  // idle ones are taken first.
  for (int hit = 0; hit < 5; ++hit) Logic().Attack(stick, *crowd[size_t(hit)]);
  EXPECT_EQ(Scene::FindAll<HealTextEffect>(Inactive::Include).size(),
            size_t(HealTextEffectPresenter::kMostDamageNumbers));

  Logic().GameFinished(GameFinishState::Lose);
  RunFrames(2);
  // Both kinds must go: the playing numbers and the idle ones that only an inactive search finds.
  EXPECT_THAT(Scene::FindAll<HealTextEffect>(Inactive::Include), testing::IsEmpty());
}

TEST_F(FloatingNumbersTest, ACrowdShowsOneNumberPerTargetAndNoMoreThanTheCapAtOnce) {
  Notifications().Register(&stick, {});
  stick.value = 11;
  Logic().Attack(stick, *dummy);
  // The harder hit does not replace the 11; the target shows a 30 only after its first number has
  // ended.
  stick.value = 30;  // a harder hit while the first number is up finds no room either
  Logic().Attack(stick, *dummy);
  EXPECT_EQ(TakeShown(), "11 #ffffffff");
  Logic().Attack(stick, *dummy);
  EXPECT_EQ(TakeShown(), "30 #ffeb04ff");

  stick.value = 10;
  std::vector<Ref<EnemyPresenterBase>> crowd;
  // Six targets more than the cap, so some hits have to go without a number.
  for (int i = 0; i < HealTextEffectPresenter::kMostDamageNumbers + 6; ++i) {
    crowd.push_back(SpawnEnemy({2.0f * float(i % 6) - 5, 3.0f + 2.0f * float(i / 6)}, 1e6f));
  }
  for (auto& enemy : crowd) Logic().Attack(stick, *enemy);
  // The heal comes when the damage numbers are at their cap and must still be shown. Its text is
  // "5", so the count of "10" below leaves it out.
  Logic().OnPlayerHeal.Raise(Player(), 5);
  const auto inTheAir = [] {
    return std::ranges::count_if(Scene::FindAll<HealTextEffect>(),
                                 [](const auto& number) { return number->textMesh->GetText() == "10"; });
  };
  EXPECT_EQ(inTheAir(), HealTextEffectPresenter::kMostDamageNumbers);
  EXPECT_NE(TakeShown().find("5 #00ff00ff"), std::string::npos);
  for (auto& enemy : crowd) Logic().Attack(stick, *enemy);
  // The full cap is reached again, so the numbers that ended have given back their places.
  EXPECT_EQ(inTheAir(), HealTextEffectPresenter::kMostDamageNumbers);
  TakeShown();

  // Side by side, the second would cover the first; a little further off it has room.
  const Ref<EnemyPresenterBase> first = SpawnEnemy({-4, 12}, 1e6f);
  const Ref<EnemyPresenterBase> beside = SpawnEnemy({-3.4f, 12.2f}, 1e6f);
  const Ref<EnemyPresenterBase> further = SpawnEnemy({-2, 12}, 1e6f);
  for (const auto& enemy : {first, beside, further}) Logic().Attack(stick, *enemy);
  // Three hits give two numbers: the target 0.6 to the side finds no room, the one 2 away does.
  EXPECT_EQ(TakeShown(), "10 #ffffffff10 #ffffffff");
}

// Late in a battle a crowd presses on the courier and every hit is worth five digits. Each frame, no two numbers in the
// air may share a pixel, and none may lie on the courier or on its bars.
TEST_F(FloatingNumbersTest, ALateCrowdsNumbersNeitherMeetNorCoverTheCourier) {
  Notifications().Register(&stick, {});
  stick.value = 12345;
  RunSeconds(1);  // the courier has come down
  std::vector<Ref<EnemyPresenterBase>> crowd;
  for (const float radius : {1.0f, 1.8f, 2.6f, 3.4f}) {
    for (int step = 0; step < 18; ++step) {
      // Four rings of 18 enemies, 20 degrees apart; the radius also turns each ring a little, so
      // that they do not line up. The hp is 1e9 because 120 hits of 12345 come to about 1.5
      // million, more than the 1e6 used elsewhere.
      crowd.push_back(SpawnEnemy(Math::Direction(20.0f * static_cast<float>(step) + radius * 7) * radius, 1e9f));
    }
  }
  // Taken anew for each comparison, as the courier can move between frames. The box spans the
  // sprite and both corners of each bar, including the gaps between them.
  const auto courier = [] {
    Rect outline = Player().presenter->Visual()->GetNode()->GetInChildren<SpriteRenderer>()->Bounds();
    for (const Ref<WorldBar>& bar : Player().presenter->GetNode()->GetAllInChildren<WorldBar>()) {
      outline.Include(bar->Bounds().min);
      outline.Include(bar->Bounds().max);
    }
    return outline;
  };
  int shown = 0, met = 0, covering = 0;
  for (int frame = 0; frame < 120; ++frame) {
    for (const Ref<EnemyPresenterBase>& enemy : crowd) Logic().Attack(stick, *enemy);
    RunFrames();
    std::vector<Rect> texts;
    for (const Ref<HealTextEffect>& number : Scene::FindAll<HealTextEffect>()) {
      texts.push_back(number->textMesh->Bounds());
    }
    shown += static_cast<int>(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      covering += texts[i].Overlaps(courier());
      // Starting at i + 1 counts each pair once and does not compare a number with itself.
      for (size_t j = i + 1; j < texts.size(); ++j) met += texts[i].Overlaps(texts[j]);
    }
  }
  // Without this the two checks below would pass if no number were shown at all; it asks for more
  // than four a frame on average.
  EXPECT_GT(shown, 120 * 4) << "a crowd still shows its hits";
  EXPECT_EQ(met, 0) << "pairs of numbers that overlap, over all frames";
  EXPECT_EQ(covering, 0) << "numbers on the courier, over all frames";
}

TEST_F(FloatingNumbersTest, OnlyRegisteredAttackersAreHeardByTheirFirstCallback) {
  Logic().Attack(stick, *dummy);
  EXPECT_EQ(TakeShown(), "");

  std::string heard;
  Notifications().Register(&stick, [&](auto&) {
    // The callback removes its own registration while it is being called, so the second attack
    // below is not heard.
    Notifications().UnRegister(&stick);
    heard += "first";
  });
  // Registering an attacker again does not replace its callback: the first one stays in force.
  Notifications().Register(&stick, [&](auto&) { heard += "second"; });
  Notifications().Damaged.Subscribe([](auto&) { throw std::runtime_error("a faulty listener"); });
  Logic().Attack(stick, *dummy);
  Logic().Attack(stick, *dummy);
  EXPECT_EQ(heard, "first");
  // The listener's exception is logged and does not escape from Attack. There is one error for two
  // attacks, because the second came after the stick was unregistered.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
