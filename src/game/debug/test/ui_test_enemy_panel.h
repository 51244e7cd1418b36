#pragma once

#include "engine/scene/component.h"
#include "game/data/enemy_type.h"

class Button;
class Image;
class Toggle;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow::Test {

// One enemy or boss of the enemy panel: its picture, its id and a button that brings it into the test battle.
class UiTest_Enemy final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(int enemyId, EnemyType enemyType);
  void Spawn() const;

  int id = 0;
  EnemyType type = EnemyType::NormalEnemy;

 private:
  Ref<Image> enemyImage;
  Ref<Quorvel::Localization::LocalText> enemyId;
  Ref<Button> spawnButton;
};

// Spawns any enemy, mini-boss or boss in a test battle, clears the arena, and decides what the killed ones drop.
class UiTest_EnemyPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsActive() const { return GetNode()->ActiveSelf(); }
  void SetIsActive(bool active) { SetActive(active); }
  bool CanDropDiamond() const;
  bool DropSkillChest() const;

  void Setup();  // builds the lists, once

  // Everything in the arena but the player goes: boxes, pickups, gems, enemies, bosses and fences.
  static void Clean();

 private:
  void Fill(const std::vector<int>& ids, EnemyType kind, const Ref<UiTest_Enemy>& sample, const Ref<Node>& container);

  Ref<Button> cleanButton;
  Ref<Toggle> dropDiamondToggle;
  Ref<Toggle> dropSkillChestToggle;
  Ref<Node> normalEnemiesUiContainer;
  Ref<UiTest_Enemy> normalEnemyUiSample;
  Ref<Node> miniBossUiContainer;
  Ref<UiTest_Enemy> miniBossUiSample;
  Ref<Node> bossUiContainer;
  Ref<UiTest_Enemy> bossUiSample;
  bool built = false;
};

}  // namespace Varrow::Test
