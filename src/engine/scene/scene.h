#pragma once

// The one header that a component needs: objects, routines, events, fields, templates and cloning.

#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/clone.h"
#include "engine/scene/node.h"
#include "engine/scene/task.h"

// The live objects. Templates are not among them.
namespace Scene {

// Clones "Scenes/<name>"; the children of its root become root objects. Throws when there is no such template.
void Load(std::string_view name);

const std::vector<Node*>& Roots();
int ObjectCount();

// The first active object with that name, or with a path that ends like "panel/title".
Ref<Node> Find(std::string_view path);

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  for (const Node* root : Roots()) {
    if (inactive == Inactive::Skip && !root->ActiveSelf()) continue;
    const std::vector<Ref<T>> below = root->GetAllInChildren<T>(inactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
  for (const Node* root : Roots()) {
    if (inactive == Inactive::Skip && !root->ActiveSelf()) continue;
    if (Ref<T> found = root->GetInChildren<T>(inactive)) return found;
  }
  return nullptr;
}

}  // namespace Scene
