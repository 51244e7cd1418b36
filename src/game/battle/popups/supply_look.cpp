/*
 * Picks a supply's icon, name and stars for a level, with the evolved level as a special case in
 * each. CheckStars tests the layout that ShowStars later indexes without checks.
 */
#include "game/battle/popups/supply_look.h"

#include "engine/scene/scene.h"
#include "game/data/supplies/supply_definition.h"
#include "game/data/supplies/supply_upgrade_base.h"
#include "game/ui/framework/motion/auto_motion.h"

namespace Varrow::SupplyLook {
namespace {

constexpr int kStars = SupplyUpgradeBase::kTopLevel;

bool IsEvolved(int level) { return level == SupplyUpgradeBase::kEvolvedLevel; }

}  // namespace

const Shared<Sprite>& Icon(const SupplyDefinition& supply, int level) {
  return IsEvolved(level) ? supply.evolveIcon : supply.icon;
}

const std::string& Name(const SupplyDefinition& supply, int level) {
  return IsEvolved(level) ? supply.supplyEvolveName : supply.supplyName;
}

// At level 3 the first three stars are lit, the others stay dark and the evolved mark is off. At
// the evolved level all stars are hidden and only the mark, the child after the last star, is
// shown.
void ShowStars(Ref<Node> row, int level) {
  for (int i = 0; i < kStars; ++i) {
    row->Child(i)->SetActive(!IsEvolved(level));
    row->Child(i)->Child(0)->SetActive(i < level);
  }
  row->Child(kStars)->SetActive(IsEvolved(level));
}

void CheckStars(Ref<Node> row, Problems problems) {
  // A missing row is not reported here; UiGameItemDetail, for one, marks its row as required in
  // Describe.
  if (!row) return;
  // Returns early, since the loop below may index the children only once their number is right.
  if (row->ChildCount() != kStars + 1) return problems.Report("needs five stars and the evolved mark");
  for (int i = 0; i < kStars; ++i) problems.Require(row->Child(i)->ChildCount() > 0, "star {} has no lit mark", i);
}

// Playing it twice would take the swollen size for the resting one.
void SetPulsing(Quorvel::Widgets::AutoMotion& pulse, bool play) {
  if (play == pulse.IsPlaying()) return;
  if (play) {
    pulse.Play(true);
  } else {
    pulse.Stop();
  }
}

}  // namespace Varrow::SupplyLook
