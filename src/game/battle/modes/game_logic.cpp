/*
 * StartGame builds the camera, the damage notification and each player's logic, and OnGameStarted,
 * Update and Destroy use them without a check, so it has to come first. Update then ticks the
 * players, the tiles around the player and the camera. Attack carries one hit from the sender's
 * calculation to the receiver and on to the notification.
 */
#include "game/battle/modes/game_logic.h"

#include "game/battle/arena/environment.h"
#include "game/battle/arena/playground.h"
#include "game/battle/camera/camera_system.h"
#include "game/battle/input/battle_tutorial_logic.h"
#include "game/battle/modes/battle_popups.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/battle/systems/damage_notify_system.h"
#include "game/data/app_events.h"

namespace Varrow {

GameLogic::GameLogic() : random(GameInfo::RandomSeed()), popups(std::make_unique<BattlePopups>()) {}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
GameLogic::~GameLogic() = default;

bool GameLogic::IsGameProgressing() const {
  // The battle runs one past its duration: with 300 it still progresses at 300.9 and no longer at
  // 301.
  return GameInfo::surviveTimer < static_cast<float>(GameInfo::level.duration) + 1 &&
         GameInfo::finishState == GameFinishState::None;
}

void GameLogic::StartGame() {
  SetupCameraSystem();
  SetupDamageNotifySystem();
  for (const Shared<Info::PlayerInfo>& player : GameInfo::players) player->logic = MakeShared<PlayerLogic>(*player);
}

void GameLogic::SetupCameraSystem() {
  // The presenter must exist by now, as the camera follows its node.
  const Ref<Node> target = GameInfo::Player().presenter->GetNode();
  // A new environment type needs a case here, or cameraSystem stays null and Update calls through
  // it.
  switch (GameInfo::level.environmentType) {
    case EnvironmentType::Open:
      cameraSystem = std::make_unique<CameraSystem>(target);
      break;
    case EnvironmentType::Close:
      cameraSystem = std::make_unique<ClosedCameraSystem>(target);
      break;
    case EnvironmentType::Vertical:
      cameraSystem = std::make_unique<VerticalCameraSystem>(target);
      break;
  }
}

void GameLogic::SetupDamageNotifySystem() { damageNotifySystem = std::make_unique<DamageNotifySystem>(); }

void GameLogic::OnGameStarted() {
  for (const Shared<Info::PlayerInfo>& player : GameInfo::players) player->logic->GameStarted();
  App::Events::Gameplay::OnGameStarted.RaiseGuarded();
}

void GameLogic::Update() {
  deltaTime = Time::Delta();
  // While the first battle waits for a touch the players are not ticked, but the tiles and the
  // camera still are.
  if (GameInfo::playerIsProgressing) {
    for (const Shared<Info::PlayerInfo>& player : GameInfo::players) player->logic->Tick(deltaTime);
  }
  if (const Ref<Environment> environment = Playground::Instance()->CurrentEnvironment()) {
    environment->UpdateTiles(GameInfo::Player().presenter->Position());
  }
  cameraSystem->Tick(deltaTime);
}

void GameLogic::FixedUpdate() { fixedDeltaTime = Time::kPhysicsStep; }

void GameLogic::Destroy() {
  Playground::Clear();
  UiChestIndicator::Clear();
  // The joystick controller outlives the battle, so a callback left on it could fire in the next
  // one.
  BattleTutorialLogic::Stop();
  for (const Shared<Info::PlayerInfo>& player : GameInfo::players) player->logic->Destroy();
}

void GameLogic::Attack(IAttacker& sender, IDamageable& receiver) {
  // The callback below refers to this local, so it may only run before Attack returns.
  MessageData::AttackData data = sender.CalculateAttackValue(receiver);
  // Two pointers fit inside a std::function, so that a hit allocates nothing.
  receiver.Damage(data, [this, &data] {
    const EntityAttribute source = data.attacker->Attribute();
    // Hits by bombs and projectiles are not notified from here.
    if (source != EntityAttribute::Bomb && source != EntityAttribute::Projectile) damageNotifySystem->Notify(data);
  });
}

void GameLogic::PlayerSkillLevelUp(Info::PlayerInfo& player) { player.logic->SkillLevelUp(); }

// A lone player is taken without a draw, so the choice of a target moves nothing else that the battle draws.
Info::PlayerInfo& GameLogic::GetRandomPlayer() {
  const int count = static_cast<int>(GameInfo::players.size());
  return *GameInfo::players.at(count == 1 ? 0 : random.Next(count));
}

void* GameLogic::FindSystem(const std::type_info& type) {
  // The match is exact: asking for ClosedCameraSystem gives null even when that is the camera in
  // use.
  if (type == typeid(CameraSystem)) return cameraSystem.get();
  // Cast before it becomes a void*, because TryGetSystem casts straight back to the interface,
  // whose part of the object may lie at another address.
  if (type == typeid(IDamageNotifySystem)) return static_cast<IDamageNotifySystem*>(damageNotifySystem.get());
  return nullptr;
}

}  // namespace Varrow
