#pragma once

#include "engine/core/color.h"

// How a picture's pixels reach the screen. Changing it from one quad to the next costs no draw call.
struct Paint {
  Color color = Color::White();    // multiplies
  Color ambient = Color::Clear();  // its red, green and blue are added wherever the picture is opaque
  bool additive = false;           // lightens what lies behind instead of covering it
};
