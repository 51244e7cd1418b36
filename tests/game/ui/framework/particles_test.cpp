/*
 * Counts, places and times canvas particles. A renderer owns the particles, moves them and reports
 * each death, while an emitter on the same node feeds it by rate and bursts; UiParticle does both
 * in one component. Tests launch particles, step frames, and then look at the particle data or at
 * the pieces made for drawing. The last one ties an emitter to a button that starts and stops it.
 */
#include "engine/canvas/canvas_group.h"
#include "game/ui/framework/particles/ui_juicy_button.h"
#include "game/ui/framework/particles/ui_particle_emitter.h"
#include "game/ui/framework/particles/ui_particle_renderer.h"
#include "game/ui/framework/particles/ui_simple_particle.h"
#include "support/widget_test.h"

namespace Quorvel::Widgets {
namespace {

class ParticlesTest : public WidgetTest {
 protected:
  // The lifetime of 99 s outlasts the tests, so the number of particles equals the number emitted.
  // The settings follow a comma in the JSON and must hold at least one field.
  Ref<UiParticleRenderer> Emitting(std::string_view settings) {
    return Show(fmt::format(R"({{"LayoutRect": {{"size": [200, 100]}}, "UiParticleRenderer": {{}},
                                 "UiParticleEmitter": {{"startLifetime": 99, {}}}}})",
                            settings))
        ->Get<UiParticleRenderer>();
  }
};

TEST_F(ParticlesTest, ARendererMovesItsParticlesAndTellsOfEachDeath) {
  const auto renderer =
      Show(R"({"UiParticleRenderer": {"spriteSize": [4, 6], "gravityOverLife": -3}})")->Get<UiParticleRenderer>();
  std::string told;
  renderer->OnParticleDead.Subscribe([&] { told += "dead "; });
  renderer->OnFinished.Subscribe([&] { told += "finished "; });
  const auto add = [&](float lifetime) { renderer->Add(lifetime, 2, Math::kPi / 2, Color(), {10, 0}, {60, 0}); };
  add(1.1f);
  add(1.1f);
  RunSeconds(1);
  ASSERT_EQ(renderer->Pieces().size(), 2u);
  const QuadGraphic::Piece piece = renderer->Pieces()[0];
  // The particle starts at x = 10 and moves 60 per second, hence 70 after one second; the gravity
  // pulls it down meanwhile.
  EXPECT_LT(glm::distance(piece.center, Vec2(70, -30)), 0.1f);
  // The sprite size times the scale of 2 that was passed to Add.
  EXPECT_EQ(piece.halfSize, Vec2(8, 12));
  // Add takes radians, a piece holds degrees.
  EXPECT_FLOAT_EQ(piece.angle, 90);
  // 1.1 s are 66 frames and 60 have run, so seven more carry both past their end.
  RunFrames(7);
  EXPECT_EQ(told, "dead dead finished ");
  EXPECT_TRUE(renderer->Pieces().empty());

  told.clear();
  // Clears the renderer in the middle of its own update. All three particles are due in the same
  // step, but the first death removes the others, so neither their deaths nor a finish is told.
  renderer->OnParticleDead.Subscribe([&] { renderer->Clear(); });
  for (int i = 0; i < 3; ++i) add(0);
  RunFrames(2);
  EXPECT_EQ(told, "dead ");
}

TEST_F(ParticlesTest, AnEmitterKeepsToItsRateAndBursts) {
  // At 2.3 per second, particles leave at 0, 0.43 and 0.87 s. A burst is a time and a range of
  // counts: 2 at the start and 3 from the range 2.1 to 3 make 5, and the burst at 3 s is not
  // reached. With a duration of 0.4 s, rounds begin at 0, 0.4 and 0.8 s, with one particle by rate
  // and two by burst in each: 9 in all, or 3 without the loop.
  const std::pair<const char*, size_t> cases[]{
      {R"("rateOverTime": 2.3)", 3},
      {R"("rateOverTime": 0, "bursts": [[0, 2, 2], [0.5, 2.1, 3], [3, 9, 9]])", 5},
      {R"("rateOverTime": 0.1, "duration": 0.4, "bursts": [[0.1, 2, 2]])", 9},
      {R"("rateOverTime": 0.1, "duration": 0.4, "bursts": [[0.1, 2, 2]], "loop": false)", 3},
      {R"("playOnAwake": false)", 0},
  };
  for (const auto& [settings, count] : cases) {
    const auto renderer = Emitting(settings);
    RunSeconds(1);
    EXPECT_EQ(renderer->Particles().size(), count) << settings;
  }
}

TEST_F(ParticlesTest, AnEmitterSendsParticlesOutwardsFromItsRimOrToAnEndPoint) {
  const auto renderer = Emitting(R"("playOnAwake": false, "emitFrom": "Eadge", "emitShapeRect": [300, 0, 1, 1],
                                    "rateOverTime": 0, "bursts": [[0, 20, 20]])");
  const auto emitter = renderer->Get<UiParticleEmitter>();
  // The point given here becomes the end point of every particle of this run.
  emitter->Play(Vec3(5, 6, 0));
  RunFrames();
  ASSERT_EQ(renderer->Particles().size(), 20u);
  for (const auto& particle : renderer->Particles()) {
    const Vec2 offset = particle.startPoint - Vec2(300, 0);
    // The shape is centered on (300, 0) and as large as the 200 by 100 rectangle. Scaled by the
    // half sizes, a point on the rim has its larger coordinate at exactly 1.
    EXPECT_NEAR(std::max(std::abs(offset.x) / 100, std::abs(offset.y) / 50), 1, 1e-4);
    EXPECT_LT(glm::distance(particle.startSpeed, Math::Normalized(offset) * 50.0f), 0.01f);
    EXPECT_EQ(particle.endPoint, Vec2(5, 6));
  }
  // Removes the earlier particles too, so the one at index 0 below belongs to the new run, which
  // has no end point and moves freely.
  emitter->Stop(true);
  emitter->Play();
  RunFrames();
  EXPECT_EQ(renderer->Particles().at(0).movementMode, UiParticleRenderer::MovementMode::Free);
}

TEST_F(ParticlesTest, SimpleQuadsFlyOutwardsAndTurnByFullTurns) {
  const auto quads = Show(R"({"LayoutRect": {"size": 100}, "UiParticle": {
    "rateOverTime": 0, "bursts": [[0, 1, 1]], "emitFrom": "Eadge", "rotateOverLife": 0.25}})")
                         ->Get<UiParticle>();
  int stops = 0;
  quads->OnParticleStop.Subscribe([&] { ++stops; });
  RunFrames(29);
  const QuadGraphic::Piece piece = quads->Pieces().at(0);
  EXPECT_NEAR(std::max(std::abs(piece.center.x), std::abs(piece.center.y)), 50, 0.1f);
  // The setting counts whole turns, so 0.25 is a quarter turn of 90 degrees.
  EXPECT_FLOAT_EQ(piece.angle, 90);
  RunSeconds(2);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticlesTest, AJuicyButtonSparklesOnlyWhileItCanBePressed) {
  // The sparkles do not play on their own, so a playing emitter must have been started by the
  // button.
  const auto button = Show(R"({"children": {"ok": {"@extends": "Ui/button_yellow", "UiJuicyButton": {},
                               "children": {"particles": {}, "particles/glint": {"@extends": "Ui/sparkles", "$playOnAwake": false}}}}})")
                          ->GetInChildren<UiJuicyButton>();
  const auto emitter = canvas->GetInChildren<UiParticleEmitter>();
  int clicks = 0;
  button->OnClick.Subscribe([&] { ++clicks; });
  Tap("ok");
  EXPECT_TRUE(emitter->IsPlaying());
  button->SetInteractable(false);
  // This tap must neither start the sparkles again nor count as a click.
  Tap("ok");
  EXPECT_FALSE(emitter->IsPlaying());
  EXPECT_FLOAT_EQ(button->Get<CanvasGroup>()->Alpha(), 0.85f);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Quorvel::Widgets
