/*
 * Moves a time along a gradient and writes the colour found there to a graphic or a renderer's
 * material. Play saves the present colour and enables the widget, Step advances and writes, and
 * Stop puts the saved colour back. The derived classes supply the target through GetColor and
 * SetColor, which need IsReferenceAvailable to hold.
 */
#include "game/ui/framework/colors/color_animation.h"

#include "engine/canvas/graphic.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

Color ColorAnimation::Copy(CopyMode mode, Color source, Color current) {
  if (mode == CopyMode::RGB) return source.WithAlpha(current.a);
  return mode == CopyMode::Alpha ? current.WithAlpha(source.a) : source;
}

void ColorAnimation::Advance(AnimationMode mode, float step, float length, float& time, float& direction) {
  switch (mode) {
    case AnimationMode::PingPong:
      time = Math::Clamp(time + direction * step, 0, length);
      // The clamp lands exactly on an end, which makes these comparisons reliable. With length 1,
      // a time of 0.9 and a step of 0.3 give 1 and a turn; the next step gives 0.7.
      if (time == 0 || time == length) direction = -direction;
      break;
    case AnimationMode::Loop:
      // The overshoot is dropped: 0.9 plus 0.3 restarts at 0, not at 0.2.
      time = time + step > length ? 0 : time + step;
      break;
    case AnimationMode::Once:
      if (time < length) time = Math::Clamp(time + step, 0, length);
      break;
  }
}

void ColorAnimation::Describe(Fields& fields) {
  Broadcastable::Describe(fields);
  fields("animationMode", animationMode);
  fields("copyMode", copyMode);
  fields("color", color);
  fields("speed", speed);
}

void ColorAnimation::Play(bool reset) {
  if (!IsReferenceAvailable()) return;
  SetIsPlaying(true);
  initialColor = GetColor();
  SetEnabled(true);
  // Only the time is reset; a ping-pong keeps the direction it had.
  if (reset) time = 0;
}

void ColorAnimation::Stop() {
  // Without this check, a Stop before the first Play would write a colour that was never saved.
  if (!IsPlaying()) return;
  SetIsPlaying(false);
  SetEnabled(false);
  if (IsReferenceAvailable()) SetColor(initialColor);
}

void ColorAnimation::Step() {
  ReadDeltaTime();
  if (!IsReferenceAvailable()) return;
  // The length is 1, so time is the gradient position itself: speed 2 over 0.1 seconds moves it by
  // 0.2.
  Advance(animationMode, speed * deltaTime, 1, time, timeDirection);
  // The present colour is read anew each step, so channels outside the copy mode keep what other
  // code gives them.
  SetColor(Copy(copyMode, color.Evaluate(time), GetColor()));
}

void UiColorAnimation::Describe(Fields& fields) {
  ColorAnimation::Describe(fields);
  fields("target", target).Required();
}

Color UiColorAnimation::GetColor() const { return target->GetColor(); }
void UiColorAnimation::SetColor(Color value) { target->SetColor(value); }

void ColorAnimation3D::Describe(Fields& fields) {
  ColorAnimation::Describe(fields);
  fields("target", target).Required();
  fields("targetMaterialElement", targetMaterialElement).AtLeast(0);
}

// A renderer has one material.
bool ColorAnimation3D::IsReferenceAvailable() const { return target && targetMaterialElement == 0; }
Color ColorAnimation3D::GetColor() const { return target->MaterialColor("_Color"); }
void ColorAnimation3D::SetColor(Color value) { target->SetMaterialColor("_Color", value); }

}  // namespace Quorvel::Widgets
