#pragma once

#include <limits>

#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "support/game_test.h"

// Stands still on the "Enemy" layer and remembers what is done to it. It takes no more hits once its health is gone,
// and hurts the player by touch if it has an `attack`.
class DummyEnemy final : public Component,
                         public Varrow::IDamageable,
                         public Varrow::IAttacker,
                         public Varrow::IPlayerTrigger {
 public:
  Varrow::EntityType Type() const override { return type; }
  Varrow::EntityAttribute Attribute() const override { return attribute; }
  Vec3 Position() const override { return Component::Position(); }
  void Damage(Varrow::MessageData::AttackData& data, const std::function<void()>& onDamaged) override;
  void EnableSlowDown(float percentage) override { speedShare = percentage; }
  void DisableSlowdown() override { speedShare = 1; }
  Varrow::MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override;
  void OnPlayerTriggerEnter(IDamageable&) override {}
  void OnPlayerTriggerStay(IDamageable& player) override;
  void OnPlayerTriggerExit(IDamageable&) override {}

  Varrow::EntityType type = Varrow::EntityType::NormalEnemy;
  Varrow::EntityAttribute attribute = Varrow::EntityAttribute::Collision;
  float health = std::numeric_limits<float>::infinity();
  float attack = 0;

  int hits = 0;
  float damageTaken = 0;
  Varrow::MessageData::AttackData lastHit;
  float speedShare = 1;
};

// A battle of the player alone: no ground, waves, screen or popups.
class BareBattle final : public Varrow::GameLogic {
 public:
  void SetupCameraSystem() override {}
  bool CheckWinCondition() override { return false; }
  void PreLose(Info::PlayerInfo&, std::function<void(float)>) override {}
  void ComputeResults() override {}
  void PlayerDied(Info::PlayerInfo&) override { ++deaths; }
  void OpenSupplyChoice(Info::PlayerInfo&, std::function<void()> onBack) override { choices.push_back(onBack); }

  int deaths = 0;
  std::vector<std::function<void()>> choices;  // one for each choice that was opened; call it to close that choice
};

// Base of tests on the player, abilities and weapons, with the shipped content. The player stands at the origin, facing
// right, and has the numbers below and no supply but those that the test names.
class SupplyTest : public GameTest {
 protected:
  static constexpr float kHealth = 100;
  static constexpr float kAttack = 100;
  static constexpr float kSpeed = 5;

  struct Held {
    std::string name;  // of its file in "Supplies/Definitions"
    int level = 1;
  };

  SupplyTest();

  // The two halves of StartBattle, for a test that changes the mode, the items or the profile in between.
  void PrepareBattle();
  void BeginBattle();
  void StartBattle(const std::vector<Held>& supplies = {});
  void ResumeBattle(const std::vector<Held>& savedSupplies);
  void EndBattle();  // detaches everything and empties the arena

  static Shared<Varrow::SupplyDefinition> Definition(const std::string& name);
  static void Learn(const std::string& name, int level = 1);  // level by level, up to that one
  // An ability written in place: the asset, and a copy attached to the player.
  Shared<Varrow::Ability> MakeAbility(const std::string& json);
  Shared<Varrow::Ability> Attach(const std::string& json) { return Logic().AddAbility(MakeAbility(json)); }

  static constexpr float kDummyRadius = 0.5f;
  Ref<DummyEnemy> AddEnemy(Vec2 position, float health = std::numeric_limits<float>::infinity());
  std::vector<Ref<DummyEnemy>> AddRing(int count, float radius);  // around the origin
  void HitPlayer(float value, Varrow::EntityAttribute source = Varrow::EntityAttribute::Projectile);

  static Info::PlayerStats& Stats() { return Varrow::GameInfo::Player().stats; }
  static Varrow::PlayerLogic& Logic() { return *Varrow::GameInfo::Player().logic; }
  static Varrow::PlayerPresenter& Player() { return *Varrow::GameInfo::Player().presenter; }
  static BareBattle& Battle() { return dynamic_cast<BareBattle&>(*Varrow::GameInfo::logic); }
  static float DamageDealtBy(const std::string& name);  // its total in the statistics

 private:
  Shared<Asset> character;  // held, so that its changed numbers stay
  Ref<Node> clock;
  int abilityCount = 0;
};
