/*
 * Declares a row with an icon, a title and a description for a supply, a sum of coins or a heal
 * item: one of the Setup calls gives it its content, and Show then reveals it.
 */
#pragma once

#include <string_view>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Image;
class Sprite;

namespace Quorvel {
class UiShowHide;
}
namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class SupplyDefinition;

// One prize in a chest's list.
class UiGameItemDetail final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  // These make room for the row; it stays unseen until Show.
  void Setup(const SupplyDefinition& supply, int previewLevel);
  void SetupCoinItem(int coins, const Shared<Sprite>& sprite);
  void SetupHealItem(const Shared<Sprite>& sprite);

  // Only deactivates the row and resets none of its content, so a new use starts with a Setup
  // call.
  void Clean() { SetActive(false); }
  void Show();

 private:
  void Fill(std::string_view title, std::string_view description, const Shared<Sprite>& sprite);

  Ref<Quorvel::UiShowHide> panel;
  Ref<Image> icon;
  Ref<Quorvel::Localization::LocalText> titleText;
  Ref<Quorvel::Localization::LocalText> descriptionText;
  Ref<Node> starsParent;
  Ref<Node> supplyPassivePanel;
  Ref<Node> supplyActivePanel;
};

}  // namespace Varrow
