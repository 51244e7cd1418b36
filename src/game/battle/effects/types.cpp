/*
 * Registers the sprite animation types and the visual effects with the engine's type registry. The
 * clip is an asset, the others are components.
 */
#include "game/battle/effects/types.h"

#include "engine/assets/types.h"
#include "game/battle/effects/sprite_animation.h"
#include "game/battle/effects/visual_effects.h"

void RegisterBattleEffectTypes() {
  using namespace Varrow;
  // The base VisualEffectBase is abstract and is not listed.
  Types::Register<SpriteAnimationClip, SpriteAnimation_CustomUpdate, SpriteAnimation_MonoUpdate>();
  Types::Register<VisualEffect_SingleRenderer, VisualEffect_SingleRenderer_Damage, VisualEffect_SingleRenderer_Die,
                  VisualEffect_MultiRenderer>();
}
