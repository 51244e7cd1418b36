#include "game/ui/framework/motion/old_auto_rotate.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void OldAutoRotateAlways::Describe(Fields& fields) {
  fields("space", space);
  fields("rotation", rotation);
}

void OldAutoRotateAlways::Turn() {
  const Quat turn = Math::FromEuler(rotation * Time::Delta());
  const Ref<Node> node = GetNode();
  if (space == Space::Local) {
    node->SetLocalRotation(node->LocalRotation() * turn);
  } else {
    node->SetRotation(turn * node->Rotation());
  }
}

void OldAutoRotateOnView::Check(Problems& problems) const {
  problems.Require(static_cast<bool>(Get<Renderer>()), "needs a renderer on its object");
}

void OldAutoRotateOnView::OnCreate() {
  if (const Ref<Renderer> renderer = Get<Renderer>()) {
    renderer->OnWillDraw.Subscribe(this, [this] {
      if (ActiveAndEnabled()) Turn();
    });
  }
}

}  // namespace Quorvel::Widgets
