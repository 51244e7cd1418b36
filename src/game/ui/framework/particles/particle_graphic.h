#pragma once

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/core/shared.h"

namespace Quorvel::Widgets {

// Draws short-lived copies of one sprite inside the UI, so that they sort and clip with it.
class ParticleGraphic : public QuadGraphic {
 public:
  void Describe(Fields& fields) override;

 protected:
  Piece MakePiece(Vec2 center, float size, float degrees, Color color) const;

  // Ages every particle by the unscaled frame. `died` runs after each removal, and may add to the list, clear it or
  // destroy the graphic.
  template <class Particle, class Died>
  void Age(std::vector<Particle>& list, const Died& died) {
    if (list.empty()) return;
    MarkDirty();
    const Ref<Component> alive = this;
    for (size_t i = 0; alive && i < list.size();) {
      list[i].age += Time::UnscaledDelta() / list[i].lifetime;
      if (list[i].age <= 1) {
        ++i;
      } else {
        list.erase(list.begin() + i);
        died();
      }
    }
  }

 private:
  Shared<Sprite> sprite;  // none for plain squares
  Vec2 spriteSize{0};     // half a particle's; 0 takes that from the rectangle
};

}  // namespace Quorvel::Widgets
