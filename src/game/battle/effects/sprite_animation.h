#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

class Sprite;
class SpriteRenderer;

namespace Varrow {

class SpriteAnimationClip final : public Asset {
 public:
  void Describe(Fields& fields) override;

  int FrameCount() const { return static_cast<int>(frames.size()); }
  // Seconds a frame. Unless `updateDelay` is authored, the frames share the duration.
  float UpdateDelay() const { return updateDelay.value_or(frames.empty() ? duration : duration / FrameCount()); }

  float duration = 0.3f;
  bool isLoop = true;
  std::vector<Shared<Sprite>> frames;
  std::optional<float> updateDelay;
};

// Shows a clip's frames in turn, as its owner ticks it. The target is blank from a reset until the first frame is due.
class SpriteAnimation_CustomUpdate : public Component {
 public:
  void Describe(Fields& fields) override;

  const Shared<SpriteAnimationClip>& Clip() const { return animationClip; }
  void SetClip(Shared<SpriteAnimationClip> clip);
  bool IsPlaying() const { return isPlaying; }
  void SetIsPlaying(bool playing) { isPlaying = playing; }

  virtual void Play();  // without a clip it stays stopped
  virtual void Stop();
  void ResetAnimation();
  void Tick(float deltaTime);
  void UpdateFrame();  // shows the next frame now

 protected:
  void OnCreate() override;
  void OnStart() override;

  bool autoPlay = false;

 private:
  void ClipNullCheck();

  Ref<SpriteRenderer> target;
  Shared<SpriteAnimationClip> animationClip;
  float updateTimer = 0;
  int frameIndex = 0;
  bool isPlaying = false;
};

// Ticks itself, on scaled time.
class SpriteAnimation_MonoUpdate final : public SpriteAnimation_CustomUpdate {
 public:
  void Play() override;
  void Stop() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace Varrow
