#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/meta/gold_piggy/gold_piggy_view.h"

class Button;

namespace Quorvel {
class UiShowHide;
}
namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class EventIapPack;
class RangeProgressBar;

// The gold piggy popup's face: the piggy of its size, the gems it holds, the countdown of its sale, and its price.
class PopupGoldPiggyView final : public Component, public GoldPiggy::IGoldPiggyView {
 public:
  static std::string GetValueX(float percent);  // "2.0" for an empty piggy, "4.0" for a full one

  void Describe(Fields& fields) override;

  Tween Show() override;
  Tween Hide() override;
  void SetPiggyData(int minGem, int maxGem, float progress, GoldPiggy::GoldPiggySize size) override;
  Tween IncreaseProgress(float percent) override;
  void SetPurchaseData(const std::string& sku, const std::string& price, bool active, int availableTime) override;
  void OpenGoldPiggy(int gemAmount) override;

  void SetPiggyViewActive(int index);      // clamped to the last; below 0 hides them all
  void AnimateRemainTimer(float seconds);  // down to 0, evenly in real time; a new one replaces it

 private:
  void OnCreate() override;
  void ShowRemainTime();

  Ref<Quorvel::UiShowHide> showHide;
  Ref<Quorvel::Localization::LocalText> titleText;
  Ref<Quorvel::Localization::LocalText> valueText;
  Ref<Quorvel::Localization::LocalText> descriptionText;
  std::vector<Ref<Node>> piggies;  // small to large
  Ref<Node> brokenPiggy;
  Ref<RangeProgressBar> rangeProgressBar;
  Ref<EventIapPack> eventIapPack;
  Ref<Quorvel::Localization::LocalText> availableTimeText;
  float fillingGemDuration = 2;  // seconds
  Ref<Button> closeButton;

  float remainTime = 0;  // seconds of the sale
  float progressPercent = 0;
  Tween countdown;
};

}  // namespace Varrow
