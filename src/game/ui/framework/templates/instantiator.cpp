/*
 * Puts a copy of the template at this object's position and rotation, on start if authored so, or
 * when called by name.
 */
#include "game/ui/framework/templates/instantiator.h"

#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void Instantiator::Describe(Fields& fields) {
  fields("instantiateOnStart", instantiateOnStart);
  fields("parent", parent);
  fields("source", source).Required();
}

void Instantiator::Expose(Methods& methods) {
  methods("InstantiateObject", [this] { InstantiateObject(); });
}

void Instantiator::OnStart() {
  if (instantiateOnStart) InstantiateObject();
}

void Instantiator::InstantiateObject() const {
  // Without a template the call does nothing.
  if (!source) return;
  Clone(source.Source(), GetNode()->Position(), GetNode()->Rotation(), parent);
}

}  // namespace Quorvel::Widgets
