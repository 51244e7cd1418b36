#pragma once

namespace Varrow {

enum class EnvironmentType {
  Open = 0,     // endless ground that follows the player
  Close = 1,    // walled, around the origin
  Vertical = 2  // a corridor along x = 0
};

}  // namespace Varrow
