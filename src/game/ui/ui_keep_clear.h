#pragma once

#include "engine/scene/component.h"

namespace Varrow {

// Marks a box of a screen that the parts coming in over every screen (the save notice, the bag) keep clear of as they
// keep clear of words, though nothing is drawn there: in battle, the courier and the arena around it.
class UiKeepClear final : public Component {
 public:
  void Describe(Fields&) override {}
};

}  // namespace Varrow
