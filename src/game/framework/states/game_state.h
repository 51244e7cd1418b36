#pragma once

#include "game/framework/states/base.h"

namespace Quorvel {

// A screen or a popup. Its template is "States/<class name>", with this component on the root.
class GameState : public Base {
 public:
  // Templates can bind "Back", which a closing screen or popup ignores. A subclass calls this first.
  void Expose(Methods& methods) override;

  // When it has been attached, and again whenever a back step leaves it on top.
  virtual void PreOpen() {}
  // Starts the hide animation, and answers the seconds after which the object is destroyed.
  virtual float PreClose();
  // The answer to the back key.
  virtual void Back();
};

}  // namespace Quorvel
