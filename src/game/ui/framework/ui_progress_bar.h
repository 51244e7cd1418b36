#pragma once

#include "game/framework/states/base.h"

namespace Quorvel {

// A bar whose width follows a value from 0 to 1.
class UIProgressBar final : public Base {
 public:
  void Describe(Fields& fields) override;

  float Value() const { return value; }
  void SetValue(float newValue);  // clamped; not a number counts as 0

 private:
  void OnCreate() override;

  Ref<LayoutRect> anchor;  // gives the full width
  Ref<LayoutRect> bar;
  Vec2 barBound{5, 5};  // the least width that shows, and the width kept free at the end
  float value = 0.5f;
};

}  // namespace Quorvel
