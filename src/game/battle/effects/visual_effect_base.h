#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class Renderer;

namespace Varrow {

// A timed tint and scale pulse on sprites. Its curves run from 0 to 1 over `duration`. It is enabled only while it
// plays.
class VisualEffectBase : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void StartEffect();  // from the beginning, also when it is playing
  virtual void EndEffect();
  virtual void ResetEffect();  // stops it, and puts colours and scale back

  float Duration() const { return duration; }

  Event<> OnEffectStart;
  Event<> OnEffectEnd;

 protected:
  void OnCreate() override;

  virtual void SetColors() = 0;
  virtual void ResetColors() = 0;
  virtual bool AddsScale() const { return additiveScale; }
  void SetColor(Renderer& renderer) const;

 private:
  void OnUpdate() override;
  void SetScale();
  void ResetScale();
  float Progress() const { return timer / duration; }

  float duration = 0.3f;
  bool resetAfterEnd = true;
  Ref<Node> scaleTarget;  // not the object that flips
  Curve xScale;
  Curve yScale;
  bool additiveScale = true;
  Color ambient{1, 0, 0, 1};
  Curve ambientCurve;  // also blends the scale pulse in
  Color color{1, 0, 0, 1};
  Curve colorCurve;  // scales alpha too: at 0 the sprite is gone

  Vec3 initialScale{1};
  float timer = 0;
  bool awake = false;
};

}  // namespace Varrow
