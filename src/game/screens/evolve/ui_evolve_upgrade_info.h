#pragma once

#include <functional>

#include "engine/scene/component.h"

class Button;
class LayoutRect;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiEvolveButton;
class UiUpgradeButton;

// The panel that opens beside a tapped upgrade or evolution, with its texts, its price and, when it can be bought now,
// a claim button.
class UiEvolveUpgradeInfo final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(Ref<UiUpgradeButton> button, std::function<void(Ref<UiUpgradeButton>)> onClaim);
  void Show(Ref<UiEvolveButton> button, std::function<void(Ref<UiEvolveButton>)> onClaim);
  float Hide();  // the seconds until it is gone, less the overlap with the next show

  Ref<::Button> Button() const { return claimButton; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void Follow(Ref<Node> node);

  Ref<Quorvel::Localization::LocalText> titleText;
  Ref<Quorvel::Localization::LocalText> upgradeText;
  Ref<Quorvel::Localization::LocalText> description;
  Ref<::Button> claimButton;
  Ref<Quorvel::Localization::LocalText> priceLabel;
  Ref<Node> coinIcon;
  Ref<Node> evolutionIcon;
  Ref<LayoutRect> bubble;  // what it shows, below a button in the upper half of the screen and above one lower down
  float bubbleDistance = 0;

  Ref<Node> target;
  std::function<void(Ref<UiUpgradeButton>)> onClaimUpgrade;
  std::function<void(Ref<UiEvolveButton>)> onClaimEvolve;
  Ref<UiUpgradeButton> upgrdeButton;
  Ref<UiEvolveButton> evolveButton;
};

}  // namespace Varrow
