#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/supplies/supply_info.h"

class Button;
class Image;
class ShowsAhead;

namespace Quorvel::Localization {
class LocalText;
}
namespace Quorvel::Widgets {
class AutoScaleAlways;
}

namespace Varrow {

// One card of a level-up's offer. A tap runs the claim of what it shows at that moment.
class UiSupplyChoiceItem final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  void SetSupply(const SupplyInfo& supply, std::function<void(const SupplyInfo&)> claim);
  void SetCoinItem(int coins, const Shared<Sprite>& icon, std::function<void()> claim);
  void SetHealItem(const Shared<Sprite>& icon, std::function<void()> claim);
  void Clean();  // hides it, at rest
  // For preparing its drawings ahead: it may offer this supply at this level, with its partners, or this icon.
  void MayShow(ShowsAhead& shows, const SupplyDefinition& supply, int level) const;
  void MayShow(ShowsAhead& shows, const Shared<Sprite>& icon) const;

  // The pulses of the two partners' icons.
  void CheckEvolveState1(bool play);
  void CheckEvolveState2(bool play);

  const SupplyInfo& Info() const { return info; }  // empty unless it offers a supply

 private:
  void OnCreate() override;
  void Offer(std::string_view name, std::string_view description, const Shared<Sprite>& icon,
             std::function<void()> claim);

  Ref<Button> button;
  Ref<Quorvel::Localization::LocalText> supplyName;
  Ref<Image> supplyIcon;
  Ref<Quorvel::Localization::LocalText> supplyDescription;
  Ref<Node> starsParent;  // each child has a ClipPlayer, for when it is the newest star
  std::vector<Ref<Node>> activeSupplyObjects;
  std::vector<Ref<Node>> passiveSupplyObjects;
  std::vector<Ref<Node>> evolveSupplyObjects;
  Ref<Node> newSupplyPanel;
  Ref<Node> evolveSupplyPanel;  // shows the supplies that this one lets evolve
  Ref<Image> evolveSupplyImage1;
  Ref<Quorvel::Widgets::AutoScaleAlways> evolveSupplyAnimation1;
  Ref<Image> evolveSupplyImage2;
  Ref<Quorvel::Widgets::AutoScaleAlways> evolveSupplyAnimation2;

  SupplyInfo info;
  std::function<void()> onClaim;
};

}  // namespace Varrow
