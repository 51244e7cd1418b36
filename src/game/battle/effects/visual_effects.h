#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "game/battle/effects/visual_effect_base.h"

class Material;
class SpriteRenderer;

namespace Varrow {

class SpriteAnimation_MonoUpdate;

class VisualEffect_SingleRenderer : public VisualEffectBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void SetColors() override;
  void ResetColors() override;

  Ref<SpriteRenderer> colorTarget;
  Shared<Material> sharedMaterial;
};

class VisualEffect_SingleRenderer_Damage final : public VisualEffect_SingleRenderer {};

// Plays a sprite animation beside its tint.
class VisualEffect_SingleRenderer_Die final : public VisualEffect_SingleRenderer {
 public:
  void Describe(Fields& fields) override;

  void StartEffect() override;
  void ResetEffect() override;

 private:
  Ref<SpriteAnimation_MonoUpdate> spriteEffect;  // may be none
};

// All its renderers end up with the first one's material, and its scale pulse always adds.
class VisualEffect_MultiRenderer final : public VisualEffectBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void SetColors() override;
  void ResetColors() override;
  bool AddsScale() const override { return true; }

  std::vector<Ref<SpriteRenderer>> rendererTargets;
  Shared<Material> sharedMaterial;
};

}  // namespace Varrow
