/*
 * Brings a template's objects to life and finds live ones by name or path. It keeps no state: the
 * roots and the count come from LifeCycle.
 */
#include "engine/scene/scene.h"

#include "engine/scene/life_cycle.h"
#include "engine/scene/node_builder.h"

namespace Scene {
namespace {

bool PathEndsWith(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return node.Name() == path;
  // Matches from the last segment upwards: "panel/title" needs a node "title" whose parent is
  // "panel", whatever stands above them.
  return node.Name() == path.substr(slash + 1) && node.Parent() && PathEndsWith(*node.Parent(), path.substr(0, slash));
}

Ref<Node> FindAmong(const std::vector<Node*>& nodes, std::string_view path) {
  for (Node* node : nodes) {
    // Skips the whole subtree too. The search is depth first, so a node is tried before its
    // children and they before its next sibling.
    if (!node->ActiveInHierarchy()) continue;
    if (PathEndsWith(*node, path)) return node;
    if (Ref<Node> found = FindAmong(node->Children(), path)) return found;
  }
  return nullptr;
}

}  // namespace

void Load(std::string_view name) {
  const std::string path = fmt::format("Scenes/{}", name);
  const Template<> scene = Assets::LoadTemplate(path);
  if (!scene) throw std::runtime_error(fmt::format("There is no scene \"{}\" ({}.json)", name, path));
  CloneMap map;
  LifeCycle::Refresh(NodeBuilder::Disband(NodeBuilder::Copy(*scene.Source(), nullptr, map)));
}

const std::vector<Node*>& Roots() { return LifeCycle::Roots(); }
int ObjectCount() { return LifeCycle::ObjectCount(); }
Ref<Node> Find(std::string_view path) { return FindAmong(Roots(), path); }

}  // namespace Scene
