/*
 * Builds trees by writing the links directly, so that components hear nothing until the tree is
 * whole. Copy makes two passes: the first creates the nodes and components and enters the pairs in
 * the map, the second fills the fields with that map at hand. Only then does the copy join its
 * parent and learn that it is attached.
 */
#include "engine/scene/node_builder.h"

#include "engine/assets/fields.h"
#include "engine/scene/life_cycle.h"

std::unique_ptr<Node> NodeBuilder::NewTemplateRoot(std::string name) {
  return std::unique_ptr<Node>(new Node(std::move(name), true));
}

Node& NodeBuilder::AddChild(Node& parent, std::string name) {
  Node& child = *parent.children.emplace_back(new Node(std::move(name), parent.isTemplate));
  child.parent = &parent;
  return child;
}

Component& NodeBuilder::AddComponent(Node& node, ComponentClass& type) { return node.Hold(type.create(), type); }

void NodeBuilder::Attach(Node& root) {
  // The count is taken beforehand: a component that OnAttached adds gets its own call in
  // Node::Adopt.
  for (size_t i = 0, count = root.components.size(); i < count; ++i) Guarded([&] { root.components[i]->OnAttached(); });
  for (Node* child : root.children) Attach(*child);
}

Node& NodeBuilder::Copy(const Node& source, Node* parent, CloneMap& map) {
  if (parent && (parent->isTemplate || parent->dying)) throw std::logic_error(parent->Path() + " can take no child");
  Node& copy = *new Node(source.name, false);
  CopyTree(source, copy, map);
  // Needs the complete map, as a field may refer to a node that comes later in the tree.
  CopyFields(source, copy, map);

  copy.parent = parent;
  copy.Siblings().push_back(&copy);
  Attach(copy);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
  return copy;
}

void NodeBuilder::CopyTree(const Node& source, Node& copy, CloneMap& map) {
  map.Add(source, copy);
  copy.tag = source.tag;
  copy.layer = source.layer;
  copy.activeSelf = source.activeSelf;
  copy.localPosition = source.localPosition;
  copy.localRotation = source.localRotation;
  copy.localScale = source.localScale;
  for (const auto& original : source.components) {
    Component& component = AddComponent(copy, *original->type);
    component.enabled = original->enabled;
    map.Add(*original, component);
  }
  for (const Node* child : source.children) CopyTree(*child, AddChild(copy, child->name), map);
}

void NodeBuilder::CopyFields(const Node& source, Node& copy, const CloneMap& map) {
  // CopyTree appended components and children in the source's order, so equal indices make a pair.
  for (size_t i = 0; i < source.components.size(); ++i) {
    FieldDetail::CopyFields(FieldDetail::DescriberOf(*copy.components[i]),
                            FieldDetail::DescriberOf(*source.components[i]), map);
  }
  for (size_t i = 0; i < source.children.size(); ++i) CopyFields(*source.children[i], *copy.children[i], map);
}

std::vector<Node*> NodeBuilder::Disband(Node& root) {
  // A copy of the list, as Unlink takes each child out of the original.
  const std::vector<Node*> children = root.children;
  for (Node* child : children) {
    child->Unlink();
    child->Link(nullptr);
    child->Moved();
    child->NotifyDown(&Component::OnParentChanged);
  }
  // By now the root has no children to take along. They kept their local placement, so one at (1,
  // 0) under a root at (5, 0) now lies at (1, 0) in the world.
  LifeCycle::Destroy(root);
  return children;
}
