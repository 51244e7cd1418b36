#pragma once

#include <functional>

#include "engine/canvas/layout_rect.h"
#include "engine/scene/scene.h"

namespace Quorvel {

// The common base of views.
class Base : public Component {
 public:
  // The object's own active flag.
  virtual bool Visible() const { return GetNode()->ActiveSelf(); }
  virtual void SetVisible(bool visible) { SetActive(visible); }

  // None for an object that is no UI object.
  Ref<LayoutRect> GetLayoutRect() const { return Get<LayoutRect>(); }
  Ref<LayoutRect> ParentLayoutRect() const;

  void DestroyGameObject(float delay = 0) { GetNode()->Destroy(delay); }
  void DestroyScript(float delay) { Remove(delay); }

  // After that much scaled time, or at once for 0.001 s or less. Dropped if the object is deactivated or destroyed
  // first.
  void DelayCall(float seconds, std::function<void()> callback);
};

}  // namespace Quorvel
