/*
 * Shows an enemy walking, hit and dying, with one set of effects and sounds in the base and two
 * ways to draw. One subclass swaps clips on a single sprite and moves them on in Tick; the other
 * plays named animator states and mirrors its whole object. ResetVisual must run at the start of
 * each life, to bring back the walk and clear the effects of the last one.
 */
#include "game/battle/entities/enemy_visual.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/battle/effects/sprite_animation.h"
#include "game/battle/effects/visual_effect_base.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {

using Quorvel::Audio::AudioPlayer;

void EnemyVisualBase::Describe(Fields& fields) {
  // Required because it is used without a check; the other two effects are tested before each use.
  fields("damageEffect", damageEffect).Required();
  fields("dieEffect", dieEffect);
  fields("lifeTimeEffect", lifeTimeEffect);
  fields("damageSound", damageSound);
  fields("dieSound", dieSound);
}

void EnemyVisualBase::ResetVisual() {
  // Replaces the death animation that a reused enemy may still show from its last life.
  PlayWalkAnimation();
  damageEffect->ResetEffect();
  if (dieEffect) dieEffect->ResetEffect();
}

void EnemyVisualBase::ReceivedDamage() { damageEffect->StartEffect(); }

void EnemyVisualBase::Die() {
  PlayDieAnimation();
  if (dieEffect) dieEffect->StartEffect();
}

void EnemyVisualBase::DieByLifeTime() {
  // No death animation here: the walk stays on under the effect, or alone if there is none, until
  // the enemy is removed.
  if (lifeTimeEffect) lifeTimeEffect->StartEffect();
}

void EnemyVisualBase::PlayDamageSound() const { AudioPlayer::Play(damageSound); }
void EnemyVisualBase::PlayDieSound() const { AudioPlayer::Play(dieSound); }

void EnemyVisual_SingleRenderer::Describe(Fields& fields) {
  EnemyVisualBase::Describe(fields);
  fields("spriteRenderer", spriteRenderer).Required();
  fields("spriteAnimation", spriteAnimation).Required();
  fields("walkAnimationClip", walkAnimationClip).Required();
  fields("dieAnimationClip", dieAnimationClip);
}

bool EnemyVisual_SingleRenderer::Flip() const { return spriteRenderer->FlipX(); }
void EnemyVisual_SingleRenderer::SetFlip(bool flip) { spriteRenderer->SetFlipX(flip); }
// The clip advances only as often as the presenter lets its own Tick through.
void EnemyVisual_SingleRenderer::Tick(float deltaTime) { spriteAnimation->Tick(deltaTime); }
bool EnemyVisual_SingleRenderer::AnimationIsPlaying() const { return spriteAnimation->IsPlaying(); }

void EnemyVisual_SingleRenderer::PlayWalkAnimation() {
  spriteAnimation->SetClip(walkAnimationClip);
  spriteAnimation->Play();
}

void EnemyVisual_SingleRenderer::PlayDieAnimation() {
  spriteAnimation->SetClip(dieAnimationClip);
  spriteAnimation->Play();
}

void EnemyVisual_MultiRenderer::Describe(Fields& fields) {
  EnemyVisualBase::Describe(fields);
  fields("spriteRenderers", spriteRenderers);
  fields("animator", animator).Required();
}

// The sign of x is the only record of the facing, so a scale written elsewhere could turn the
// enemy.
bool EnemyVisual_MultiRenderer::Flip() const { return GetNode()->LocalScale().x < 0; }
void EnemyVisual_MultiRenderer::SetFlip(bool flip) { SetMirrored(*GetNode(), flip); }
// The animator needs states with exactly the names of these two constants.
void EnemyVisual_MultiRenderer::PlayWalkAnimation() { animator->Play(WalkAnimationName); }
void EnemyVisual_MultiRenderer::PlayDieAnimation() { animator->Play(DieAnimationName); }

void SetMirrored(Node& node, bool mirrored) {
  // Starting from absolute sizes makes repeated calls harmless: (-2, 3, 1) stays as it is when
  // mirrored, and becomes (2, 3, 1) when not. An x of 0 has no sign to carry, so it never reads as
  // flipped.
  const Vec3 size = glm::abs(node.LocalScale());
  // Depth is always written as 1, whatever z was before.
  const Vec3 scale(mirrored ? -size.x : size.x, size.y, 1);
  // Direction events come on every steering tick and seldom change the side, so an equal scale is
  // not written again.
  if (scale != node.LocalScale()) node.SetLocalScale(scale);
}

}  // namespace Varrow
