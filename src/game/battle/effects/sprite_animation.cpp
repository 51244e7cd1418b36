/*
 * Steps a sprite renderer through the frames of a clip. Tick gathers time and calls UpdateFrame
 * when a frame is due; the custom version needs its owner to tick it, while the mono version does
 * so from OnUpdate and is switched on and off with playing.
 */
#include "game/battle/effects/sprite_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace Varrow {

void SpriteAnimationClip::Describe(Fields& fields) {
  fields("duration", duration).Positive();
  fields("isLoop", isLoop);
  fields("frames", frames).Required();
  fields("updateDelay", updateDelay);
}

void SpriteAnimation_CustomUpdate::Describe(Fields& fields) {
  fields("target", target).Required();
  fields("animationClip", animationClip);
  fields("autoPlay", autoPlay);
}

void SpriteAnimation_CustomUpdate::OnCreate() { ResetAnimation(); }

void SpriteAnimation_CustomUpdate::OnStart() {
  if (autoPlay) Play();
}

void SpriteAnimation_CustomUpdate::SetClip(Shared<SpriteAnimationClip> clip) {
  animationClip = std::move(clip);
  // A running animation plays on, from the new clip's first frame at the next due tick.
  frameIndex = 0;
  ClipNullCheck();
}

void SpriteAnimation_CustomUpdate::ClipNullCheck() {
  if (!animationClip) Stop();
}

void SpriteAnimation_CustomUpdate::Play() {
  frameIndex = 0;
  isPlaying = true;
  ClipNullCheck();
}

void SpriteAnimation_CustomUpdate::Stop() {
  isPlaying = false;
  frameIndex = 0;
}

// Does not go through Stop, so a mono version stays enabled here and its ticks return early.
void SpriteAnimation_CustomUpdate::ResetAnimation() {
  isPlaying = false;
  frameIndex = 0;
  target->SetSprite(nullptr);
}

void SpriteAnimation_CustomUpdate::Tick(float deltaTime) {
  if (!isPlaying) return;
  updateTimer += deltaTime;
  if (updateTimer <= animationClip->UpdateDelay()) return;
  // Drops the excess: with a delay of 0.1 and ticks of 0.04, the frame comes at 0.12 and counting
  // restarts from 0.
  updateTimer = 0;
  UpdateFrame();
}

void SpriteAnimation_CustomUpdate::UpdateFrame() {
  if (frameIndex >= animationClip->FrameCount()) {
    // Stop zeroes the index, so it must come before the index is set. A single run of 4 frames
    // arrives here with index 4, stops, and shows frame 3 again, which leaves the last frame
    // standing.
    if (!animationClip->isLoop) Stop();
    frameIndex = animationClip->isLoop ? 0 : animationClip->FrameCount() - 1;
  }
  target->SetSprite(animationClip->frames.at(frameIndex++));
}

void SpriteAnimation_MonoUpdate::OnCreate() {
  SpriteAnimation_CustomUpdate::OnCreate();
  SetEnabled(autoPlay);
}

void SpriteAnimation_MonoUpdate::Play() {
  SpriteAnimation_CustomUpdate::Play();
  // Asks instead of assuming true, since the base stops itself when there is no clip.
  SetEnabled(IsPlaying());
}

void SpriteAnimation_MonoUpdate::Stop() {
  SpriteAnimation_CustomUpdate::Stop();
  SetEnabled(false);
}

void SpriteAnimation_MonoUpdate::OnUpdate() { Tick(Time::Delta()); }

}  // namespace Varrow
