/*
 * Runs a graphic's colour along a gradient, borrowing the time stepping and channel copying of
 * ColorAnimation but keeping its own time and direction.
 */
#include "game/ui/framework/colors/old_ui_color_animation.h"

#include "engine/canvas/graphic.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void OldUIColorAnimation::Describe(Fields& fields) {
  fields("graphic", graphic);
  fields("gradient", gradient);
  fields("copyMode", copyMode);
  fields("wrapMode", wrapMode);
  fields("speed", speed);
  fields("length", length).Positive();
  fields("randomTime", randomTime);
}

void OldUIColorAnimation::OnCreate() {
  if (!graphic) graphic = Get<Graphic>();
  if (randomTime) time = Random::Looks::Range(0.0f, length);
}

void OldUIColorAnimation::OnUpdate() {
  ColorAnimation::Advance(wrapMode, speed * Time::Delta(), length, time, timeAdvance);
  // The cast goes by number, so both CopyMode enums must keep the same values.
  const auto channels = static_cast<ColorAnimation::CopyMode>(copyMode);
  // The gradient takes a share of the sweep: at length 4, time 1 reads it at 0.25. This is why
  // length must be positive.
  graphic->SetColor(ColorAnimation::Copy(channels, gradient.Evaluate(time / length), graphic->GetColor()));
}

}  // namespace Quorvel::Widgets
