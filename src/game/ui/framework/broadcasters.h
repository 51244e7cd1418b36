#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "game/ui/framework/colors/color_animation.h"
#include "game/ui/framework/motion/auto_motion.h"
#include "game/ui/framework/motion/auto_move_on_path.h"

namespace Quorvel::Widgets {

// For templates to bind: plays or stops every widget of those kinds, or only those whose objects have a tag.
template <class... Kinds>
class Broadcaster : public Component {
 public:
  void Describe(Fields& fields) override { fields("targetTag", targetTag); }
  void Expose(Methods& methods) override {
    methods("PlayAll", [this](bool reset) { PlayAll(reset); });
    methods("StopAll", [this] { StopAll(); });
  }

  void PlayAll(bool reset) { (Kinds::PlayAllByTag(targetTag, reset), ...); }
  void StopAll() { (Kinds::StopAllByTag(targetTag), ...); }

 private:
  std::string targetTag;  // empty for all
};

class AutoMoveBroadcaster final : public Broadcaster<AutoMoveBase, UiAutoMove> {};
class AutoRotateBroadcaster final : public Broadcaster<AutoRotateBase> {};
class AutoScaleBroadcaster final : public Broadcaster<AutoScaleBase> {};
class AutoMoveOnPathBroadcaster final : public Broadcaster<AutoMoveOnPath> {};
class ColorAnimationBroadcaster final : public Broadcaster<ColorAnimation3D, UiColorAnimation> {};

}  // namespace Quorvel::Widgets
