/*
 * Shows how much damage each weapon has dealt and what part of the total that is. `Setup` takes
 * the player's learned supplies, drops the passive ones and gives each remaining weapon a row in
 * the same order. Rows left over are shown empty, and weapons beyond the last row are left out.
 */
#include "game/battle/popups/popup_game_stats.h"

#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "game/battle/player/player_logic.h"
#include "game/data/info/game_info.h"
#include "game/framework/localization/local_text.h"

namespace Varrow {

void UiSupplyDamageStatItem::Describe(Fields& fields) {
  fields("damagePercentText", damagePercentText).Required();
  fields("damagePercentBar", damagePercentBar).Required();
  fields("damageValueText", damageValueText).Required();
  fields("supplyName", supplyName).Required();
  fields("supplyIcon", supplyIcon).Required();
  fields("emptyImage", emptyImage).Required();
}

void UiSupplyDamageStatItem::Setup(const SupplyDefinition& supply, float damage, float share) {
  supplyName->SetText(supply.supplyName);
  supplyIcon->SetSprite(supply.icon);
  damageValueText->SetText(ToText(Math::Round(damage), "F0"));  // a long battle's sum can outgrow an int
  // Each share is rounded by itself, so the rows need not add up to 100: three equal thirds show
  // 33% each. The bar takes the unrounded share.
  damagePercentText->SetText(Format("{0}%", Math::RoundToInt(share * 100)));
  damagePercentBar->SetFillAmount(share);
  emptyImage->SetEnabled(false);
}

// The old texts stay as they are, because the image covers them.
void UiSupplyDamageStatItem::Setup() { emptyImage->SetEnabled(true); }

void Popup_GameStats::Describe(Fields& fields) {
  fields("uiSupplyDamageStatItems", uiSupplyDamageStatItems).Required();
}

Ref<Popup_GameStats> Popup_GameStats::Setup(std::function<void()> closed) {
  onClose = std::move(closed);
  const Info::PlayerInfo& player = GameInfo::Player();
  const float total = player.stats.TotalEnemyDamagedValue();
  LearnedSupplies weapons = player.logic->Supplies();
  // Works on a local copy, so the player's own list keeps its passive supplies.
  std::erase_if(weapons, [](const SupplyInfo& supply) { return supply.definition->IsPassive(); });

  for (size_t i = 0; i < uiSupplyDamageStatItems.size(); ++i) {
    UiSupplyDamageStatItem& row = *uiSupplyDamageStatItems[i];
    if (i < weapons.size()) {
      const SupplyDefinition& weapon = *weapons[i].definition;
      const float damage = player.stats.enemyDamageValue.ValueOf(weapon.id);
      // Before any damage is dealt the total is 0, and the share is set to 0 rather than divided.
      // Otherwise 300 of 1200 gives 0.25, a quarter of the bar.
      row.Setup(weapon, damage, total > 0 ? damage / total : 0);
    } else {
      row.Setup();
    }
  }
  return this;
}

float Popup_GameStats::PreClose() {
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  return GameState::PreClose();
}

}  // namespace Varrow
