/*
 * Supplies the timed effect with its renderers, one or several. Each variant remembers a shared
 * material at creation, lets the base tint through SetColor, and undoes the tint by putting that
 * material back. The die variant also runs a sprite animation alongside.
 */
#include "game/battle/effects/visual_effects.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/battle/effects/sprite_animation.h"

namespace Varrow {

void VisualEffect_SingleRenderer::Describe(Fields& fields) {
  VisualEffectBase::Describe(fields);
  fields("colorTarget", colorTarget).Required();
}

void VisualEffect_SingleRenderer::OnCreate() {
  // Must come before the base's OnCreate, which resets the effect and so already hands this
  // material to the renderer.
  sharedMaterial = colorTarget->SharedMaterial();
  VisualEffectBase::OnCreate();
}

void VisualEffect_SingleRenderer::SetColors() { SetColor(*colorTarget); }

void VisualEffect_SingleRenderer::ResetColors() { colorTarget->SetSharedMaterial(sharedMaterial); }

void VisualEffect_SingleRenderer_Die::Describe(Fields& fields) {
  VisualEffect_SingleRenderer::Describe(fields);
  fields("spriteEffect", spriteEffect);
}

void VisualEffect_SingleRenderer_Die::StartEffect() {
  VisualEffect_SingleRenderer::StartEffect();
  if (spriteEffect) spriteEffect->Play();
}

void VisualEffect_SingleRenderer_Die::ResetEffect() {
  VisualEffect_SingleRenderer::ResetEffect();
  // Blanks the animation's sprite. With resetAfterEnd set, EndEffect comes through here too, so an
  // animation longer than the effect is cut off.
  if (spriteEffect) spriteEffect->ResetAnimation();
}

void VisualEffect_MultiRenderer::Describe(Fields& fields) {
  VisualEffectBase::Describe(fields);
  fields("rendererTargets", rendererTargets).Required();
}

void VisualEffect_MultiRenderer::OnCreate() {
  // Needs at least one renderer in the list; `at` throws on an empty one.
  sharedMaterial = rendererTargets.at(0)->SharedMaterial();
  VisualEffectBase::OnCreate();
}

void VisualEffect_MultiRenderer::SetColors() {
  for (const Ref<SpriteRenderer>& renderer : rendererTargets) SetColor(*renderer);
}

void VisualEffect_MultiRenderer::ResetColors() {
  for (const Ref<SpriteRenderer>& renderer : rendererTargets) renderer->SetSharedMaterial(sharedMaterial);
}

}  // namespace Varrow
