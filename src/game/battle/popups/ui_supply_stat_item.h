#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Image;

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

}  // namespace Varrow
