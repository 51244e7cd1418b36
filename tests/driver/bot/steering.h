#pragma once

#include "engine/core/math.h"

namespace Bot {

// Where to push the joystick next; zero to stand. It weighs only what is on the screen. `last` is the previous answer.
Vec2 ChooseDirection(Vec2 last);

}  // namespace Bot
