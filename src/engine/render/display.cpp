/*
 * Works out which part of the window the game fills and converts points between the two. The
 * window's size and insets are the only state; the rest is computed from them on each call, so a
 * resize takes effect at once.
 */
#include "engine/render/display.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWidestAspect = 3.0f / 4;

struct State {
  Vec2 window{540, 960};
  Vec2 lowInsets;  // left and bottom
  Vec2 highInsets;
};

State& TheState() {
  static State state;
  return state;
}

// A window of 1000 x 960 has a screen 720 wide and a bar of 140. Rounding down keeps the offset on
// whole pixels.
float BarWidth() { return std::floor((TheState().window.x - Display::Size().x) / 2); }

}  // namespace

Vec2 Display::Size() {
  const Vec2 window = TheState().window;
  return {std::min(window.x, std::ceil(window.y * kWidestAspect)), window.y};
}

int Display::Width() { return static_cast<int>(Size().x); }
int Display::Height() { return static_cast<int>(Size().y); }
float Display::Aspect() { return Size().x / Size().y; }
Rect Display::Bounds() { return {{0, 0}, Size()}; }
Rect Display::SafeArea() { return {TheState().lowInsets, Size() - TheState().highInsets}; }

// At least one pixel, so that Aspect never divides by zero.
void Display::SetWindowSize(int width, int height) { TheState().window = {std::max(width, 1), std::max(height, 1)}; }
Vec2 Display::WindowSize() { return TheState().window; }

void Display::SetSafeInsets(float left, float top, float right, float bottom) {
  TheState().lowInsets = {left, bottom};
  TheState().highInsets = {right, top};
}

Vec2 Display::FromWindow(Vec2 windowPoint) { return {windowPoint.x - BarWidth(), Size().y - windowPoint.y}; }
Vec2 Display::ToWindow(Vec2 screenPoint) { return {screenPoint.x + BarWidth(), Size().y - screenPoint.y}; }
