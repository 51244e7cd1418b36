#pragma once

#include "engine/scene/component.h"

class Button;

namespace Varrow::Test {

// The menu dashboard of test mode: resource buttons and the start of a test battle. It lives in the boot scene for the
// whole run, above the screens, and keeps out of the way of the battle screen.
class UiTest_GeneralDashboard final : public Component {
 public:
  // False without an instance. Writing shows or hides it and lifts it above its siblings.
  static bool IsActive();
  static void SetIsActive(bool active);

  void Describe(Fields& fields) override;

  // Unlocks the trials of every chapter from the head to the last, skipping chapters that have trial states already.
  static void UnlockAllLevels();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Wire();

  static inline Ref<UiTest_GeneralDashboard> instance;

  Ref<Button> openCloseButton;
  Ref<Node> buttonParent;
  Ref<Button> testPlaygroundButton;
  Ref<Button> testAllLevelButton;
  Ref<Button> earnCoin;
  Ref<Button> spendCoin;
  Ref<Button> earnGem;
  Ref<Button> spendGem;
  Ref<Button> earnEnergy;
  Ref<Button> spendEnegy;
  Ref<Button> earnSilverKey;
  Ref<Button> spendSilverKey;
  Ref<Button> earnGoldKey;
  Ref<Button> spendGoldKey;
  Ref<Button> earnEvolution;
  Ref<Button> spendEvolution;
  Ref<Button> playerLevelUp;
  Ref<Button> addPlayerExp;
  Ref<Button> testInventory;
  Ref<Button> testTransition;
};

}  // namespace Varrow::Test
