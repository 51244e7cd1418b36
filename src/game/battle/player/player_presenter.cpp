/*
 * Turns the player's state into what the arena shows and feels: a direction into velocity, facing
 * and arrow, health into the bar, hits into calls on the logic. `Setup` binds the owner and
 * creates the visual, so it comes before moves, attacks and hits; the physics step does nothing
 * while there is no owner. Direct hits land at once in `Damage`, while contact hits are put aside
 * by `KeepContactHit` and land from `CheckPlayerColliders`, which also decides when lasting
 * contacts are passed on.
 */
#include "game/battle/player/player_presenter.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_hud.h"
#include "game/battle/player/player_logic.h"
#include "game/data/factory.h"
#include "game/data/info/player_info.h"

namespace Varrow {
namespace {

constexpr float kStillSquared = 1e-10f;
constexpr float kWalkThreshold = 0.1f;  // of the joystick's travel

}  // namespace

void PlayerPresenter::Describe(Fields& fields) {
  fields("hud", hud).Required();
  fields("arrow", arrow).Required();
  // With less than one step the window would open on every step, and `CheckPlayerColliders` would
  // never reach the branch that lands a kept hit. At exactly one step the two alternate.
  fields("damageCooldown", damageCooldown).AtLeast(Time::kPhysicsStep);
  fields("rigid", rigid).Required();
  fields("spaceShipAnimatio", spaceShipAnimatio).Required();
  fields("visaulLoadDelay", visaulLoadDelay).AtLeast(0);
  fields("healingTextEffectPoint", healingTextEffectPoint).Required();
}

Ref<PlayerPresenter> PlayerPresenter::Setup(Info::PlayerInfo& player) {
  owner = &player;
  visual = Factory::Characters::CreateVisual(player.model.id, GetNode())->Setup(player.model);
  forwardDirection = GetNode()->Right();
  collisionAttackData = {};
  hud->UpdateHPBar(1);
  // Comes after `visual` is set, because it hides the character at once.
  PlayArrival();
  return this;
}

void PlayerPresenter::PlayArrival() {
  spaceShipAnimatio->Play();
  spaceShipAnimatio->GetNode()->Destroy(spaceShipAnimatio->Length());
  SetVisualActive(false);
  DelayCall(visaulLoadDelay, [this] { SetVisualActive(true); });
}

void PlayerPresenter::Move(Vec2 direction) {
  // Both sides are squared, so 1e-10 means a length of 0.00001. Anything shorter is not
  // normalized, and `forwardDirection` keeps its last value.
  const bool moving = glm::dot(direction, direction) >= kStillSquared;
  owner->stats.isMoving = moving;
  if (moving) {
    const Vec2 forward = Math::Normalized(direction);
    forwardDirection = Vec3(forward, 0);
    rigid->SetVelocity(forward * owner->stats.currentSpeed);
    visual->SetFlipXAxis(forward.x < 0);
    arrow->SetUp(forward);
  } else {
    rigid->SetVelocity(Vec2(0));
  }
  SetActiveArrow(moving);
  // A push of 0.05 already moves the body at full speed, but the visual is told to walk only from
  // 0.1 on.
  visual->Walk(glm::length(direction) >= kWalkThreshold);
}

bool PlayerPresenter::Flip() const { return visual->Flip(); }
void PlayerPresenter::SetVisualActive(bool active) { visual->SetActive(active); }
void PlayerPresenter::SetInvisible(bool invisible) { visual->SetInvisible(invisible); }
void PlayerPresenter::Attack() { visual->Attack(); }
void PlayerPresenter::UpdateHpBar() { hud->UpdateHPBar(owner->stats.currentHealth / owner->stats.maxHealth); }
void PlayerPresenter::UpdateCooldown(float fraction) { hud->UpdateCooldownBar(fraction); }

MessageData::AttackData PlayerPresenter::CalculateAttackValue(IDamageable& receiver) {
  return owner->logic->CalculateAttackData(*this, receiver);
}

void PlayerPresenter::OnTriggerEnter(Shape& other) {
  if (const auto touched = other.Get<IPlayerTrigger>()) touched->OnPlayerTriggerEnter(*this);
}

void PlayerPresenter::OnTriggerStay(Shape& other) {
  // Only lasting contacts wait for the window; entering and leaving are passed on whenever they
  // happen.
  if (!triggerStayEnable) return;
  if (const auto touched = other.Get<IPlayerTrigger>()) touched->OnPlayerTriggerStay(*this);
}

void PlayerPresenter::OnTriggerExit(Shape& other) {
  if (const auto touched = other.Get<IPlayerTrigger>()) touched->OnPlayerTriggerExit(*this);
}

void PlayerPresenter::OnPhysicsStep() {
  if (owner) CheckPlayerColliders();
}

void PlayerPresenter::CheckPlayerColliders() {
  float& timer = owner->stats.damageTimer;
  timer += Time::kPhysicsStep;
  // Open for a single step, since the timer restarts at once. With a step of 0.25 and a cooldown
  // of 0.5, the third step opens it at 0.75.
  triggerStayEnable = timer > damageCooldown;
  if (triggerStayEnable) {
    timer = 0;
  } else if (collisionAttackData.attacker) {
    // The slot is emptied before the hit lands, so one kept hit lands once.
    MessageData::AttackData hit = std::exchange(collisionAttackData, {});
    // The hit lands even if its attacker has gone since; the player stands in, being a body too.
    if (!collisionAttacker) hit.attacker = this;
    ReceivedDamaged(hit);
  }
}

void PlayerPresenter::Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) {
  if (owner->stats.isDead) return;
  if (data.attacker->Attribute() == EntityAttribute::Collision) return KeepContactHit(data);

  ReceivedDamaged(data);
  // Tells the caller through its own data; a kept contact hit returns before this.
  if (owner->stats.isDead) data.isReceiverDead = true;
  if (onDamaged) onDamaged();
}

void PlayerPresenter::KeepContactHit(const MessageData::AttackData& hit) {
  // A tie goes to the later hit: of 5, 8, 8 and 3 the second 8 is kept.
  if (hit.attackValue < collisionAttackData.attackValue) return;
  collisionAttackData = hit;
  collisionAttackData.baseAttackValue = 0;
  // Held beside the copied data so that the landing step can tell whether the attacker is still
  // there.
  collisionAttacker = hit.attacker;
}

void PlayerPresenter::ReceivedDamaged(MessageData::AttackData& hit) {
  owner->logic->ReceivedDamage(hit);
  UpdateHpBar();
  visual->Damage();
}

}  // namespace Varrow
