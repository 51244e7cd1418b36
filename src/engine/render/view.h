#pragma once

#include "engine/render/affine.h"

// What one camera sees in one frame.
struct View {
  // Takes the local points of an object with that world matrix to the screen.
  Affine Place(const Mat4& world) const { return toScreen * Affine::Of(world); }

  Affine toScreen;  // from the world
  Rect world;       // bounds all that is visible
  float pixelsPerUnit = 1;
};
