#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <ostream>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"

inline void PrintTo(Pixel pixel, std::ostream* out) { *out << pixel.ToColor().ToHex(); }

// Within 3 of 255 in every channel of "#rrggbb".
MATCHER_P(Shows, hex, "") {
  const Color wanted = Color::Parse(hex).value();
  return std::abs(arg.r - ChannelByte(wanted.r)) <= 3 && std::abs(arg.g - ChannelByte(wanted.g)) <= 3 &&
         std::abs(arg.b - ChannelByte(wanted.b)) <= 3;
}

// Base of tests that look at pixels. The screen is 150 x 200 and black, and the camera gives ten pixels to a unit.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Display::SetWindowSize(150, 200);
    WriteSprite("white", R"(<rect width="64" height="64" fill="#fff"/>)");
    // Red at the top left, green at the top right, blue below.
    WriteSprite("flag", R"(<rect width="64" height="64" fill="#00f"/><rect width="32" height="32" fill="#f00"/>
                           <rect x="32" width="32" height="32" fill="#0f0"/>)");
    WriteSprite("disc", R"(<circle cx="32" cy="32" r="28" fill="#fff"/>)");
    camera = Node::Create("camera")->Add<Camera>();
    camera->SetSize(10);
  }

  // One unit square.
  void WriteSprite(const std::string& name, std::string_view shapes, std::string_view attributes = "") {
    WriteAsset(name + ".svg",
               fmt::format(R"(<svg width="64" height="64" viewBox="0 0 64 64" {}>{}</svg>)", attributes, shapes));
  }

  void Draw() { frame = Graphics::Capture(); }
  // Of the frame drawn last.
  Pixel OnScreen(Vec2 point) const {
    const Vec2 inWindow = Display::ToWindow(glm::floor(point) + 0.5f);
    return frame.At(static_cast<int>(inWindow.x), static_cast<int>(inWindow.y));
  }
  Pixel InWorld(float x, float y) const { return OnScreen(camera->WorldToScreen({x, y, 0})); }

  Ref<Camera> camera;
  Bitmap frame;
};
