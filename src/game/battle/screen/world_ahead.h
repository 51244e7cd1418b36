#pragma once

#include <functional>
#include <vector>

#include "engine/assets/template.h"

namespace Varrow {

// What a battle's world will draw, rasterised ahead as the battle starts at the sizes its camera shows it
// (DrawingsAhead): the player's character and all it carries, the shots and effects of the
// weapons it has, the enemies of the waves still to come, the gems they drop and the pickups. Read from the battle as
// it stands when made.
class WorldAhead {
 public:
  WorldAhead();

  // One template at a time, read if need be (then it is ready when the battle first makes one). False once all are.
  bool PrepareNext();

 private:
  float pixelsPerUnit = 0;
  std::vector<std::function<Template<>()>> toRead;
  size_t next = 0;
  bool playerDone = false;
};

}  // namespace Varrow
