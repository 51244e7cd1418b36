/*
 * Checks clips and state machines by spawning small scenes from JSON, running a set time or number
 * of frames, and comparing the pose with values worked out by hand. ClipPlayer is tested on
 * relative poses, cross-fades and automatic play; Animator on flags, triggers and restarts. The
 * last test covers the asset check instead. Expected numbers follow from the rest pose and keys in
 * the two spawn helpers, so a change there shifts the sums in the tests.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

class AnimationTest : public EngineTest {
 protected:
  // The three images differ only in name, which is what SpriteOn compares. They have to exist
  // before a scene that refers to them is spawned.
  AnimationTest() {
    for (const char* name : {"rest", "one", "two"}) {
      WriteAsset(fmt::format("{}.svg", name), R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    }
  }

  // The body rests away from the origin, at (1, 1) and scaled by (-2, 2), so that a track applied
  // absolutely would show. "hop" runs once for 1 s; "sway" loops every 0.5 s and touches neither
  // y, colour nor dust, which lets a test see those return to rest.
  Ref<ClipPlayer> SpawnPlayer() {
    return Spawn(R"({
      "ClipPlayer": {"clips": {
        "hop": {"tracks": {
          "body": {"y": [[0, 0], [1, 4]], "angle": [[0, 0], [1, 90]], "scaleY": 3, "sprites": ["one", "two"],
                   "color": [[0, "#000000"], [1, "#ff0000"]], "alpha": [[0, 1], [1, 0]]},
          "body/dust": {"active": [[0, 0], [0.4, 1]]}}},
        "sway": {"loop": true, "tracks": {
          "body": {"x": {"keys": [[0, 0], [0.5, 5]], "tangents": "Linear"}, "scale": 1,
                   "sprites": ["one", "two"], "spriteTimes": [0, 0.1]}}}}},
      "children": {"body": {"position": [1, 1], "scale": [-2, 2], "SpriteRenderer": {"sprite": "rest"},
                            "children": {"dust": {"active": false}}}}})")
        ->Get<ClipPlayer>();
  }

  // Idle and Throw have triggers of their own, which work from other states. The transition to Die
  // names no "from", so it applies everywhere, while the others are bound to the state they name.
  // Throw's clip of 1 s at speed 2 takes 0.5 s.
  Ref<Animator> SpawnBoss() {
    return Spawn(R"({
      "Animator": {"machine": {
        "start": "Idle",
        "states": {
          "Idle": {"trigger": "Idle"},
          "Walk": {"clip": {"loop": true, "tracks": {"body": {"x": {"keys": [[0, 0], [1, 1]], "tangents": "Linear"}}}}},
          "Throw": {"trigger": "Throw", "next": "Idle", "speed": 2,
                    "clip": {"tracks": {"body": {"y": [[0, 0], [1, 2]], "sprites": ["one"]}}}},
          "Die": {"clip": {"tracks": {"body": {"alpha": [[0, 1], [0.5, 0]]}}}}},
        "transitions": [
          {"to": "Die", "flag": "IsDead"},
          {"from": ["Die"], "to": "Idle", "trigger": "revive"},
          {"from": ["Idle"], "to": "Walk", "flag": "walk"},
          {"from": ["Walk"], "to": "Idle", "unless": "walk"}]}},
      "children": {"body": {"SpriteRenderer": {"sprite": "rest"}}}})")
        ->Get<Animator>();
  }

  static std::string SpriteOn(const Ref<Node>& node) { return node->Get<SpriteRenderer>()->GetSprite()->Name(); }
};

TEST_F(AnimationTest, ClipPosesChildrenRelativeToTheirRestAndHoldsItsEnd) {
  const Ref<ClipPlayer> player = SpawnPlayer();
  const Ref<Node> body = player->GetNode()->Find("body");
  EXPECT_EQ(player->Length("hop"), 1);
  player->Play("hop");
  // The two sprites share the 1 s evenly, so the first still shows at 0.25 s, and dust turns
  // active only at 0.4 s.
  RunSeconds(0.25);
  EXPECT_EQ(SpriteOn(body), "one");
  EXPECT_FALSE(body->Find("dust")->ActiveSelf());

  // Halfway through, y is the rest's 1 plus 2 of the 4, the angle half of 90, and the y scale 2
  // times 3. The x scale has no track and keeps its -2.
  RunSeconds(0.25);
  EXPECT_NEAR(body->LocalPosition().y, 3, 1e-3);
  EXPECT_NEAR(body->LocalAngle(), 45, 1e-2);
  EXPECT_EQ(body->LocalScale(), Vec3(-2, 6, 1));
  EXPECT_NEAR(body->Get<SpriteRenderer>()->GetColor().r, 0.5, 1e-3);
  EXPECT_NEAR(body->Get<SpriteRenderer>()->GetColor().a, 0.5, 1e-3);
  EXPECT_TRUE(body->Find("dust")->ActiveSelf());

  body->SetLocalScale(Vec3(2, 6, 1));  // a flip by a script survives
  RunSeconds(0.5);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(body->LocalPosition(), Vec3(1, 5, 0));
  EXPECT_EQ(body->LocalScale().x, 2);
  EXPECT_EQ(SpriteOn(body), "two");

  // After the end y stood at 1 + 4 = 5. Rewinding takes it back to 1, and the frames that follow
  // show that the clip does not start again by itself.
  player->Rewind();
  RunFrames(5);
  EXPECT_EQ(body->LocalPosition(), Vec3(1, 1, 0));
}

TEST_F(AnimationTest, CrossFadeBlendsIntoALoopAndGivesBackWhatItLeavesAlone) {
  const Ref<ClipPlayer> player = SpawnPlayer();
  const Ref<Node> body = player->GetNode()->Find("body");
  player->Play("hop");
  RunSeconds(1);
  EXPECT_EQ(player->Length("sway"), 0.5f);
  player->CrossFade("sway", 0.4f);
  // The fade is half done: 0.2 of 0.4 s. In x, hop holds 1 and sway is at 1 + 5 * 0.2 / 0.5 = 3,
  // which blends to 2; in y, 5 and the rest's 1 blend to 3. Sway's second sprite has shown since
  // 0.1 s.
  RunSeconds(0.2);
  EXPECT_NEAR(body->LocalPosition().x, 2, 1e-3);
  EXPECT_NEAR(body->LocalPosition().y, 3, 1e-3);
  EXPECT_EQ(SpriteOn(body), "two");

  // An unknown clip logs one error and leaves the playing one alone. Sway has then run 1.05 s,
  // which is 0.05 s into its third round: x is 1 + 0.5, and the first sprite is back.
  player->Play("missing");
  EXPECT_EQ(TakeErrors().size(), 1u);
  RunSeconds(0.85);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(body->LocalPosition().x, 1.5, 1e-3);
  EXPECT_EQ(body->LocalPosition().y, 1);
  EXPECT_EQ(SpriteOn(body), "one");
  EXPECT_EQ(body->Get<SpriteRenderer>()->GetColor(), Color::White());
  EXPECT_FALSE(body->Find("dust")->ActiveSelf());
}

TEST_F(AnimationTest, UiClipPlaysByItselfDuringAPauseAndAgainWhenShownAgain) {
  // With time stopped, only a clip on the unscaled clock can move.
  Time::SetScale(0);
  const Ref<Node> screen = Spawn(R"({
    "LayoutRect": {"size": [100, 100]},
    "ClipPlayer": {"autoPlay": true, "clock": "Unscaled", "clips": {"in": {"tracks": {
      "card": {"x": [[0, -200], [1, 0]], "alpha": [[0, 0], [1, 1]], "fill": [[0, 1], [1, 0]], "sprites": ["two"]}}}}},
    "children": {"card": {"LayoutRect": {"size": [10, 10], "anchor": "TopRight"}, "CanvasGroup": {}, "Image": {}}}})");
  const Ref<Node> card = screen->Find("card");
  // The second round shows that activating the object again plays the clip from its start, not
  // from where it was hidden.
  for (int showing = 0; showing < 2; ++showing) {
    screen->SetActive(true);
    RunSeconds(0.5);
    EXPECT_NEAR(card->Get<LayoutRect>()->AnchoredPosition().x, -100, 1e-2);
    EXPECT_NEAR(card->Get<CanvasGroup>()->Alpha(), 0.5, 1e-3);
    // With a CanvasGroup on the object, the alpha track drives the group, and the image's own
    // colour stays opaque.
    EXPECT_EQ(card->Get<Image>()->GetColor().a, 1);
    EXPECT_NEAR(card->Get<Image>()->FillAmount(), 0.5, 1e-3);
    EXPECT_EQ(card->Get<Image>()->GetSprite()->Name(), "two");
    screen->SetActive(false);
  }
}

TEST_F(AnimationTest, FlagsAndTriggersSteerTheMachine) {
  const Ref<Animator> boss = SpawnBoss();
  const Ref<Node> body = boss->GetNode()->Find("body");
  const auto stateAfter = [&](int frames) { return RunFrames(frames), boss->CurrentState(); };

  boss->SetFlag("walk", true);
  // Setting a flag changes nothing by itself; the machine reads it in the next frame.
  EXPECT_EQ(boss->CurrentState(), "Idle");
  EXPECT_EQ(stateAfter(1), "Walk");

  boss->SetTrigger("Throw");
  EXPECT_EQ(stateAfter(20), "Throw");
  boss->SetTrigger("Throw");  // restarts it
  EXPECT_EQ(stateAfter(30), "Throw");
  EXPECT_EQ(SpriteOn(body), "one");
  // Throw ends into Idle, and the flag "walk", still set, leads on to Walk. Walk has no sprite
  // track, so the rest sprite returns.
  EXPECT_EQ(stateAfter(2), "Walk");
  EXPECT_EQ(SpriteOn(body), "rest");
  boss->SetFlag("walk", false);
  EXPECT_EQ(stateAfter(1), "Idle");

  boss->SetTrigger("Throw");
  // Both calls come before a frame, so the machine never sees the trigger.
  boss->ClearTrigger("Throw");
  EXPECT_EQ(stateAfter(1), "Idle");

  // Of two set in one frame, the later one stays, whatever their names.
  for (const auto& [earlier, later] : {std::pair("Idle", "Throw"), std::pair("Throw", "Idle")}) {
    boss->SetTrigger(earlier);
    boss->SetTrigger(later);
    EXPECT_EQ(stateAfter(3), later);
  }
  // One second covers the whole of Throw and its return to Idle, so entering, playing and leaving
  // a state must all do without the heap.
  EXPECT_EQ(CountAllocations([&] { boss->SetTrigger("Throw"), RunSeconds(1); }), 0u);
}

TEST_F(AnimationTest, DeathWinsPlaysThroughAPauseAndTriggersWaitForTheirTurn) {
  const Ref<Animator> boss = SpawnBoss();
  const Ref<SpriteRenderer> look = boss->GetNode()->GetInChildren<SpriteRenderer>();
  Time::SetScale(0);
  boss->SetClock(Clock::Unscaled);
  // Both are set before the first frame, so the order of the calls would favour neither; the
  // flag's transition wins, and the trigger stays pending.
  boss->SetTrigger("Throw");
  boss->SetFlag("IsDead", true);
  RunSeconds(1);
  EXPECT_EQ(boss->CurrentState(), "Die");
  EXPECT_EQ(look->GetColor().a, 0);

  // The flag has to go first, or it would call for Die again. The revival restores the alpha that
  // Die had taken to 0, and one frame later the Throw set before the death takes effect.
  boss->SetFlag("IsDead", false);
  boss->SetTrigger("revive");
  RunFrames();
  EXPECT_EQ(look->GetColor().a, 1);
  RunFrames();
  EXPECT_EQ(boss->CurrentState(), "Throw");
}

TEST_F(AnimationTest, DisabledItHoldsAndDeactivatedItStartsOver) {
  const Ref<Animator> boss = SpawnBoss();
  const Ref<Node> body = boss->GetNode()->Find("body");
  boss->SetFlag("walk", true);
  RunSeconds(0.25);
  boss->SetEnabled(false);
  RunSeconds(0.25);
  boss->SetEnabled(true);
  RunSeconds(0.25);
  // Walk moves 1 unit a second. Only the two enabled quarters count, giving 0.5; had time run on
  // while disabled, it would be 0.75.
  EXPECT_NEAR(body->LocalPosition().x, 0.5, 1e-3);

  boss->Play("Die");
  RunSeconds(1);
  // Deactivating drops Die and its faded alpha, and the machine begins at its start state. The
  // flag "walk" survives, so Walk starts from 0 and reaches 0.25.
  boss->SetActive(false);
  boss->SetActive(true);
  RunSeconds(0.25);
  EXPECT_EQ(body->Get<SpriteRenderer>()->GetColor().a, 1);
  EXPECT_NEAR(body->LocalPosition().x, 0.25, 1e-3);
}

TEST_F(AnimationTest, AssetCheckFindsWhatWouldSilentlyNotMove) {
  WriteAsset("faulty.json", R"({
    "ClipPlayer": {"clip": "other", "clips": {"in": {"tracks": {"gone": {"x": 1}, "bare": {"sprites": ["one", "two"]}}}}},
    "Animator": {"machine": {"start": "A", "states": {"A": {"next": "B"}}, "transitions": [{"to": "A"}]}},
    "children": {"bare": {}}})");
  std::vector<std::string> faults;
  for (const Problem& problem : Assets::CheckAll()) {
    if (!problem.warning) faults.push_back(problem.text);
  }
  // One text for each planted fault: the clip "other" is not defined, "gone" is no child, "bare"
  // has no renderer, its two sprites have no duration, state B is missing, and the transition to A
  // has no condition. The order of the reports does not matter.
  EXPECT_THAT(faults,
              testing::UnorderedElementsAre("must name one of the clips", "no such object",
                                            "nothing there shows a sprite", "there is no state \"B\"",
                                            "a clip of several sprites needs a length", "needs a trigger or a flag"));
}

}  // namespace
