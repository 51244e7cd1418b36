#pragma once

#include "engine/physics/shape.h"
#include "game/battle/entities/entity.h"
#include "game/framework/states/base.h"

class Body;
class ClipPlayer;

namespace Info {
struct PlayerInfo;
}

namespace Varrow {

class CharacterVisual;
class PlayerHUD;

// The player in the arena: it moves, touches things and takes hits. `PlayerLogic` decides what comes of them.
class PlayerPresenter final : public Quorvel::Base, public IDamageable, public IAttacker, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  Ref<PlayerPresenter> Setup(Info::PlayerInfo& player);
  void Move(Vec2 direction);  // once a physics step; any length but 0 gives the full speed

  Info::PlayerInfo& Owner() const { return *owner; }
  Ref<PlayerHUD> Hud() const { return hud; }
  Ref<CharacterVisual> Visual() const { return visual; }
  bool Flip() const;                                          // it faces left
  Vec3 ForwardDirection() const { return forwardDirection; }  // of its last move; length 1
  Vec3 HealingTextEffectPosition() const { return healingTextEffectPoint->Position(); }

  void SetVisualActive(bool active);
  void SetActiveArrow(bool active) { arrow->SetActive(active); }
  void SetInvisible(bool invisible);
  void Attack();  // the animation
  void UpdateHpBar();
  void UpdateCooldown(float fraction);
  void DiamondCollected(float /*points*/) {}

  EntityType Type() const override { return EntityType::Player; }
  EntityAttribute Attribute() const override { return EntityAttribute::Collision; }
  Vec3 Position() const override { return Component::Position(); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override;
  // Bodily contacts are gathered, and only the strongest of a window lands, a step later and without `onDamaged`.
  void Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) override;
  void EnableSlowDown(float /*percentage*/) override {}
  void DisableSlowdown() override {}

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(Shape& other) override;
  void OnTriggerStay(Shape& other) override;
  void OnTriggerExit(Shape& other) override;

  void PlayArrival();
  void CheckPlayerColliders();
  void KeepContactHit(const MessageData::AttackData& hit);
  void ReceivedDamaged(MessageData::AttackData& hit);

  Ref<PlayerHUD> hud;
  Ref<Node> arrow;              // points up
  float damageCooldown = 0.5f;  // seconds from one contact hit to the next
  Ref<Body> rigid;
  Ref<ClipPlayer> spaceShipAnimatio;  // the arrival; its object goes when the clip ends
  float visaulLoadDelay = 1;          // seconds until the character steps out of it
  Ref<Node> healingTextEffectPoint;

  Ref<Info::PlayerInfo> owner;
  Ref<CharacterVisual> visual;
  Vec3 forwardDirection{1, 0, 0};
  bool triggerStayEnable = false;
  MessageData::AttackData collisionAttackData;  // without an attacker while there is none
  Ref<IAttacker> collisionAttacker;
};

}  // namespace Varrow
