/*
 * Changes the scene tree and passes messages through it. Link and Unlink move a node between child
 * lists and tell the parents' components; SetParent adds the checks, the placement and the
 * notices, and LifeCycle::Refresh then settles what is active. Sending gathers the receivers first
 * and calls them afterwards, so the called methods may change the tree.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/life_cycle.h"

namespace {

// A receiver is checked again just before its turn, since an earlier one may have destroyed it or
// switched it off. The answer tells that a method was found, not that it succeeded.
bool Deliver(const std::vector<Ref<Component>>& components, std::string_view method, const Argument& argument) {
  bool delivered = false;
  for (const Ref<Component>& component : components) {
    if (!component || !component->GetNode()->ActiveInHierarchy()) continue;
    if (const Methods::Call call = Methods::Find(*component, method)) {
      delivered = true;
      Guarded([&] { call(argument); });
    }
  }
  return delivered;
}

}  // namespace

Node::Node(std::string name, bool isTemplate) : isTemplate(isTemplate), name(std::move(name)) {
  if (!isTemplate) ++LifeCycle::ObjectCount();
}

Node::~Node() {
  for (const Node* child : children) delete child;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  if (parent && (parent->isTemplate || parent->dying)) throw std::logic_error(parent->Path() + " can take no child");
  auto* node = new Node(std::move(name), false);
  node->Link(parent.Get());
  // Hooks that run in here may already destroy the node. Its memory lasts until the frame's end,
  // so the pointer can still become a Ref.
  LifeCycle::Refresh(*node);
  return node;
}

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Node::SetLayer(int value) {
  if (value < 0 || value >= Layers::kCount) throw std::out_of_range(fmt::format("There is no layer {}", value));
  if (std::exchange(layer, value) != value) Notify(&Component::OnLayerChanged);
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf, active) == active) return;
  if (parent) parent->Notify(&Component::OnChildrenChanged);
  LifeCycle::Refresh(*this);
}

std::vector<Node*>& Node::Siblings() const { return parent ? parent->children : LifeCycle::Roots(); }

void Node::Link(Node* newParent) {
  parent = newParent;
  localChanged = true;
  ++moveCount;
  // A watched subtree must flag its new ancestors, or TellMoved would stop above it and its
  // watchers would miss moves.
  if (!watchers.empty() || watchedBelow) WatchedBelow();
  Siblings().push_back(this);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void Node::Unlink() {
  // Siblings looks at the parent, so the node has to leave the list before the pointer is cleared.
  std::erase(Siblings(), this);
  if (Node* former = std::exchange(parent, nullptr)) former->Notify(&Component::OnChildrenChanged);
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
  if (dying || newParent.Get() == parent) return;
  // IsWithin holds for the node itself too, so neither it nor a descendant can become its parent,
  // which would close a loop.
  if (isTemplate || (newParent && (newParent->isTemplate || newParent->dying || newParent->IsWithin(*this)))) {
    throw std::logic_error(Path() + " cannot move under " + (newParent ? newParent->Path() : "the scene"));
  }
  // Read while the old ancestors still count; Keep::World puts these values back under the new
  // parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  // Moved walks up from the new parent, so the old ancestors must be counted here.
  for (Node* above = parent; above; above = above->parent) ++above->changesBelow;
  Unlink();
  Link(newParent.Get());
  Moved();
  NotifyDown(&Component::OnParentChanged);
  if (keep == Keep::World) SetWorldPlacement(position, rotation, scale);
  LifeCycle::Refresh(*this);
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

int Node::SiblingIndex() const {
  const std::vector<Node*>& siblings = Siblings();
  const auto found = std::ranges::find(siblings, this);
  return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;  // the root of a template, or of something destroyed
  // The node is already out, so the index is one in the remaining list. Of A, B, C, moving A to 2
  // gives B, C, A; SetAsLastSibling passes 3, which is clamped to the same 2.
  siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  if (path.empty()) return const_cast<Node*>(this);
  if (first == ".") return Find(rest);
  if (first == "..") return parent ? parent->Find(rest) : nullptr;
  // For "panel/title" a child named panel is asked for "title". Names may repeat: when the rest is
  // not found below one child, the next of that name is tried.
  for (const Node* child : children) {
    if (child->name != first) continue;
    if (Ref<Node> found = child->Find(rest)) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view wanted) const {
  std::vector<Node*> queue = children;
  // The queue grows while it is read, level by level; an iterator would not survive the
  // insertions.
  for (size_t i = 0; i < queue.size(); ++i) {
    const Node* const next = queue[i];
    if (next->name == wanted) return queue[i];
    queue.insert(queue.end(), next->children.begin(), next->children.end());
  }
  return nullptr;
}

Component& Node::Hold(std::unique_ptr<Component> component, ComponentClass& type) {
  component->node = this;
  component->type = &type;
  return *components.emplace_back(std::move(component));
}

void Node::Adopt(std::unique_ptr<Component> component, ComponentClass& type) {
  Component& added = Hold(std::move(component), type);
  Guarded([&] { added.OnAttached(); });
  Notify(&Component::OnComponentsChanged);
  LifeCycle::Refresh(added);
}

void Node::Notify(void (Component::*notice)()) {
  // The size is read anew on each pass, so a component added by a notice is told too.
  for (size_t i = 0; i < components.size(); ++i) (components[i].get()->*notice)();
}

void Node::NotifyDown(void (Component::*notice)()) {
  Notify(notice);
  for (Node* child : children) child->NotifyDown(notice);
}

bool Node::Send(std::string_view method, const Argument& argument) {
  return Deliver(GetAll<Component>(), method, argument);
}

bool Node::SendDown(std::string_view method, const Argument& argument) {
  return Deliver(GetAllInChildren<Component>(), method, argument);
}

bool Node::SendUp(std::string_view method, const Argument& argument) {
  std::vector<Ref<Component>> receivers;
  // Nearest first: the node's own components, then its parent's, and so on up to the root.
  for (const Node* node = this; node; node = node->parent) node->Collect(receivers);
  return Deliver(receivers, method, argument);
}

void Node::Destroy(float delay, Clock clock) {
  if (isTemplate) throw std::logic_error("The template " + Path() + " cannot be destroyed");
  LifeCycle::DestroyLater(this, nullptr, delay, clock);
}

void Node::DestroyImmediately() {
  if (isTemplate) throw std::logic_error("The template " + Path() + " cannot be destroyed");
  LifeCycle::Destroy(*this);
}
