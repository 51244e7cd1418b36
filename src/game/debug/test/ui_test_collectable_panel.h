#pragma once

#include "engine/scene/component.h"
#include "game/data/pickup_type.h"

class Button;

namespace Varrow::Test {

// Drops one pickup of a kind 7 units from the local player, in a random direction.
class UiTest_CollectablePanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsActive() const { return GetNode()->ActiveSelf(); }
  void SetIsActive(bool active) { SetActive(active); }

  static void DropNearPlayer(PickupType type);

 private:
  void OnStart() override;

  Ref<Button> pizzaButton;
  Ref<Button> bombButton;
  Ref<Button> chestButton;
  Ref<Button> magnetButton;
  Ref<Button> coinButton;
  Ref<Button> fewCoinButton;
  Ref<Button> lotsOfCoinButton;
  Ref<Button> designCardButton;
};

}  // namespace Varrow::Test
