/*
 * Turns what happens to a character into animation flags and triggers, visual effects and sounds.
 * Setup clears both effects, and the other calls then start or end them. The animator is optional,
 * so its use is guarded, while effects and sounds work without it.
 */
#include "game/battle/player/character_visual.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "game/battle/effects/visual_effect_base.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {

using Quorvel::Audio::AudioPlayer;

void CharacterVisual::Describe(Fields& fields) {
  fields("animator", animator);
  fields("damageEffect", damageEffect).Required();
  fields("invisibleEffect", invisibleEffect).Required();
  fields("damageSound", damageSound);
  fields("deathSound", deathSound);
  fields("reviveSound", reviveSound);
}

Ref<CharacterVisual> CharacterVisual::Setup(const CharacterModel& /*model*/) {
  damageEffect->ResetEffect();
  invisibleEffect->ResetEffect();
  return this;
}

bool CharacterVisual::Flip() const { return GetNode()->LocalScale().x < 0; }

void CharacterVisual::SetFlipXAxis(bool flip) {
  // Starts from the absolute size, so repeated calls with the same flag change nothing: a width of
  // -1.2 turned right gives 1.2, and turned left again -1.2.
  const Vec3 size = glm::abs(GetNode()->LocalScale());
  GetNode()->SetLocalScale(Vec3(flip ? -size.x : size.x, size.y, 1));
}

void CharacterVisual::Walk(bool walking) {
  if (animator) animator->SetFlag(WalkBoolAnimKey, walking);
}

void CharacterVisual::Attack() {
  if (animator) animator->SetTrigger(AttackTriggerAnimKey);
}

void CharacterVisual::Damage() {
  damageEffect->StartEffect();
  // While the invisibility effect is enabled a hit still shows its effect, but makes no sound.
  if (!invisibleEffect->Enabled()) AudioPlayer::Play(damageSound);
}

void CharacterVisual::SetInvisible(bool invisible) {
  if (invisible) {
    invisibleEffect->StartEffect();
  } else {
    invisibleEffect->EndEffect();
  }
}

void CharacterVisual::Dead() {
  TriggerUnscaled(DeadTriggerAnimKey);
  AudioPlayer::Play(deathSound);
}

void CharacterVisual::Revive() {
  TriggerUnscaled(ReviveTriggerAnimKey);
  AudioPlayer::Play(reviveSound);
}

void CharacterVisual::TriggerUnscaled(std::string_view trigger) {
  if (!animator) return;
  // The clock changes before the trigger, so the animation runs from its start even when game time
  // is stopped.
  animator->SetClock(Clock::Unscaled);
  animator->SetTrigger(trigger);
}

}  // namespace Varrow
