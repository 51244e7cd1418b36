#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/meta/gold_piggy/gold_piggy_view.h"

class LayoutRect;

namespace Quorvel {
class UiShowHide;
}
namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class RangeProgressBar;

// The panel on a result popup that shows the battle's share going into the gold piggy. It runs on unscaled time.
class EndGameGoldPiggyView final : public Component, public GoldPiggy::IGoldPiggyView {
 public:
  void Describe(Fields& fields) override;

  Tween Show() override;
  Tween Hide() override;  // a full piggy first hops to `buttonDestination`
  Tween IncreaseProgress(float percent) override;
  void SetPiggyData(int minGem, int maxGem, float progressPercent, GoldPiggy::GoldPiggySize size) override;
  void SetPurchaseData(const std::string& sku, const std::string& price, bool active, int availableTime) override;
  void OpenGoldPiggy(int /*gemAmount*/) override {}

 private:
  void ShowRemainTime(float seconds);

  Ref<Quorvel::UiShowHide> showHide;
  Ref<RangeProgressBar> rangeProgressBar;
  Ref<Quorvel::Localization::LocalText> availableTimeText;
  Ref<LayoutRect> goldPiggyButton;
  Ref<LayoutRect> buttonDestination;  // a sibling with the same anchors
  float fillingGemDuration = 2;
  Curve fillingCurve = Curve::EaseInOut(0, 0, 1, 1);
  float movingPigDuration = 2;
  Curve movingCurve = Curve::EaseInOut(0, 0, 1, 1);

  Tween countdown;
};

}  // namespace Varrow
