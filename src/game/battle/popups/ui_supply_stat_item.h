#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Image;
class ShowsAhead;

namespace Quorvel::Widgets {
class AutoScaleAlways;
}

namespace Varrow {

class SupplyDefinition;

// A small slot that shows one learned supply.
class UiSupplyStatItem final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  // No definition empties the slot.
  void Setup(const Shared<SupplyDefinition>& supply, int level, bool showStars);
  void CheckEvolveState(bool play);  // the pulse
  // For preparing its drawings ahead: it may be set up with this supply at this level.
  void MayShow(ShowsAhead& shows, const SupplyDefinition& supply, int level) const;

  const Shared<SupplyDefinition>& Definition() const { return definition; }

 private:
  Ref<Node> activePanel;
  Ref<Image> supplyIcon;
  Ref<Node> starsParent;
  Ref<Quorvel::Widgets::AutoScaleAlways> anim;

  Shared<SupplyDefinition> definition;
};

using SupplySlots = std::vector<Ref<UiSupplyStatItem>>;

// Fills both rows in learning order. Passive supplies spill over into the active row; what fits in neither is left out.
void ShowLearnedSupplies(const SupplySlots& active, const SupplySlots& passive, bool showStars);
// What either row may show: any slot any learned supply, at its level or the next, which it may have reached by then.
void TellLearnedSupplies(ShowsAhead& shows, const SupplySlots& active, const SupplySlots& passive);

}  // namespace Varrow
