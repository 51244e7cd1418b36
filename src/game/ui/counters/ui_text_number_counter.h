#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// Slides the number of the label on its object to a new value, on unscaled time. It is enabled only while it counts.
class UiTextNumberCounter final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetNumber(float value, float seconds);  // at once, for 0 seconds or less
  void SetNumber(float value) { SetNumber(value, duration); }
  void SetNumberImmediate(float value);

  float Duration() const { return duration; }
  void SetDuration(float seconds) { duration = seconds; }

 private:
  void OnUpdate() override;
  void ShowNumber();

  Ref<Quorvel::Localization::LocalText> textVisual;
  float duration = 1;
  Curve speedCurve = Curve::Linear(0, 1, 1, 1);  // over the share of the way covered
  float desiredNumber = 0;
  bool useKBM = false;
  bool useFormat = false;  // the number fills the "{0}" of the label's own text

  float initialNumber = 0;
  float diffNumber = 0;
  double currentNumber = 0;  // small steps must still move a large number
  float speedFactor = 1;
};

namespace TextExtensions {

// Gives the label a counter if it has none. A duration of 0 shows the value at once; a negative one keeps the last.
void SetSlidingNumber(Ref<Quorvel::Localization::LocalText> label, float value, float duration);

}  // namespace TextExtensions

}  // namespace Varrow
