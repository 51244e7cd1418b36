/*
 * Checks the flashes that tint and scale sprites and the frame animations they can start. Flash
 * tests spawn a small node tree from JSON, start the effect through VisualEffectBase, let time run
 * and read the result back from the sprite's material and the node's scale. What matters most is
 * the end: whether the effect puts its changes back by itself or keeps them until ResetEffect.
 */
#include "engine/render/sprite_renderer.h"
#include "game/battle/effects/sprite_animation.h"
#include "game/battle/effects/visual_effects.h"
#include "support/game_test.h"

using namespace Varrow;

namespace {

class BattleEffectsTest : public GameTest {
 protected:
  // The fields are pasted in after a trailing comma, so they must hold at least one entry and must
  // not end in a comma. Part "a" starts at scale 2, so a scale put back to 1 by mistake would be
  // noticed.
  Ref<Node> SpawnFlash(const std::string& type, const std::string& fields) {
    const std::string flash = R"({"duration": 1, "scaleTarget": "a", "ambient": "#fff", "ambientCurve": 0.5,
                                  "xScale": 1, "yScale": 1, "color": "#fff", "colorCurve": 2, )";
    return Spawn("{\"" + type + "\": " + flash + fields + R"(}, "children": {
        "a": {"scale": 2, "SpriteRenderer": {}}, "b": {"SpriteRenderer": {}}}})");
  }
  static float Glow(Ref<Node> root, std::string_view part) {
    // The ambient colour is white, so its red channel alone gives the strength: 0 at rest and 0.5
    // from the curve.
    return root->Find(part)->Get<SpriteRenderer>()->MaterialColor("_Ambient").r;
  }
};

TEST_F(BattleEffectsTest, AFlashTintsAndPulsesOnScaledTimeAndThenPutsAllBack) {
  const Ref<Node> root =
      SpawnFlash("VisualEffect_MultiRenderer", R"("rendererTargets": ["a", "b"], "additiveScale": false)");
  RunFrames();
  EXPECT_EQ(Glow(root, "a"), 0);

  root->Get<VisualEffectBase>()->StartEffect();
  RunSeconds(0.5);
  Time::SetScale(0);
  // With the time scale at 0, two more seconds must not use up the one-second flash; it still
  // stands at its half.
  RunSeconds(2);
  EXPECT_EQ(Glow(root, "b"), 0.5f);
  EXPECT_EQ(root->Find("a")->Get<SpriteRenderer>()->MaterialColor("_Color"), Color::White());
  EXPECT_EQ(root->Find("a")->LocalScale().x, 2.5f);

  Time::SetScale(1);
  // 0.5 + 0.6 seconds pass the flash's duration of 1, so glow and scale must be back at their
  // starting values.
  RunSeconds(0.6);
  EXPECT_EQ(Glow(root, "b"), 0);
  EXPECT_EQ(root->Find("a")->LocalScale(), Vec3(2));
}

TEST_F(BattleEffectsTest, AFlashThatKeepsItsEndWaitsForAReset) {
  const Ref<Node> root = SpawnFlash("VisualEffect_SingleRenderer",
                                    R"("colorTarget": "a", "additiveScale": false, "resetAfterEnd": false)");
  root->Get<VisualEffectBase>()->StartEffect();
  RunSeconds(2);
  // The effect switches itself off at its end but leaves its last tint and scale in place;
  // ResetEffect clears them even though the component is disabled.
  EXPECT_FALSE(root->Get<VisualEffectBase>()->Enabled());
  EXPECT_EQ(Glow(root, "a"), 0.5f);
  EXPECT_EQ(root->Find("a")->LocalScale().x, 1.5f);
  root->Get<VisualEffectBase>()->ResetEffect();
  EXPECT_EQ(Glow(root, "a"), 0);
}

TEST_F(BattleEffectsTest, AClipLoopsOrStaysOnItsLastFrame) {
  const Ref<Node> root = Spawn(R"({"SpriteRenderer": {}, "SpriteAnimation_CustomUpdate": {"animationClip": {
      "@type": "SpriteAnimationClip", "duration": 3,
      "frames": ["Art/Courier/walk_1", "Art/Courier/walk_2", "Art/Courier/walk_3"]}}})");
  const auto animation = root->Get<SpriteAnimation_CustomUpdate>();
  const auto play = [&] {
    std::string shown;
    animation->Play();
    for (int i = 0; i < 5; ++i) {
      animation->Tick(0.6f);
      animation->Tick(0.6f);
      // The last letter of the sprite's name is its frame number, so the string lists the frames
      // in the order shown.
      shown += root->Get<SpriteRenderer>()->GetSprite()->Name().back();
    }
    return shown;
  };
  // A round adds 1.2 seconds to a clip of three frames in 3 seconds and moves on by one frame.
  // Five rounds wrap to 1 and 2 when looping, or stay at 3 otherwise.
  EXPECT_EQ(play(), "12312");
  animation->Clip()->isLoop = false;
  EXPECT_EQ(play(), "12333");
  EXPECT_FALSE(animation->IsPlaying());

  animation->SetClip(nullptr);
  // Playing without a clip is allowed and simply does not start.
  animation->Play();
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(BattleEffectsTest, ADeathFlashPlaysItsAnimationUntilItIsReset) {
  const Ref<Node> root = Spawn(R"({"SpriteRenderer": {},
      "VisualEffect_SingleRenderer_Die": {"duration": 1, "scaleTarget": ".", "colorCurve": 1},
      "children": {"spriteEffect": {"SpriteRenderer": {}, "SpriteAnimation_MonoUpdate": {"animationClip": {
          "@type": "SpriteAnimationClip", "duration": 0.1, "frames": ["Art/Effects/puff"]}}}}})");
  const auto puff = root->Find("spriteEffect")->Get<SpriteRenderer>();
  RunSeconds(0.5);
  // The animation does not start by itself when spawned; it waits for the flash.
  EXPECT_FALSE(puff->GetSprite());
  root->Get<VisualEffectBase>()->StartEffect();
  RunSeconds(0.5);
  // The clip lasts 0.1 seconds but loops by default, so its sprite is still there halfway through
  // the flash. It goes when the flash ends after 1 second.
  EXPECT_TRUE(puff->GetSprite());
  RunSeconds(1);
  EXPECT_FALSE(puff->GetSprite());
}

}  // namespace
