/*
 * Checks the two alternating phases of the chopper, how its blades are laid out and pooled, what a
 * blade hits, and how the evolved form replaces the plain one. The fixture starts a battle with
 * the chopper held and sets short, known phase lengths, 3 seconds shown and 2 hidden, which the
 * tests rely on. Some tests let battle time pass, while the layout test ticks the ability by exact
 * phase lengths to jump from one phase to the next.
 */
#include "game/supplies/weapons/chopper/chopper_presenter.h"
#include "game/supplies/weapons/chopper/supply_chopper.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class ChopperTest : public SupplyTest {
 protected:
  ChopperTest() {
    StartBattle({{"chopper"}});
    chopper = Logic().GetAbility<SupplyChopper>();
    chopper->duration = 3;
    chopper->cooldown = 2;
    chopper->speed = 0;  // the blades stay where they were put
  }

  // Degrees from the rotor's centre, counter-clockwise from up.
  std::vector<float> BladeAngles() const {
    std::vector<float> angles;
    const Vec2 centre = chopper->Presenter()->Position();
    for (const Ref<ChopperPresenterPart>& part : chopper->CurrentParts()) {
      const Vec2 offset = Vec2(part->Position()) - centre;
      // Moves the zero from the right to straight up. The added 360 keeps the dividend from going
      // negative, as fmod keeps its sign: an angle of 0 gives 270, not -90.
      angles.push_back(std::fmod(Math::AngleOf(offset) - 90 + 360, 360.0f));
    }
    return angles;
  }

  Shared<SupplyChopper> chopper;
};

TEST_F(ChopperTest, ShowsItsBladesAtOnceThenTakesTurnsHidingAndShowing) {
  RunFrames();
  EXPECT_TRUE(chopper->IsShowing());
  // The checks fall on both sides of each switch: about 2.9 and 3.1 seconds around the hiding,
  // then 4.9 and 5.1 around the next showing.
  RunSeconds(2.9);
  EXPECT_TRUE(chopper->IsShowing());
  RunSeconds(0.2);
  EXPECT_FALSE(chopper->IsShowing());
  EXPECT_TRUE(chopper->CurrentParts().empty());
  RunSeconds(1.8);
  EXPECT_FALSE(chopper->IsShowing());
  RunSeconds(0.2);
  EXPECT_TRUE(chopper->IsShowing());
}

TEST_F(ChopperTest, BladesStandWholeDegreesApartFromStraightUp) {
  // The step drops its fraction: 360 / 7 is 51.43, so seven blades stand 51 degrees apart and the
  // last, at 306, leaves a gap of 54 before the first.
  for (const auto& [count, step] : {std::pair{3, 120.0f}, {7, 51.0f}}) {
    SCOPED_TRACE(count);
    chopper->chopperCount = count;
    chopper->Tick(chopper->ActualDuration());  // hides
    chopper->Tick(chopper->ActualCooldown());  // shows
    const std::vector<float> angles = BladeAngles();
    ASSERT_EQ(angles.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_NEAR(angles[i], step * i, 0.01f);
    for (const Ref<ChopperPresenterPart>& part : chopper->CurrentParts()) {
      EXPECT_NEAR(glm::distance(Vec2(part->Position()), Vec2(chopper->Presenter()->Position())),
                  chopper->ActualDistance(), 1e-3f);
    }
  }
  // The pool hands the same blades out again, so there are no more than the most ever shown.
  EXPECT_EQ(Scene::FindAll<ChopperPresenterPart>(Inactive::Include).size(), 7u);

  // With no blades the phases still take their turns, so showing does not imply that there are any
  // parts.
  chopper->chopperCount = 0;
  chopper->Tick(chopper->ActualDuration());
  chopper->Tick(chopper->ActualCooldown());
  EXPECT_TRUE(chopper->IsShowing());
  EXPECT_TRUE(chopper->CurrentParts().empty());
}

TEST_F(ChopperTest, ABladeHitsWhatEntersItPushingItAwayUntilItIsHidden) {
  chopper->chopperCount = 1;
  RunSeconds(0.5);  // grown
  const Ref<ChopperPresenterPart> blade = chopper->CurrentParts().at(0);
  const Ref<DummyEnemy> enemy = AddEnemy(Vec2(blade->Position()));
  RunSeconds(0.5);
  ASSERT_EQ(enemy->hits, 1);  // once for one entry
  EXPECT_FLOAT_EQ(enemy->lastHit.attackValue, kAttack * chopper->atkMultiplier);
  // The only blade stands straight above the rotor, so away from the centre means up, with no
  // sideways force.
  EXPECT_NEAR(enemy->lastHit.force.y, chopper->forceToEnemy, 0.01f);
  EXPECT_NEAR(enemy->lastHit.force.x, 0, 0.01f);

  // That makes 3.1 seconds in all, just past the 3 of the showing phase.
  RunSeconds(2.1);  // hidden, though still shrinking
  EXPECT_FALSE(blade->Hitting());
  EXPECT_GT(blade->GetNode()->LocalScale().x, 0);
  const Ref<DummyEnemy> later = AddEnemy(Vec2(blade->Position()));
  RunSeconds(0.6);
  EXPECT_EQ(later->hits, 0);
  EXPECT_EQ(blade->GetNode()->LocalScale(), Vec3(0));
}

TEST_F(ChopperTest, TheEvolvedChopperTakesThePlainOnesPlace) {
  RunFrames();
  const Ref<ChopperPresenter> plainRotor = chopper->Presenter();
  Learn("chopper", SupplyUpgradeBase::kEvolvedLevel);
  RunFrames();
  EXPECT_FALSE(Logic().GetAbility<SupplyChopper>());
  const Shared<SupplyChopperEvolved> evolved = Logic().GetAbility<SupplyChopperEvolved>();
  ASSERT_TRUE(evolved);
  // The reference turns false once the rotor it points to is gone.
  EXPECT_FALSE(plainRotor);
  EXPECT_EQ(Scene::FindAll<ChopperPresenter>().size(), 1u);
  EXPECT_EQ(evolved->CurrentParts().size(), static_cast<size_t>(evolved->chopperCount));
}

}  // namespace
