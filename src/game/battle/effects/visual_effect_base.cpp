/*
 * Runs a timed pulse of colour and scale. StartEffect enables the component, OnUpdate moves the
 * timer and applies both, and EndEffect disables it again. Derived classes decide which renderers
 * are coloured and how their colours are put back.
 */
#include "game/battle/effects/visual_effect_base.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Varrow {

void VisualEffectBase::Describe(Fields& fields) {
  fields("duration", duration).Positive();
  fields("resetAfterEnd", resetAfterEnd);
  fields("scaleTarget", scaleTarget).Required();
  fields("xScale", xScale);
  fields("yScale", yScale);
  fields("additiveScale", additiveScale);
  fields("ambient", ambient);
  fields("ambientCurve", ambientCurve);
  fields("color", color);
  fields("colorCurve", colorCurve).Required();
}

void VisualEffectBase::OnCreate() {
  initialScale = scaleTarget->LocalScale();
  // Set once the resting scale is known and before the reset, which would otherwise return early.
  awake = true;
  ResetEffect();
}

void VisualEffectBase::StartEffect() {
  timer = 0;
  SetEnabled(true);
  OnEffectStart.Raise();
}

void VisualEffectBase::EndEffect() {
  SetEnabled(false);
  if (resetAfterEnd) ResetEffect();
  // Raised last, so a listener that starts the effect again is not undone by the reset.
  OnEffectEnd.Raise();
}

void VisualEffectBase::ResetEffect() {
  SetEnabled(false);
  if (!awake) return;  // it does not know the resting look yet
  ResetColors();
  ResetScale();
}

void VisualEffectBase::OnUpdate() {
  timer += Time::Delta();
  SetColors();
  SetScale();
  // Checked after drawing, so progress can pass 1 in the last frame: 0.31 of 0.3 seconds is about
  // 1.03.
  if (timer > duration) EndEffect();
}

void VisualEffectBase::SetColor(Renderer& renderer) const {
  renderer.SetMaterialColor("_Ambient", ambient * Math::Clamp01(ambientCurve.Evaluate(Progress())));
  renderer.SetMaterialColor("_Color", color * Math::Clamp01(colorCurve.Evaluate(Progress())));
}

void VisualEffectBase::SetScale() {
  const float progress = Progress();
  Vec3 target(xScale.Evaluate(progress), yScale.Evaluate(progress), 1);
  if (AddsScale()) target += initialScale;
  // From a resting x of 1, with xScale at 0.2 and the ambient curve at 0.5, adding aims at 1.2 and
  // gives 1.1; without adding it aims at 0.2 and gives 0.6.
  scaleTarget->SetLocalScale(Math::Lerp(initialScale, target, ambientCurve.Evaluate(progress)));
}

void VisualEffectBase::ResetScale() { scaleTarget->SetLocalScale(initialScale); }

}  // namespace Varrow
