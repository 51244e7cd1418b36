/*
 * Shows the player's health, weapon cooldown and remaining pistol shots. The bars take fractions
 * from their callers, while the pistol icons follow an index kept here, which a refill sets to the
 * last icon and each shot lowers by one.
 */
#include "game/battle/player/player_hud.h"

#include "engine/render/world_bar.h"
#include "engine/scene/scene.h"

namespace Varrow {

void PlayerHUD::Describe(Fields& fields) {
  fields("hpBarPanel", hpBarPanel).Required();
  fields("hpBar", hpBar).Required();
  fields("hpBarGradient", hpBarGradient);
  fields("hpBarValueCurve", hpBarValueCurve);
  fields("cooldownBarPanel", cooldownBarPanel).Required();
  fields("cooldownBar", cooldownBar).Required();
  fields("pistolPanel", pistolPanel).Required();
}

// Not at the start: a pistol that the battle begins with may have filled the panel by then.
void PlayerHUD::OnCreate() { ShowPistolIconsUpTo(-1); }

void PlayerHUD::UpdateHPBar(float fraction) {
  // Length and colour come from the same raw fraction, so bending the curve does not shift the
  // colours.
  hpBar->SetValue(hpBarValueCurve.Evaluate(fraction));
  hpBar->SetColor(hpBarGradient.Evaluate(fraction));
}

void PlayerHUD::SetActiveHpBarPanel(bool active) { hpBarPanel->SetActive(active); }

void PlayerHUD::UpdateCooldownBar(float fraction) { cooldownBar->SetValue(fraction); }

void PlayerHUD::SetActiveCooldownBarPanel(bool active) { cooldownBarPanel->SetActive(active); }

void PlayerHUD::SetActivePistolPanel(bool active) {
  pistolPanel->SetActive(active);
  // Runs when hiding as well, so the panel is full whenever it next appears.
  ShowPistolIconsUpTo(PistolIconCount() - 1);
}

void PlayerHUD::ShootPistol() { ShowPistolIconsUpTo(pistolChildIndex - 1); }

int PlayerHUD::PistolIconCount() const { return pistolPanel->ChildCount(); }

// Shows the icons from 0 to lastIndex, and none for -1. With six icons a refill passes 5, and the
// first shot passes 4 and hides the sixth.
void PlayerHUD::ShowPistolIconsUpTo(int lastIndex) {
  pistolChildIndex = lastIndex;
  for (int i = 0; i < PistolIconCount(); ++i) pistolPanel->Child(i)->SetActive(i <= lastIndex);
}

}  // namespace Varrow
