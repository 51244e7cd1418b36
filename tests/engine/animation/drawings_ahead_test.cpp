#include "engine/animation/drawings_ahead.h"

#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "support/drawing_test.h"

namespace {

struct Drawn {
  const char* name;
  const char* json;
};

class DrawingsAheadTest : public DrawingTest, public testing::WithParamInterface<std::tuple<Drawn, bool>> {};

// Each kind of renderer that draws a drawing in the world draws it, once made ahead at the camera's pixels to a unit,
// from the raster made: the frames that bring it into view make none of their own. Unprepared, they make it.
TEST_P(DrawingsAheadTest, WhatARendererDrawsIsMadeAhead) {
  const auto& [drawn, prepared] = GetParam();
  const Ref<Node> node = Spawn(drawn.json);
  if (prepared) DrawingsAhead::Prepare(*node, {camera->CurrentView().pixelsPerUnit});
  EXPECT_EQ(Sprite::RasterisingAhead(), prepared);
  TakeRastersMadeAhead();
  const int before = Sprite::Rasters().madeWhenDrawn;
  for (int frame = 0; frame < 20; ++frame) {
    node->SetPosition(Vec2(-3 + frame * 0.3f, 0));  // which draws a trail behind it
    RunFrames();
    Graphics::DrawFrameDry();
  }
  const int made = Sprite::Rasters().madeWhenDrawn - before;
  if (prepared) {
    EXPECT_EQ(made, 0) << drawn.name;
  } else {
    EXPECT_GT(made, 0) << drawn.name;
  }
}

const Drawn kDrawn[] = {
    {"sprite", R"({"SpriteRenderer": {"sprite": "flag", "height": 2}})"},
    {"trail", R"({"TrailRenderer": {"sprite": "flag", "width": 2, "time": 1}})"},
    {"line", R"({"LineRenderer": {"sprite": "flag", "width": 2, "positions": [[-2, 0, 0], [2, 1, 0]]}})"},
    {"particles", R"({"ParticleEffect": {"sprite": "disc", "burst": 4, "lifetime": 9, "size": 2}})"},
};

INSTANTIATE_TEST_SUITE_P(Renderers, DrawingsAheadTest, testing::Combine(testing::ValuesIn(kDrawn), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_prepared" : "_unprepared");
                         });

}  // namespace
