/*
 * Fills and places the panel for one tapped upgrade or evolution. Each Show stores its button and
 * callback, clears the other kind's button, and starts following the target; a press on the claim
 * button is then routed by whichever button is set.
 */
#include "game/screens/evolve/ui_evolve_upgrade_info.h"

#include "engine/canvas/button.h"
#include "engine/canvas/layout_rect.h"
#include "engine/core/format.h"
#include "game/data/helpers/numbers.h"
#include "game/data/upgrades/player_upgrade_config.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/screens/evolve/evolve_cards.h"

namespace Varrow {
namespace {

// A hide of 0.6 seconds yields a wait of 0.15; one shorter than the overlap yields a negative
// number, so callers must test for above zero.
constexpr float kOverlap = 0.45f;  // seconds of the hide that the next show may cover

}  // namespace

void UiEvolveUpgradeInfo::Describe(Fields& fields) {
  fields("titleText", titleText).Required();
  fields("upgradeText", upgradeText).Required();
  fields("description", description).Required();
  fields("claimButton", claimButton).Required();
  fields("priceLabel", priceLabel).Required();
  fields("coinIcon", coinIcon).Required();
  fields("evolutionIcon", evolutionIcon).Required();
  fields("bubble", bubble);
}

void UiEvolveUpgradeInfo::OnCreate() {
  // Only the distance is kept from the authored position; OnLateUpdate picks the sign.
  if (bubble) bubbleDistance = std::abs(bubble->AnchoredPosition().y);
  claimButton->onClick.Subscribe(this, [this] {
    if (upgrdeButton) {
      if (onClaimUpgrade) onClaimUpgrade(upgrdeButton);
    } else if (evolveButton && onClaimEvolve) {
      onClaimEvolve(evolveButton);
    }
  });
  // No late updates are needed until Follow gives the panel a target.
  SetEnabled(false);
}

void UiEvolveUpgradeInfo::Follow(Ref<Node> node) {
  target = node;
  SetEnabled(true);
  // Places the panel at once, so it does not appear for a moment at the previous target.
  OnLateUpdate();
}

// It keeps to the middle of the screen across, so that it is whole beside an upgrade at either edge.
void UiEvolveUpgradeInfo::OnLateUpdate() {
  if (!target) return;
  const Ref<Node> parent = GetNode()->Parent();
  const Vec3 middle = parent ? parent->Position() : target->Position();
  GetNode()->SetPosition(Vec3(middle.x, target->Position().y, 0));
  // With the middle at 500 and a distance of 120, a button at 300 puts the bubble at +120 and one
  // at 700 puts it at -120.
  if (bubble) bubble->SetAnchoredPosition({0, target->Position().y < middle.y ? bubbleDistance : -bubbleDistance});
}

void UiEvolveUpgradeInfo::Show(Ref<UiUpgradeButton> button, std::function<void(Ref<UiUpgradeButton>)> onClaim) {
  // The claim handler tests the upgrade first, so the two references must never both be set.
  evolveButton = nullptr;
  upgrdeButton = button;
  onClaimUpgrade = std::move(onClaim);
  Follow(button->GetNode());
  const bool claimable = button->IsClaimable();
  claimButton->SetActive(claimable);
  const PlayerUpgradeConfig& config = *button->Config();
  titleText->SetText(config.title);
  // With a value above zero the name serves as a format string; otherwise it is shown as it
  // stands.
  if (button->Value() > 0) {
    upgradeText->SetText(Format(config.upgradeName, button->Value()));
  } else {
    upgradeText->SetText(config.upgradeName);
  }
  description->SetText(config.upgradeDescription);
  if (claimable) {
    coinIcon->SetActive(true);
    evolutionIcon->SetActive(false);
    priceLabel->SetText(ExtensionMethods::ToKMB(button->Cost()));
  }
  Quorvel::UiShowHide::ShowAll(GetNode());
}

void UiEvolveUpgradeInfo::Show(Ref<UiEvolveButton> button, std::function<void(Ref<UiEvolveButton>)> onClaim) {
  upgrdeButton = nullptr;
  evolveButton = button;
  onClaimEvolve = std::move(onClaim);
  Follow(button->GetNode());
  const bool claimable = button->IsClaimable();
  claimButton->SetActive(claimable);
  const PlayerEvolveConfig& config = *button->Config();
  titleText->SetText(config.title);
  upgradeText->SetText(config.upgradeName);
  description->SetText(config.upgradeDescription);
  if (claimable) {
    coinIcon->SetActive(false);
    evolutionIcon->SetActive(true);
    priceLabel->SetText(ExtensionMethods::ToKMB(button->Cost()));
  }
  Quorvel::UiShowHide::ShowAll(GetNode());
}

// The target is kept, so the panel goes on following its button while it fades out.
float UiEvolveUpgradeInfo::Hide() { return Quorvel::UiShowHide::HideAll(GetNode()) - kOverlap; }

}  // namespace Varrow
