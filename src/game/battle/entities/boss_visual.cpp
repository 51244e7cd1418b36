/*
 * Shows a boss's hits and death through two effects, an animation and two sounds, and turns it by
 * the sign of its object's x scale. The sounds are separate calls: neither ReceivedDamage nor Die
 * plays one.
 */
#include "game/battle/entities/boss_visual.h"

#include "engine/scene/scene.h"
#include "game/battle/effects/visual_effect_base.h"
#include "game/battle/entities/boss_animation.h"
#include "game/battle/entities/enemy_visual.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {
namespace {

// A squared length, compared with a dot product to spare the square root; it stands for a length
// of 0.1.
constexpr float kSqrFlipThreshold = 0.01f;

}  // namespace

void BossVisualBase::Describe(Fields& fields) {
  fields("damageEffect", damageEffect).Required();
  fields("dieEffect", dieEffect).Required();
  fields("damageSound", damageSound);
  fields("dieSound", dieSound);
  fields("anim", anim).Required();
}

bool BossVisualBase::Flip() const { return GetNode()->LocalScale().x < 0; }
void BossVisualBase::SetFlip(bool flip) { SetMirrored(*GetNode(), flip); }

void BossVisualBase::UpdateFlip(Vec3 direction) {
  // (0.05, 0.05) gives 0.005 and keeps the facing; (0.2, 0) gives 0.04 and mirrors. Straight up or
  // down has x 0 and so faces left.
  if (glm::dot(direction, direction) > kSqrFlipThreshold) SetFlip(direction.x > 0);
}

void BossVisualBase::ReceivedDamage() { damageEffect->StartEffect(); }

void BossVisualBase::Die() {
  anim->PlayDie();
  dieEffect->StartEffect();
}

void BossVisualBase::ResetReferences() {
  anim = GetNode()->GetInChildren<BossAnimation>(Inactive::Include);
  const std::vector<Ref<VisualEffectBase>> effects = GetNode()->GetAllInChildren<VisualEffectBase>(Inactive::Include);
  // Order decides the roles: the first effect found is the hit's, the second the death's. With
  // fewer than two, at() throws.
  damageEffect = effects.at(0);
  dieEffect = effects.at(1);
}

void BossVisualBase::PlayDamageSound() const { Quorvel::Audio::AudioPlayer::Play(damageSound); }
void BossVisualBase::PlayDieSound() const { Quorvel::Audio::AudioPlayer::Play(dieSound); }

}  // namespace Varrow
