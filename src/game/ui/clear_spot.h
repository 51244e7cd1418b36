#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"

class LayoutRect;

namespace Quorvel {
class UiShowHide;
}

namespace Varrow {

// Keeps a part that comes in over every screen (the bag, the storage notice) where it hides none of what a player can
// tap or read, nor the rewards a screen shows, nor a box marked `UiKeepClear` (in battle, the courier and the arena
// around it): its `mover`, an object that holds it, goes up or down from its place to the nearest place that is clear,
// or else to the one that hides the fewest. Its place is where it is authored, or a row that the screen made for it
// (`SetHome`); it goes back there when that is clear again.
class ClearSpot {
 public:
  ClearSpot() = default;
  ClearSpot(Ref<LayoutRect> mover, Ref<Quorvel::UiShowHide> part);

  // Looks again, at most a few times a second; at once with `now`.
  void Update(bool now = false);
  // The top edge, in screen pixels, of a row that the screen below has made for the part: its place from there on,
  // rather than the authored one. None goes back to that.
  void SetHome(std::optional<float> top) {
    if (top != homeTop) homeTop = top, checkedAt = -1;
  }

 private:
  Ref<LayoutRect> mover;
  Ref<Quorvel::UiShowHide> part;
  float authoredY = 0;  // the mover's anchored position, in its parent's units
  float shift = 0;      // screen pixels up from there
  std::optional<float> homeTop;
  double checkedAt = -1;
  std::vector<const void*> openStates;  // the screen and popups open at the last look, top first
  double changedAt = -1;                // real seconds at which they last changed
};

}  // namespace Varrow
