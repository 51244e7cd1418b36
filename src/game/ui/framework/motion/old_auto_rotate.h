#pragma once

#include "engine/scene/component.h"
#include "game/ui/framework/motion/auto_motion.h"

namespace Quorvel::Widgets {

// Turns its own node at a constant speed, for older templates.
class OldAutoRotateAlways : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Turn();

 private:
  void OnUpdate() override { Turn(); }

  Space space = Space::Local;
  Vec3 rotation{0};  // degrees a second about each axis
};

// The same, only while a camera draws the renderer on its object.
class OldAutoRotateOnView final : public OldAutoRotateAlways {
 public:
  void Check(Problems& problems) const override;

 private:
  void OnCreate() override;
  void OnUpdate() override {}
};

}  // namespace Quorvel::Widgets
