/*
 * Gives the player one-time advantages around the start of a battle, by writing to the level info
 * or the stats or by asking the player's logic for a supply. The two that hand out supplies check
 * loadFromProfile, so resuming a battle does not grant them twice.
 */
#include "game/supplies/abilities/start_abilities.h"

#include "engine/assets/fields.h"
#include "game/battle/player/player_logic.h"
#include "game/data/info/game_info.h"

namespace Varrow {

void DarkzoneVisionAbility::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("percentage", percentage).AtLeast(0);
}

void DarkzoneVisionAbility::OnAttach() { GameInfo::level.darkzoneScaleFactor = 1 + percentage; }

void RefreshSupplyChoiceAbility::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("refreshTime", refreshTime).AtLeast(0);
}

// Added, so several copies sum up.
void RefreshSupplyChoiceAbility::OnAttach() { Stats().supplyRefreshCount += refreshTime; }

void SupplyChoiceAbility::OnGameStart() {
  constexpr float kDelay = 2;  // seconds
  if (!GameInfo::loadFromProfile) Logic().ChoiceSupply(kDelay);
}

void SupplyLevelUp::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("supplyDefinition", supplyDefinition).Required();
}

void SupplyLevelUp::OnAttach() {
  // A supply already at the top level is left alone, because one more step would go beyond the
  // plain levels.
  if (GameInfo::loadFromProfile || Logic().GetSupplyLevel(supplyDefinition) >= SupplyUpgradeBase::kTopLevel) return;
  Logic().LearnNextLevel(supplyDefinition);
}

}  // namespace Varrow
