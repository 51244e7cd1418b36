#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Quorvel::Audio {
class AudioPlayerProfile;
}

namespace Varrow {

class BossAnimation;
class VisualEffectBase;

// How a boss looks and sounds. Its art faces left, and it turns by its own object's scale.
class BossVisualBase : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual bool Flip() const;
  virtual void SetFlip(bool flip);
  virtual void UpdateFlip(Vec3 direction);  // a direction next to nothing changes nothing

  virtual void Setup() {}
  virtual void ReceivedDamage();
  virtual void Die();
  // Takes the animation and the first two effects from its children, in place of the authored ones.
  virtual void ResetReferences();

  void PlayDamageSound() const;
  void PlayDieSound() const;

  Ref<VisualEffectBase> damageEffect;
  Ref<VisualEffectBase> dieEffect;
  Shared<Quorvel::Audio::AudioPlayerProfile> damageSound;
  Shared<Quorvel::Audio::AudioPlayerProfile> dieSound;
  Ref<BossAnimation> anim;
};

class BossVisual_Simple final : public BossVisualBase {};

}  // namespace Varrow
