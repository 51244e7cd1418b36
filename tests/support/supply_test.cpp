/*
 * Sets up a battle with one player at known numbers and dummy enemies that record their hits.
 * Preparing resets the global battle info and creates the presenter; beginning starts the player's
 * logic and adds a clock node, whose updates tick that logic. Supplies are learnt after that, or
 * written to the saved battle before it. Helpers such as Learn and HitPlayer reach the player
 * through GameInfo, so they need a prepared battle.
 */
#include "support/supply_test.h"

#include "game/battle/arena/playground.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/framework/audio/audio_player.h"
#include "game/profile/profile.h"

using namespace Varrow;

namespace {

// Does the battle screen's work.
class BattleClock final : public Component {
  void OnUpdate() override { GameInfo::Player().logic->Tick(Time::Delta()); }
};

}  // namespace

void DummyEnemy::Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) {
  if (health <= 0) return;
  ++hits;
  damageTaken += data.attackValue;
  // An instant kill works on infinite health too, while an ordinary finite hit leaves infinity as
  // it is. Health may fall below zero: 10 hit by 25 becomes -15, and damageTaken still grows by
  // 25.
  health = data.instantKill ? 0 : health - data.attackValue;
  data.isReceiverDead = health <= 0;
  // Copied after isReceiverDead is set, so the record holds the outcome of the hit.
  lastHit = data;
  onDamaged();
  if (health <= 0) Get<Shape>()->SetEnabled(false);
}

MessageData::AttackData DummyEnemy::CalculateAttackValue(IDamageable& receiver) {
  return MessageData::AttackData::Setup(*this, attack, attack, receiver);
}

void DummyEnemy::OnPlayerTriggerStay(IDamageable& player) {
  if (attack > 0) GameInfo::logic->Attack(*this, player);
}

SupplyTest::SupplyTest() {
  Quorvel::Audio::AudioPlayer::OnInitialize();
  RunFrames();

  Config::Instance().campaignMode.defaultPlayersSupplies.clear();
  const Shared<CharacterConfig> courier = Factory::CharacterLoader().LoadCharacterConfig(0);
  courier->baseHealth = kHealth;
  courier->baseAttack = kAttack;
  courier->baseMovementSpeed = kSpeed;
  courier->baseArmor = 0;
  character = courier;
}

void SupplyTest::PrepareBattle() {
  GameInfo::Reset(GameMode::Campaign, MakeShared<BareBattle>());
  Info::PlayerInfo& player = GameInfo::Player();
  player.presenter = Factory::Players::Create(0, Playground::Root());
  player.presenter->Setup(player);
  GameInfo::logic->StartGame();
}

void SupplyTest::BeginBattle() {
  Logic().GameStarted();
  clock = Node::Create("clock");
  clock->Add<BattleClock>();
}

void SupplyTest::StartBattle(const std::vector<Held>& supplies) {
  PrepareBattle();
  BeginBattle();
  for (const Held& supply : supplies) Learn(supply.name, supply.level);
}

void SupplyTest::ResumeBattle(const std::vector<Held>& savedSupplies) {
  BattleInfoProfileModel& saved = Profile::UnfinishedBattle();
  // Raises a lower value to the minimum and keeps a higher one: level 0 becomes 1, and 7 stays 7.
  saved.playerSkillLevel = std::max<int16_t>(saved.playerSkillLevel, 1);
  saved.currentSkillPoint = std::max(saved.currentSkillPoint, 0.0f);
  saved.playerSupplies.clear();
  for (const Held& supply : savedSupplies) {
    saved.playerSupplies.push_back(SupplyCode::Of(Definition(supply.name)->id, supply.level));
  }
  PrepareBattle();
  // Set after the Reset in PrepareBattle and before GameStarted, so the flag is up when the
  // player's logic starts.
  GameInfo::loadFromProfile = true;
  BeginBattle();
}

void SupplyTest::EndBattle() {
  // The clock goes first, so that it cannot tick the logic while the battle is taken down.
  clock->DestroyImmediately();
  Logic().GameFinished();
  Playground::Root()->DestroyImmediately();
  RunFrames();
}

Shared<SupplyDefinition> SupplyTest::Definition(const std::string& name) {
  for (const Shared<SupplyDefinition>& definition : Factory::Supplies().GetAllSupplyDefinitions()) {
    if (definition->Name() == name) return definition;
  }
  throw std::invalid_argument("No supply is called " + name);
}

void SupplyTest::Learn(const std::string& name, int level) {
  const Shared<SupplyDefinition> definition = Definition(name);
  // Starts from the level already held: at level 2 with a target of 4 it learns twice, and with a
  // target of 1 not at all.
  for (int held = Logic().GetSupplyLevel(definition); held < level; ++held) Logic().LearnNextLevel(definition);
}

Shared<Ability> SupplyTest::MakeAbility(const std::string& json) {
  // The counter gives each ability of a test a path of its own, so one does not overwrite the
  // asset of another.
  const std::string path = "TestAbilities/" + std::to_string(++abilityCount);
  WriteAsset(path + ".json", json);
  return Assets::Load<Ability>(path);
}

Ref<DummyEnemy> SupplyTest::AddEnemy(Vec2 position, float health) {
  const Ref<Node> object = Node::Create("dummy", Playground::Root());
  object->SetLayer(Layers::Index("Enemy"));
  object->SetPosition(position);
  object->Add<CircleShape>()->SetRadius(kDummyRadius);
  const Ref<DummyEnemy> enemy = object->Add<DummyEnemy>();
  enemy->health = health;
  return enemy;
}

std::vector<Ref<DummyEnemy>> SupplyTest::AddRing(int count, float radius) {
  std::vector<Ref<DummyEnemy>> ring;
  // Spaces the enemies evenly: a count of 4 puts them at 0, 90, 180 and 270 degrees.
  for (int i = 0; i < count; ++i) ring.push_back(AddEnemy(Math::Direction(360.0f * i / count) * radius));
  return ring;
}

void SupplyTest::HitPlayer(float value, EntityAttribute source) {
  // Serves as the source of the hit, which goes straight to the player's logic without a
  // collision, and is removed once the hit is dealt.
  const Ref<DummyEnemy> attacker = Node::Create("attacker")->Add<DummyEnemy>();
  attacker->attribute = source;
  auto hit = MessageData::AttackData::Setup(*attacker, value, value, Player());
  Logic().ReceivedDamage(hit);
  attacker->GetNode()->DestroyImmediately();
}

float SupplyTest::DamageDealtBy(const std::string& name) {
  return Stats().enemyDamageValue.ValueOf(Definition(name)->id);
}
