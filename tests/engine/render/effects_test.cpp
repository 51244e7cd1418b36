/*
 * Checks particle effects and trails by running simulated time, then counting particles or looking
 * at drawn pixels. The expected numbers follow from the burst, rate, delay and lifetime in each
 * test's JSON, so a change to one of these or to a running time moves the results.
 */
#include "engine/render/particle_effect.h"
#include "engine/render/trail_renderer.h"
#include "support/drawing_test.h"
#include "support/random_source.h"

namespace {

using EffectsTest = DrawingTest;

TEST_F(EffectsTest, PlayingAPlayingEffectContinuesIt) {
  const Ref<ParticleEffect> effect = Spawn(R"({"ParticleEffect": {"sprite": "white", "autoPlay": false, "duration": 1,
    "burst": 5, "bursts": [{"time": 0.5, "count": 3}], "rate": 10, "lifetime": 2}})")
                                         ->Get<ParticleEffect>();
  RunFrames(5);
  EXPECT_FALSE(effect->IsPlaying());
  effect->Play();
  RunSeconds(0.25);
  effect->Play();
  RunSeconds(0.3);
  // After 0.55 seconds there are 5 from the opening burst, 3 from the burst at 0.5 and 5 from the
  // rate of 10 a second. Had the second Play restarted the effect, the opening burst would count
  // twice.
  EXPECT_EQ(effect->ParticleCount(), 5 + 3 + 5);

  Time::SetScale(0);
  RunSeconds(3);
  EXPECT_EQ(effect->ParticleCount(), 13);
  Time::SetScale(1);
  effect->Stop();
  // The oldest particles are now about 1.55 seconds old, short of their lifetime of 2. The further
  // 1.1 seconds outlast even the youngest.
  RunSeconds(1);
  EXPECT_EQ(effect->ParticleCount(), 13);
  RunSeconds(1.1);
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(EffectsTest, ALoopBurstsEachRoundUpToItsLimit) {
  const Ref<ParticleEffect> effect = Spawn(R"({"ParticleEffect": {"sprite": "white", "loop": true, "duration": 0.5,
    "delay": 0.2, "burst": 4, "lifetime": 9, "maxParticles": 10}})")
                                         ->Get<ParticleEffect>();
  // The counts are taken at 0.1, 0.6, 1.1 and 1.6 seconds, and the bursts come at 0.2, 0.7 and
  // 1.2. The third would make 12, but maxParticles holds it to 10.
  for (const int expected : {0, 4, 8, 10}) {
    RunSeconds(0.1);
    EXPECT_EQ(effect->ParticleCount(), expected);
    RunSeconds(0.4);
  }
}

TEST_F(EffectsTest, RemovesItselfOnlyAfterTheEffectsBelowIt) {
  const Ref<Node> node = Spawn(R"({
    "ParticleEffect": {"sprite": "white", "autoPlay": false, "burst": 1, "lifetime": 0.2, "stopAction": "Destroy"},
    "children": {"smoke": {"ParticleEffect": {"sprite": "white", "autoPlay": false, "burst": 1, "lifetime": 1}}}})");
  RunSeconds(0.5);
  node->Get<ParticleEffect>()->Play();
  // The node's own particle lasts 0.2 seconds, but the smoke started along with it lasts 1, so the
  // node has to be there at 0.9 and gone at 1.1.
  RunSeconds(0.9);
  EXPECT_TRUE(node);
  RunSeconds(0.2);
  EXPECT_FALSE(node);
}

TEST_F(EffectsTest, ParticlesFollowTheirEmitterUnlessInWorldSpace) {
  const Ref<Node> node = Spawn(R"({"rotation": -90,
    "ParticleEffect": {"sprite": "white", "burst": 1, "spread": 0, "speed": 4, "size": 2, "lifetime": 2, "color": "#f00"},
    "ParticleEffect#2": {"sprite": "white", "burst": 1, "spread": 0, "speed": 4, "size": 2, "lifetime": 2,
                         "worldSpace": true, "colorOverLife": [[0, "#000"], [0.4, "#0f0"]]}})");
  RunFrames();
  // Both particles fly right at 4 units a second. After one second the local one has moved along
  // to (4, 5), while the world-space one is at (4, 0), green since it is past 0.4 of its life.
  node->SetPosition(Vec2(0, 5));
  RunSeconds(1);
  Draw();
  EXPECT_THAT(InWorld(4, 5), Shows("#f00"));
  EXPECT_THAT(InWorld(4, 0), Shows("#0f0"));
}

TEST_F(EffectsTest, EffectsLeaveTheSharedRandomSourceAlone) {
  const ReplacedRandomSource failing([] { return ADD_FAILURE(), 0u; });
  const Ref<Node> node = Spawn(R"({"ParticleEffect": {"sprites": ["white", "disc"], "burst": 20, "radius": 1}})");
  RunFrames(5);
  Draw();
  EXPECT_EQ(node->Get<ParticleEffect>()->ParticleCount(), 20);
}

TEST_F(EffectsTest, ATrailShortensWithTimeAndDoesNotSpanAClearedJump) {
  const Ref<TrailRenderer> trail = Spawn(R"({"TrailRenderer": {"time": 0.5, "width": 1}})")->Get<TrailRenderer>();
  // The trail's head covers 10 units in sixty steps, so at sixty frames a second the last half
  // second reaches from x = 0 to 5.
  for (int i = 0; i <= 60; ++i) {
    trail->SetPosition(Vec2(-5 + i / 6.0f, 0));
    RunFrames();
  }
  Draw();
  EXPECT_THAT(InWorld(4.8f, 0), Shows("#fff"));
  EXPECT_THAT(InWorld(0.3f, 0), Shows("#fff"));
  EXPECT_THAT(InWorld(-0.3f, 0), Shows("#000"));

  trail->Clear();
  trail->SetPosition(Vec2(5, 8));
  RunFrames(2);
  Draw();
  EXPECT_THAT(frame.pixels, testing::Each(Shows("#000")));
  RunSeconds(2);
  EXPECT_LE(trail->PointCount(), 2);
}

}  // namespace
