#pragma once

#include <optional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class Image;
class LayoutRect;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// A bar from one amount to another, with a marker that rides on its fill and names the amount reached.
class RangeProgressBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  // A percent runs from 0 to 1. A full bar shows `complete` in place of its amount, unless that is empty.
  void SetProgress(int minAmount, int maxAmount, float percent, std::string complete);
  float Percent() const;
  void SetPercent(float percent);
  Tween Increase(float percent, float seconds);  // on scaled time, unless the caller changes that

  // The amount that a fill stands for, or the complete text once full.
  void SetCurrentAmountText(float fill);
  void SetCurrentAmountPosition(float percent);  // the marker, over the bar at that share of its width

 private:
  void OnCreate() override;
  void ShowFill(float percent);
  void KeepAmountTextOverBar(float percent);

  Ref<Quorvel::Localization::LocalText> minAmountText;
  Ref<Quorvel::Localization::LocalText> maxAmountText;
  Ref<LayoutRect> currentAmountTransform;  // its parent is as wide as the bar
  Ref<Quorvel::Localization::LocalText> currentAmountText;
  Ref<Image> progressBar;

  int min = 0;
  int max = 0;
  float targetPercent = 0;  // may lie beyond 1
  std::string completeText;
  Tween filling;
  std::optional<float> amountTextX;  // the caption's own offset from the marker
};

}  // namespace Varrow
