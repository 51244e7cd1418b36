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

  void Setup();  // builds the lists, once: what BuildAhead has not built yet, at once
  // While the panel is hidden, builds one entry of its lists a call (each reads its enemy's or boss's template), and
  // once they are whole rasterises its drawings ahead, so that the frame that opens it only shows it.
  void BuildAhead();
  bool Built() const { return built; }

  // Everything in the arena but the player goes: boxes, pickups, gems, enemies, bosses and fences.
  static void Clean();

 private:
  struct Entry {
    int id;
    EnemyType kind;
  };
  void ListEntries();
  bool BuildNext();  // false when the lists are whole

  Ref<Button> cleanButton;
  Ref<Toggle> dropDiamondToggle;
  Ref<Toggle> dropSkillChestToggle;
  Ref<Node> normalEnemiesUiContainer;
  Ref<UiTest_Enemy> normalEnemyUiSample;
  Ref<Node> miniBossUiContainer;
  Ref<UiTest_Enemy> miniBossUiSample;
  Ref<Node> bossUiContainer;
  Ref<UiTest_Enemy> bossUiSample;
  std::vector<Entry> entries;  // of the lists, in their order
  size_t entriesBuilt = 0;
  bool listed = false;
  bool built = false;
  bool prepared = false;
};

}  // namespace Varrow::Test
