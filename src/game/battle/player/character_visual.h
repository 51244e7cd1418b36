#pragma once

#include <string_view>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Animator;

namespace Quorvel::Audio {
class AudioPlayerProfile;
}

namespace Varrow {

struct CharacterModel;
class VisualEffectBase;

// A character's look and voice. Its art faces right.
class CharacterVisual final : public Component {
 public:
  static constexpr std::string_view WalkBoolAnimKey = "walk";
  static constexpr std::string_view AttackTriggerAnimKey = "attack";
  static constexpr std::string_view DeadTriggerAnimKey = "death";
  static constexpr std::string_view ReviveTriggerAnimKey = "revive";

  void Describe(Fields& fields) override;

  Ref<CharacterVisual> Setup(const CharacterModel& model);

  bool Flip() const;  // it faces left
  void SetFlipXAxis(bool flip);

  void Walk(bool walking);
  void Attack();
  void Damage();
  void SetInvisible(bool invisible);
  // These two play while the battle stands still, and leave the animation on unscaled time.
  void Dead();
  void Revive();

 private:
  void TriggerUnscaled(std::string_view trigger);

  Ref<Animator> animator;  // may be none
  Ref<VisualEffectBase> damageEffect;
  Ref<VisualEffectBase> invisibleEffect;
  Shared<Quorvel::Audio::AudioPlayerProfile> damageSound;
  Shared<Quorvel::Audio::AudioPlayerProfile> deathSound;
  Shared<Quorvel::Audio::AudioPlayerProfile> reviveSound;
};

// Marks the part of a character that is drawn.
class PlayerVisual final : public Component {};

}  // namespace Varrow
