#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "engine/scene/methods.h"

namespace Quorvel::Widgets {

// Clones its template where it stands, under `parent` or at the root.
class Instantiator final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;  // "InstantiateObject"

  void InstantiateObject() const;

 private:
  void OnStart() override;

  bool instantiateOnStart = false;
  Ref<Node> parent;
  Template<Node> source;
};

}  // namespace Quorvel::Widgets
