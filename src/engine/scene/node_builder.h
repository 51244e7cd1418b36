#pragma once

#include <memory>

#include "engine/scene/node.h"

class CloneMap;

// Puts whole trees together while no hook can see them: for the template reader and for cloning.
class NodeBuilder {
 public:
  static std::unique_ptr<Node> NewTemplateRoot(std::string name);
  static Node& AddChild(Node& parent, std::string name);
  static Component& AddComponent(Node& node, ComponentClass& type);
  static void SetActive(Node& node, bool active) { node.activeSelf = active; }
  // Tells the tree's components that their fields are set.
  static void Attach(Node& root);

  // A finished copy in the scene, none of whose components is created yet. `map` gets every pair.
  static Node& Copy(const Node& source, Node* parent, CloneMap& map);
  // Makes a root object of each child of a fresh copy, and drops the copy's own root.
  static std::vector<Node*> Disband(Node& root);

 private:
  static void CopyTree(const Node& source, Node& copy, CloneMap& map);
  static void CopyFields(const Node& source, Node& copy, const CloneMap& map);
};
