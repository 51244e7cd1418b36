/*
 * Shows learned supplies in small slots and tells a ShowsAhead which icons those slots may need.
 * The two free functions read the supplies from the current player's logic, which must exist, and
 * hand them to the slots, which keep their definition for later queries.
 */
#include "game/battle/popups/ui_supply_stat_item.h"

#include "engine/canvas/image.h"
#include "engine/canvas/shows_ahead.h"
#include "engine/scene/scene.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/popups/supply_look.h"
#include "game/data/info/game_info.h"
#include "game/ui/framework/motion/auto_motion.h"

namespace Varrow {

void UiSupplyStatItem::Describe(Fields& fields) {
  fields("activePanel", activePanel).Required();
  fields("supplyIcon", supplyIcon).Required();
  fields("starsParent", starsParent);
  fields("anim", anim).Required();
}

void UiSupplyStatItem::Check(Problems& problems) const {
  SupplyLook::CheckStars(starsParent, problems.At("starsParent"));
}

void UiSupplyStatItem::Setup(const Shared<SupplyDefinition>& supply, int level, bool showStars) {
  // Stored before the early return, so that Definition is null for an emptied slot. The icon is
  // left as it was behind the inactive panel.
  definition = supply;
  activePanel->SetActive(static_cast<bool>(supply));
  if (!supply) return;
  supplyIcon->SetSprite(SupplyLook::Icon(*supply, level));
  // Without showStars the stars are left as they are, not hidden.
  if (showStars) SupplyLook::ShowStars(starsParent, level);
}

void UiSupplyStatItem::CheckEvolveState(bool play) { SupplyLook::SetPulsing(*anim, play); }

void UiSupplyStatItem::MayShow(ShowsAhead& shows, const SupplyDefinition& supply, int level) const {
  shows.Picture(*supplyIcon, SupplyLook::Icon(supply, level));
}

void ShowLearnedSupplies(const SupplySlots& active, const SupplySlots& passive, bool showStars) {
  auto nextActive = active.begin();
  auto nextPassive = passive.begin();
  for (const auto& [definition, upgrade] : GameInfo::Player().logic->Supplies()) {
    // A passive supply that finds its row full takes the next active slot, at the cost of later
    // ones. With one passive and two active slots, learning passive, passive, active, active
    // leaves the last one out.
    if (definition->IsPassive() && nextPassive != passive.end()) {
      (*nextPassive++)->Setup(definition, upgrade->level, showStars);
    } else if (nextActive != active.end()) {
      (*nextActive++)->Setup(definition, upgrade->level, showStars);
    }
  }
  while (nextActive != active.end()) (*nextActive++)->Setup(nullptr, 0, false);
  while (nextPassive != passive.end()) (*nextPassive++)->Setup(nullptr, 0, false);
}

void TellLearnedSupplies(ShowsAhead& shows, const SupplySlots& active, const SupplySlots& passive) {
  for (const auto& [definition, upgrade] : GameInfo::Player().logic->Supplies()) {
    for (const SupplySlots* row : {&active, &passive}) {
      for (const Ref<UiSupplyStatItem>& slot : *row) {
        slot->MayShow(shows, *definition, upgrade->level);
        // An evolved supply has no next level to prepare, so it names one icon per slot instead of
        // two.
        if (upgrade->level < SupplyUpgradeBase::kEvolvedLevel) slot->MayShow(shows, *definition, upgrade->level + 1);
      }
    }
  }
}

}  // namespace Varrow
