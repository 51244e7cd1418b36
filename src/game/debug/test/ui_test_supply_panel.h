#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Button;
class Image;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {
class SupplyDefinition;
}

namespace Varrow::Test {

// One supply of the battle dashboard's list: its icon and level, and buttons to attach, upgrade or detach it on the
// local player.
class UiTest_SupplyItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const Shared<SupplyDefinition>& supply);
  void Refresh();

 private:
  void Upgrade();
  void Detach();

  Ref<Image> icon;
  Ref<Quorvel::Localization::LocalText> levelText;
  Ref<Button> upgrade;
  Ref<Button> detach;
  Shared<SupplyDefinition> definition;
};

// Every supply of the loader, built anew each time the panel shows.
class UiTest_SupplyPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsActive() const { return GetNode()->ActiveSelf(); }
  void SetIsActive(bool active);

 private:
  void Rebuild();

  Ref<UiTest_SupplyItem> itemPrefab;  // the hidden sample
  std::vector<Ref<UiTest_SupplyItem>> uiSupplies;
};

}  // namespace Varrow::Test
