/*
 * Checks how scene nodes become pixels: placement, cameras, sorting, materials, batching, draw
 * handlers and the skipping of what is out of view. Tests spawn nodes from JSON, draw, and look at
 * world or screen positions, or at the counters of the last frame. The camera shows 15 by 20 units
 * on 150 by 200 pixels, so x beyond 7.5 either way from its centre is out of sight. The flag is
 * red at the top left, green at the top right and blue at the bottom left, which tells flips and
 * turns apart.
 */
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_bar.h"
#include "support/drawing_test.h"

namespace {

using WorldTest = DrawingTest;

TEST_F(WorldTest, PlacesASpriteByPivotSizeFlipAndRotation) {
  const struct {
    const char* json;
    Vec2 red;
    Vec2 green;
  } cases[] = {
      {R"({"scale": 4, "SpriteRenderer": {"sprite": "flag"}})", {-1, 1}, {1, 1}},
      {R"({"SpriteRenderer": {"sprite": "flag", "height": 4, "flipX": true}})", {1, 1}, {-1, 1}},
      {R"({"SpriteRenderer": {"sprite": "flag", "size": [6, 4], "pivot": 0, "flipY": true}})", {1, -3}, {5, -3}},
      {R"({"rotation": 90, "SpriteRenderer": {"sprite": "flag", "height": 4}})", {-1, -1}, {-1, 1}},
      {R"({"SpriteRenderer": {"sprite": "flag", "height": 4, "size": [12, 4], "mode": "Tiled"}})", {3, 1}, {-3, 1}},
  };
  for (const auto& [json, red, green] : cases) {
    const Ref<Node> node = Spawn(json);
    Draw();
    EXPECT_THAT(InWorld(red.x, red.y), Shows("#f00")) << json;
    EXPECT_THAT(InWorld(green.x, green.y), Shows("#0f0")) << json;
    // Removed at once, or it would still be drawn beneath or over the next case.
    node->DestroyImmediately();
  }
}

TEST_F(WorldTest, CameraConversionsAgreeWithEachOtherAndThePixels) {
  camera->SetPosition(Vec3(100, 50, -20));
  EXPECT_LT(glm::distance(camera->WorldToViewport({107.5f, 40, 0}), Vec3(1, 0, 20)), 1e-4f);
  EXPECT_EQ(camera->WorldBounds(), (Rect{{92.5f, 40}, {107.5f, 60}}));

  camera->GetNode()->SetAngle(90);
  // The point is 50 pixels right of the screen's centre, which is 5 units. With the camera turned
  // by 90 degrees, right on the screen is up in the world, so it lands on (100, 55).
  EXPECT_LT(glm::distance(camera->ScreenToWorld({125, 100, 20}), Vec3(100, 55, 0)), 1e-3f);
  Spawn(R"({"position": [100, 55], "SpriteRenderer": {"sprite": "white"}})");
  Draw();
  EXPECT_THAT(OnScreen({125, 100}), Shows("#fff"));
}

TEST_F(WorldTest, SortsByOrderThenHeightWithGroupsAsOne) {
  const Ref<Node> scene = Spawn(R"({"children": {
    "low": {"SpriteRenderer": {"sprite": "white", "height": 6, "color": "#f00"}},
    "high": {"position": [0, 1], "SpriteRenderer": {"sprite": "white", "height": 6, "color": "#0f0"}},
    "group": {"position": [0, 2], "SortGroup": {}, "children": {
      "hat": {"SpriteRenderer": {"sprite": "white", "height": 6, "color": "#00f", "order": 9}},
      "foot": {"position": [0, -3], "SpriteRenderer": {"sprite": "white", "height": 6}}}}}})");
  const auto middle = [&] { return Draw(), InWorld(0, 0); };
  // At equal order the lowest node is in front: "low" at y = 0. The hat's order of 9 counts only
  // inside its group, and the foot, though at y = -1, is sorted by the group's y of 2.
  EXPECT_THAT(middle(), Shows("#f00"));
  scene->Find("low")->Get<Renderer>()->SetSortOrder(-1);
  EXPECT_THAT(middle(), Shows("#0f0"));
  // At 0.5 the whole group comes in front of "high" at 1, and within it the hat covers the foot.
  scene->Find("group")->SetPosition(Vec2(0, 0.5f));
  EXPECT_THAT(middle(), Shows("#00f"));
  scene->Find("group/hat")->SetActive(false);
  EXPECT_THAT(middle(), Shows("#fff"));
}

TEST_F(WorldTest, MaterialColoursMultiplyAndAddForOneRendererUntilReset) {
  WriteAsset("dim.json", R"({"@type": "Material", "_Color": "#404040"})");
  const auto json = R"({"SpriteRenderer": {"sprite": "disc", "height": 4, "material": "dim"}})";
  const Ref<Renderer> hit = Spawn(json)->Get<Renderer>();
  Spawn(json)->SetPosition(Vec2(0, 5));
  hit->SetMaterialColor("_Ambient", {0.5f, 0, 1, 0});
  Draw();
  // The ambient colour is added to the material's: 40 + 80 = c0 in red, 40 in green, and blue
  // stops at ff. It must not fill the disc's transparent corners or reach the other renderer that
  // uses the same material.
  EXPECT_THAT(InWorld(0, 0), Shows("#c040ff"));
  EXPECT_THAT(InWorld(1.8f, 1.8f), Shows("#000"));
  EXPECT_THAT(InWorld(0, 5), Shows("#404040"));

  hit->SetMaterialColor("_Color", {1, 0, 0, 0.5f});
  Draw();
  // The renderer's own _Color replaces the material's instead of multiplying it. Red is (1 + 0.5)
  // × 0.5 = 0.75 and blue 1 × 0.5, so the sum is limited only after alpha is applied.
  EXPECT_THAT(InWorld(0, 0), Shows("#c00080"));

  // Assigning even the same material drops both colours set on the renderer.
  hit->SetSharedMaterial(hit->SharedMaterial());
  Draw();
  EXPECT_THAT(InWorld(0, 0), Shows("#404040"));
}

TEST_F(WorldTest, AFlashingCrowdIsOneDrawCallAndWhatIsOutOfViewIsNotDrawn) {
  const Ref<Node> kinds[] = {Spawn(R"({"SpriteRenderer": {"sprite": "disc"}})"),
                             Spawn(R"({"SpriteRenderer": {"sprite": "flag", "additive": true}})")};
  const Ref<Node> far = Node::Create("far");
  far->SetPosition(Vec2(100, 0));
  for (int i = 0; i < 2000; ++i) {
    // The first 1500 clones go to the top level, within 7 units of the centre, and the other 500
    // below "far". With the two originals that makes 1502 renderers in view, and 2002 once "far"
    // moves in.
    const Ref<Node> enemy = Clone(kinds[i % 2], i < 1500 ? nullptr : far);
    enemy->SetLocalPosition(Random::InsideUnitCircle() * 7.0f);
    enemy->SetLocalScale(Random::Range(0.5f, 2.0f));
    if (i % 3 == 0) enemy->Get<Renderer>()->SetMaterialColor("_Ambient", Color::White() * Random::Value());
  }
  Graphics::DrawFrameDry();
  EXPECT_EQ(Graphics::LastFrame().renderers, 1502);

  far->SetPosition(Vec2(0, 0));
  Graphics::DrawFrameDry();
  EXPECT_EQ(Graphics::LastFrame().renderers, 2002);
  // Sprite, additive blending, scale and ambient colour differ among these, and none of them may
  // split the batch.
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
}

TEST_F(WorldTest, OnlyVisibleRenderersHearOfDrawingAndMayChangeTheScene) {
  const auto json = R"({"SpriteRenderer": {"sprite": "white"}})";
  const Ref<Node> seen = Spawn(json);
  const Ref<Node> victim = Spawn(json);
  const Ref<Node> unseen = Spawn(json);
  unseen->SetPosition(Vec2(50, 0));
  unseen->Get<Renderer>()->OnWillDraw.Subscribe([] { ADD_FAILURE(); });
  seen->Get<Renderer>()->OnWillDraw.Subscribe([&] {
    // The victim is itself in view, so it vanishes while the frame's renderers are being told of
    // the drawing. The new colour must show in the same frame.
    victim->DestroyImmediately();
    seen->Get<Renderer>()->SetColor({1, 0, 0});
  });
  Draw();
  EXPECT_THAT(InWorld(0, 0), Shows("#f00"));
}

TEST_F(WorldTest, WhatAHandlerMovesIntoViewIsDrawnAndAColourAloneChangesNothingElse) {
  const Ref<Node> seen = Spawn(R"({"SpriteRenderer": {"sprite": "white", "order": 1}})");
  seen->SetLocalScale(0.5f);
  const Ref<Node> mover = Spawn(R"({"SpriteRenderer": {"sprite": "white", "color": "#00f"}})");
  mover->SetPosition(Vec2(50, 0));
  int heard = 0;
  seen->Get<Renderer>()->OnWillDraw.Subscribe([&] {
    seen->Get<Renderer>()->SetColor({1, 0, 0});
    // The first draw changes only a colour, and the second also brings the mover into view. Scaled
    // to half, "seen" leaves x = 0.4 uncovered, so that point shows the mover alone, already in
    // the frame whose handler moved it.
    if (++heard == 2) mover->SetPosition(Vec2(0, 0));
  });
  Draw();
  EXPECT_THAT(InWorld(0, 0), Shows("#f00"));
  EXPECT_THAT(InWorld(0.4f, 0), Shows("#000"));
  Draw();
  EXPECT_THAT(InWorld(0, 0), Shows("#f00"));
  EXPECT_THAT(InWorld(0.4f, 0), Shows("#00f"));
}

TEST_F(WorldTest, AnEmbeddedCameraDrawsItsLayersInsideItsRectangle) {
  const Ref<Camera> portrait = Spawn(R"({"Camera": {"size": 1, "embedded": true}})")->Get<Camera>();
  Spawn(R"({"SpriteRenderer": {"sprite": "flag", "height": 8}})")->SetLayer(3);
  // Only the portrait camera draws layer 3 and only the main one layer 0. The flag overfills the
  // portrait's view, so black at x = 71 shows the clipping, and black at the world's centre that
  // the main camera left the flag out.
  portrait->layers = {1 << 3};
  camera->layers = {1};
  Graphics::OnPass(DrawPass::Interface).Subscribe([&](Painter& painter) {
    portrait->Draw(painter, {{10, 10}, {70, 50}});
  });
  Draw();
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_THAT(OnScreen({11, 48}), Shows("#f00"));
  EXPECT_THAT(OnScreen({68, 48}), Shows("#0f0"));
  EXPECT_THAT(OnScreen({71, 48}), Shows("#000"));
  EXPECT_THAT(InWorld(0, 0), Shows("#000"));
}

TEST_F(WorldTest, DrawsBarsLinesAndMeshes) {
  Spawn(R"({"position": [0, 8], "WorldBar": {"size": [10, 2], "color": "#0f0", "background": "#00f"}})")
      ->Get<WorldBar>()
      ->SetValue(0.25f);
  Spawn(R"({"LineRenderer": {"positions": [[-5, 0], [5, 0], [5, 5]], "width": 1,
            "gradient": [[0, "#f00"], [0.5, "#fff"]]}})");
  Spawn(R"({"position": [0, -8], "MeshRenderer": {"material": {"@type": "Material", "texture": "flag"}, "mesh": {
    "@type": "Mesh", "vertices": [[0, 0], [0, 4], [4, 4]], "uvs": [[0, 0], [0, 1], [1, 1]], "triangles": [0, 1, 2]}}})");
  Draw();
  EXPECT_THAT(InWorld(-3, 8), Shows("#0f0"));
  // A quarter of 10 units from x = -5 ends at -2.5, between these two points. The corner checked
  // next is black because the bar's ends are rounded.
  EXPECT_THAT(InWorld(-2, 8), Shows("#00f"));
  EXPECT_THAT(InWorld(-4.95f, 8.9f), Shows("#000"));
  EXPECT_THAT(InWorld(-4.95f, 0.3f), Shows("#f00"));
  // The point lies outside both segments, so only a filled joint can cover it. The corner is 10 of
  // 15 units along the line, past the gradient's middle, hence white.
  EXPECT_THAT(InWorld(5.3f, -0.3f), Shows("#fff"));
  EXPECT_THAT(InWorld(0, 0.7f), Shows("#000"));
  // In the mesh this is (3, 3.5), with texture coordinates 0.75 and 0.875, in the flag's green
  // quarter. The last point falls below the triangle's slanted edge.
  EXPECT_THAT(InWorld(3, -4.5f), Shows("#0f0"));
  EXPECT_THAT(InWorld(3, -7), Shows("#000"));
}

TEST_F(WorldTest, QueuedMeshesAndDebugLinesLastTheirTime) {
  const auto mesh = MakeShared<Mesh>();
  mesh->vertices = {{-2, -2, 0}, {0, 2, 0}, {2, -2, 0}};
  mesh->triangles = {0, 1, 2};
  // A queued mesh lasts for one frame and has to be queued again to stay, while the debug line is
  // given one second.
  Graphics::DrawMesh(mesh, Mat4(1), MakeShared<Material>());
  Graphics::ShowDebugLines(true);
  Graphics::DebugLine({-5, 5}, {5, 5}, {1, 0, 0}, 1);
  Draw();
  EXPECT_THAT(InWorld(0, 0), Shows("#fff"));
  RunFrames();
  Draw();
  EXPECT_THAT(InWorld(0, 0), Shows("#000"));
  EXPECT_THAT(InWorld(0, 5), Shows("#f00"));
  RunSeconds(1.1);
  Draw();
  EXPECT_THAT(InWorld(0, 5), Shows("#000"));
}

// A part whose clip only places it keeps its pose while it lies well out of the drawn frame's view, and takes up the
// clip again as it comes near; a clip that does more plays on, and in frames that nobody draws all of them play.
// Out of sight, what a body carries is measured from the body alone while nothing below it changes.
TEST_F(WorldTest, WhatABodyCarriesIsDrawnWhereverItWentOutOfSight) {
  // Each case starts with a draw while the carrier is out of sight, so that a measurement kept
  // from then would be outdated by the change that follows.
  const auto carry = [&] {
    const Ref<Node> carrier = Spawn(R"({"Body": {}, "children": {"part": {"SpriteRenderer": {"sprite": "white"}}}})");
    carrier->SetPosition(Vec2(40, 0));
    Draw();
    EXPECT_THAT(InWorld(0, 0), Shows("#000"));
    return carrier;
  };
  const auto shown = [&](Vec2 at) {
    Draw();
    EXPECT_THAT(InWorld(at.x, at.y), Shows("#fff"));
    // Black one unit to the right shows that the sprite is there at its own size, not smeared or
    // drawn twice side by side.
    EXPECT_THAT(InWorld(at.x + 1, at.y), Shows("#000"));
  };

  const Ref<Node> moved = carry();  // away and back
  moved->SetPosition(Vec2(60, 5));
  Draw();
  moved->SetPosition(Vec2(-3, 2));
  shown({-3, 2});

  const Ref<Node> reached = carry();  // its part moves into view while it stays
  reached->Find("part")->SetLocalPosition(Vec3(-38, -4, 0));
  shown({2, -4});

  const Ref<Node> turned = carry();  // turning it brings the part round into view
  turned->Find("part")->SetLocalPosition(Vec3(40, 3, 0));
  Draw();
  // The part is 40 to the right and 3 up from a carrier at x = 40. Half a turn makes that 40 to
  // the left and 3 down, which is (0, -3).
  turned->SetAngle(180);
  shown({0, -3});

  // Sprites of earlier cases stay in the scene, so each case ends at a spot of its own. This one
  // must come last, because carry expects the centre to be black.
  const Ref<Node> left = carry();  // the part goes to another parent
  left->Find("part")->SetParent(Spawn("{}"), Keep::Local);
  shown({0, 0});
}

TEST_F(WorldTest, WhatLiesOutOfSightIsNotPosedUntilItComesNear) {
  const auto spawn = [&](const char* track, Vec2 position) {
    // The doubled braces are fmt's escapes for single ones; the lone pair takes the track.
    const Ref<Node> node = Spawn(fmt::format(R"({{"ClipPlayer": {{"clips": {{"go": {{"loop": true, "tracks": {{
                                                 "body": {}}}}}}}}}, "children": {{"body": {{
                                                 "SpriteRenderer": {{"sprite": "white"}}}}}}}})",
                                             track));
    node->SetPosition(position);
    node->Get<ClipPlayer>()->Play("go");
    return node->Find("body");
  };
  const char* sway = R"({"x": {"keys": [[0, 0], [1, 1]], "tangents": "Linear"}})";
  const Ref<Node> near = spawn(sway, {9, 0});  // out of the view, inside its margin
  const Ref<Node> far = spawn(sway, {40, 0});
  // This clip changes alpha instead of only placing its part, so it has to play on out of sight.
  const Ref<Node> fading = spawn(R"({"alpha": [[0, 1], [1, 0]]})", {40, 0});
  const auto frames = [&](int count, bool drawn) {
    for (int i = 0; i < count; ++i) {
      RunFrames(1);
      if (drawn) Graphics::DrawFrameDry();
    }
  };

  // The first drawn frames settle which parts are out of view, and only then are the resting
  // values taken.
  frames(2, true);
  const float farRest = far->LocalPosition().x;
  const float farAlpha = fading->Get<Renderer>()->GetColor().a;
  frames(30, true);
  EXPECT_GT(near->LocalPosition().x, 0.4f);
  EXPECT_EQ(far->LocalPosition().x, farRest);
  EXPECT_LT(fading->Get<Renderer>()->GetColor().a, farAlpha - 0.4f);

  far->Parent()->SetPosition(Vec2(0, 0));
  frames(2, true);
  // Both clips started together, so equal positions mean that the far one took up the clip's
  // present time instead of going on from where it was held.
  EXPECT_NEAR(far->LocalPosition().x, near->LocalPosition().x, 1e-4f);

  far->Parent()->SetPosition(Vec2(40, 0));
  frames(3, true);
  const float held = far->LocalPosition().x;
  // Nothing is drawn in these frames, so the far part must move again although it is still out of
  // view.
  frames(6, false);
  EXPECT_NE(far->LocalPosition().x, held);
}

}  // namespace
