#pragma once

#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Animator;
class SpriteRenderer;

namespace Quorvel::Audio {
class AudioPlayerProfile;
}

namespace Varrow {

class SpriteAnimation_CustomUpdate;
class SpriteAnimationClip;
class VisualEffectBase;

// How an enemy looks and sounds. Its art faces left, and is flipped while it heads right.
class EnemyVisualBase : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual bool Flip() const = 0;
  virtual void SetFlip(bool flip) = 0;
  virtual void UpdateFlip(Vec3 direction) { SetFlip(direction.x > 0); }

  virtual void ResetVisual();
  virtual void Tick(float deltaTime) = 0;
  virtual void ReceivedDamage();
  virtual void Die();
  virtual void DieByLifeTime();
  virtual void PlayWalkAnimation() = 0;
  virtual void PlayDieAnimation() = 0;

  void PlayDamageSound() const;
  void PlayDieSound() const;

  Ref<VisualEffectBase> damageEffect;
  // These two may be none. They tint what the hit flash tints, whose reset undoes all three.
  Ref<VisualEffectBase> dieEffect;
  Ref<VisualEffectBase> lifeTimeEffect;
  Shared<Quorvel::Audio::AudioPlayerProfile> damageSound;
  Shared<Quorvel::Audio::AudioPlayerProfile> dieSound;
};

// One sprite, frame by frame.
class EnemyVisual_SingleRenderer final : public EnemyVisualBase {
 public:
  void Describe(Fields& fields) override;

  bool Flip() const override;
  void SetFlip(bool flip) override;
  void Tick(float deltaTime) override;
  void PlayWalkAnimation() override;
  void PlayDieAnimation() override;

  bool AnimationIsPlaying() const;

 private:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<SpriteAnimation_CustomUpdate> spriteAnimation;
  Shared<SpriteAnimationClip> walkAnimationClip;
  Shared<SpriteAnimationClip> dieAnimationClip;
};

// Any number of sprites under a state machine. It flips by its own object's scale, which nothing else may change.
class EnemyVisual_MultiRenderer final : public EnemyVisualBase {
 public:
  static constexpr std::string_view WalkAnimationName = "Walk";
  static constexpr std::string_view DieAnimationName = "Die";

  void Describe(Fields& fields) override;

  bool Flip() const override;
  void SetFlip(bool flip) override;
  void Tick(float /*deltaTime*/) override {}
  void PlayWalkAnimation() override;
  void PlayDieAnimation() override;

  std::vector<Ref<SpriteRenderer>> spriteRenderers;

 private:
  Ref<Animator> animator;
};

// Mirrors an object by the sign of its x scale, as enemies and bosses turn.
void SetMirrored(Node& node, bool mirrored);

}  // namespace Varrow
