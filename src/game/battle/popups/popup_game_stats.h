#pragma once

#include <functional>
#include <vector>

#include "game/framework/states/game_state.h"

class Image;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class SupplyDefinition;

// One supply's damage, and its share of all.
class UiSupplyDamageStatItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const SupplyDefinition& supply, float damage, float share);
  void Setup();  // an empty row

 private:
  Ref<Quorvel::Localization::LocalText> damagePercentText;
  Ref<Image> damagePercentBar;
  Ref<Quorvel::Localization::LocalText> damageValueText;
  Ref<Quorvel::Localization::LocalText> supplyName;
  Ref<Image> supplyIcon;
  Ref<Image> emptyImage;  // covers the rest
};

// The damage that each of the player's weapons has dealt in this battle.
class Popup_GameStats final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_GameStats> Setup(std::function<void()> closed = {});
  float PreClose() override;

 private:
  std::vector<Ref<UiSupplyDamageStatItem>> uiSupplyDamageStatItems;

  std::function<void()> onClose;
};

}  // namespace Varrow
