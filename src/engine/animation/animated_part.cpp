/*
 * Poses one node from an animation track. The rest pose is read from the node at construction;
 * `Show` starts from it, lays the track's values over it and writes the channels concerned.
 * `changed` remembers which channels were moved, so that those the next track does not drive are
 * put back to rest. `Follow` keeps the last shown pose as the start of a blend, which lasts while
 * the weight given to `Show` is below 1.
 */
#include "engine/animation/animated_part.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Takes the last key at or before `time`, with no blending: keys of 1 at 0 s and 0 at 1 s give 1
// at 0.9 s and 0 at 1 s. Blended, the value would be above 0 until the end and so count as active.
float HeldValue(const Curve& curve, float time) {
  const std::vector<Curve::Key>& keys = curve.Keys();
  const auto next = std::ranges::upper_bound(keys, time, {}, &Curve::Key::time);
  return next == keys.begin() ? curve.Evaluate(time) : next[-1].value;
}

// Needs at least one sprite. With no times given, the sprites share the clip evenly: 4 sprites
// over 2 s put index 2 at 1.2 s, and the 4 worked out at the very end is clamped to 3. With times,
// a moment before the first gives -1, clamped to 0.
const Shared<Sprite>& SpriteAt(const AnimationTrack& track, float time, float clipLength) {
  const int count = static_cast<int>(track.sprites.size());
  int index = 0;
  if (!track.spriteTimes.empty()) {
    index = static_cast<int>(std::ranges::upper_bound(track.spriteTimes, time) - track.spriteTimes.begin()) - 1;
  } else if (clipLength > 0) {
    index = Math::FloorToInt(time / clipLength * static_cast<float>(count));
  }
  return track.sprites[Math::Clamp(index, 0, count - 1)];
}

}  // namespace

AnimatedPart::AnimatedPart(Node& object)
    : node(&object),
      rect(object.Get<LayoutRect>()),
      group(object.Get<CanvasGroup>()),
      graphic(object.Get<Graphic>()),
      image(object.Get<Image>()),
      renderer(object.Get<Renderer>()),
      spriteRenderer(object.Get<SpriteRenderer>()),
      sight(renderer ? renderer->SightSlot() : -1),
      restRotation(object.LocalRotation()) {
  const Vec2 place = Place();
  const Color tint = Tint();
  rest[kX] = place.x;
  rest[kY] = place.y;
  rest[kScaleX] = object.LocalScale().x;
  rest[kScaleY] = object.LocalScale().y;
  rest[kRed] = tint.r;
  rest[kGreen] = tint.g;
  rest[kBlue] = tint.b;
  // The group comes first, as in `WriteLook`, so that the alpha read here is the one written
  // later.
  rest[kAlpha] = group ? group->Alpha() : tint.a;
  rest[kFill] = image ? image->FillAmount() : 1;
  rest[kActive] = object.ActiveSelf() ? 1 : 0;
  // A blend that begins before anything was shown starts from rest.
  from = shown = rest;
  if (image || spriteRenderer) restSprite = image ? image->GetSprite() : spriteRenderer->GetSprite();
}

// Position, angle, scale and active state need no check, as they are written to the node itself or
// its rect.
void AnimatedPart::Check(const AnimationTrack& wanted, Problems problems) const {
  problems.Require(!wanted.color || graphic || renderer, "nothing there has a colour");
  problems.Require(!wanted.alpha || graphic || renderer || group, "nothing there has an alpha");
  problems.Require(!wanted.fill || image, "no Image there to fill");
  problems.Require(wanted.sprites.empty() || image || spriteRenderer, "nothing there shows a sprite");
}

// Null means no track, so the part goes back to rest. `changed` is left alone, for the next `Show`
// needs it to undo what the previous track did. Starting from `shown` lets a switch in the middle
// of a blend go on from the pose it had reached.
void AnimatedPart::Follow(const AnimationTrack* next) {
  track = next;
  onlyPlaces = !next || (!next->color && !next->alpha && !next->fill && !next->active && next->sprites.empty());
  from = shown;
}

bool AnimatedPart::Holds() const {
  if (!node || (!track && changed.none())) return true;
  // What nobody can see keeps its pose until it comes near a view, if only its placement is animated.
  return onlyPlaces && (changed & ~kPlacement).none() && renderer && Renderer::OutOfSight(sight);
}

void AnimatedPart::Show(float time, float clipLength, float weight) {
  if (Holds()) return;

  shown = rest;
  const Channels driven = track ? Sample(time, shown) : Channels();
  // If the last track drove x and fill and this one only x, fill is still written, from the rest
  // pose.
  const Channels channels = changed | driven;
  // During a blend the old channels are kept, as they must be written until they reach rest. At
  // full weight they are written a last time and forgotten.
  changed = weight < 1 ? channels : driven;
  if (weight < 1) {
    // Stops short of kActive, so the active state is switched at once, not blended.
    for (int i = 0; i < kActive; ++i) shown[i] = Math::Lerp(from[i], shown[i], weight);
  }

  WritePlacement(channels);
  WriteLook(channels);
  if (channels[kSprite]) WriteSprite(driven[kSprite] ? SpriteAt(*track, time, clipLength) : restSprite);
  if (channels[kActive]) node->SetActive(shown[kActive] != 0);
}

// Expects the rest pose in `pose` and returns the channels it has set. Position is added to rest
// and scale multiplies it, while colour, alpha and fill replace it.
AnimatedPart::Channels AnimatedPart::Sample(float time, Pose& pose) const {
  Channels driven;
  const auto set = [&](Channel channel, float value) {
    pose[channel] = value;
    driven.set(channel);
  };

  if (track->x) set(kX, pose[kX] + track->x->Evaluate(time));
  if (track->y) set(kY, pose[kY] + track->y->Evaluate(time));
  if (track->angle) set(kAngle, track->angle->Evaluate(time));
  if (track->scale) {
    const float factor = track->scale->Evaluate(time);
    set(kScaleX, pose[kScaleX] * factor);
    set(kScaleY, pose[kScaleY] * factor);
  }
  // Comes after the common scale and multiplies its result: a rest of 2, a scale of 1.5 and a
  // scaleX of 0.5 give 1.5.
  if (track->scaleX) set(kScaleX, pose[kScaleX] * track->scaleX->Evaluate(time));
  if (track->scaleY) set(kScaleY, pose[kScaleY] * track->scaleY->Evaluate(time));
  if (track->color) {
    const Color color = track->color->Evaluate(time);
    set(kRed, color.r);
    set(kGreen, color.g);
    set(kBlue, color.b);
    set(kAlpha, color.a);
  }
  // After the colour, so that a track with both takes its alpha from here.
  if (track->alpha) set(kAlpha, Math::Clamp01(track->alpha->Evaluate(time)));
  if (track->fill) set(kFill, track->fill->Evaluate(time));
  if (track->active) set(kActive, HeldValue(*track->active, time));
  driven.set(kSprite, !track->sprites.empty());
  return driven;
}

Vec2 AnimatedPart::Place() const { return rect ? rect->AnchoredPosition() : Vec2(node->LocalPosition()); }

Color AnimatedPart::Tint() const { return graphic ? graphic->GetColor() : renderer ? renderer->GetColor() : Color(); }

// An axis that is not concerned keeps its present value, not the rest one, so a track that drives
// x leaves y to whoever else moves the node.
void AnimatedPart::WritePlacement(Channels channels) const {
  const auto pick = [&](Channel channel, float present) { return channels[channel] ? shown[channel] : present; };
  // The curve's angle is a turn from the rest rotation, not from zero.
  if (channels[kAngle]) node->SetLocalRotation(restRotation * Math::RotationZ(shown[kAngle]));
  if (channels[kScaleX] || channels[kScaleY]) {
    const Vec3 scale = node->LocalScale();
    node->SetLocalScale(Vec3(pick(kScaleX, scale.x), pick(kScaleY, scale.y), scale.z));
  }
  if (channels[kX] || channels[kY]) {
    const Vec2 present = Place();
    const Vec2 place{pick(kX, present.x), pick(kY, present.y)};
    if (rect) {
      rect->SetAnchoredPosition(place);
    } else {
      node->SetLocalPosition(Vec3(place, node->LocalPosition().z));
    }
  }
}

void AnimatedPart::WriteLook(Channels channels) const {
  if (channels[kFill] && image) image->SetFillAmount(shown[kFill]);
  // Red stands for the whole colour, as `Sample` sets red, green and blue together. It sets alpha
  // with them too, so past this line alpha is due to be written.
  if (!channels[kRed] && !channels[kAlpha]) return;

  Color tint = Tint();
  if (channels[kRed]) tint = {shown[kRed], shown[kGreen], shown[kBlue], tint.a};
  // With a group the alpha goes there alone, and the tint keeps its own; written to both, it would
  // fade the graphic twice.
  if (group) {
    group->SetAlpha(shown[kAlpha]);
  } else {
    tint.a = shown[kAlpha];
  }
  if (graphic) {
    graphic->SetColor(tint);
  } else if (renderer) {
    renderer->SetColor(tint);
  }
}

void AnimatedPart::WriteSprite(const Shared<Sprite>& sprite) const {
  if (image) {
    image->SetSprite(sprite);
  } else if (spriteRenderer && spriteRenderer->GetSprite() != sprite) {
    spriteRenderer->SetSprite(sprite);
  }
}
