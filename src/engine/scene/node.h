#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/methods.h"

// Whether a look-up also enters objects that are switched off.
enum class Inactive { Skip, Include };

// What stays as it is when an object gets another parent.
enum class Keep { Local, World };

// A scene object: a named place in the tree that carries components. The scene owns it; hold it by `Ref<Node>`.
class Node final : public Tracked {
 public:
  // An empty, active object.
  static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

  Node(const Node&) = delete;
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  std::string Path() const;  // the names from its root down, joined by "/"
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value);

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);
  bool IsTemplate() const { return isTemplate; }  // inert: it can be read and cloned, and nothing on it runs

  // The tree.

  Ref<Node> Parent() const { return parent; }
  void SetParent(Ref<Node> newParent, Keep keep = Keep::Local);
  bool IsWithin(const Node& ancestor) const;  // true for the object itself too
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<Node> Child(int index) const { return children.at(index); }
  // The live list: walk it by index, or copy it, if the loop may change the tree.
  const std::vector<Node*>& Children() const { return children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  void SetAsLastSibling();
  // By a path of names, such as "panel/title"; "." and ".." work as in a file system.
  Ref<Node> Find(std::string_view path) const;
  Ref<Node> FindDescendant(std::string_view wanted) const;  // the shallowest of that name, active or not

  // The placement. Names without "Local" are in world space.

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, 0)); }
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 WorldScale() const;  // the product of the local scales up the tree
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, 0)); }
  void SetRotation(Quat rotation);

  // The rotation about z, in degrees, and the directions it gives to +x and +y.
  float Angle() const { return Math::AngleOf(Right()); }
  float LocalAngle() const { return Math::AngleOf(localRotation * Vec3(1, 0, 0)); }
  void SetAngle(float angle) { SetRotation(Math::RotationZ(angle)); }
  void SetLocalAngle(float angle) { SetLocalRotation(Math::RotationZ(angle)); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  void SetRight(Vec2 direction) { SetAngle(Math::AngleOf(direction)); }
  void SetUp(Vec2 direction) { SetAngle(Math::SignedAngle({0, 1}, direction)); }

  const Mat4& WorldMatrix() const {
    if (checkedAt != moveCount) RefreshWorld();
    return world;
  }
  // Changes whenever the world placement is worked out anew, which it is only after it may have changed: a component
  // that keeps something derived from the placement can compare it instead of being told of every move.
  uint64_t PlacementSerial() const {
    WorldMatrix();
    return worldSerial;
  }
  // Of all objects since start-up: when it has not changed, nothing has moved.
  static uint64_t MoveCount() { return moveCount; }
  // Of the moves of its descendants, and of their changes of parent: when it has not changed, all below lies as it
  // did around this object, whose own moves alone shift it.
  uint64_t ChangesBelow() const { return changesBelow; }
  // An object that the physics solver moves, which the render list measures what is below it from.
  bool Carrier() const { return carrier; }
  void SetCarrier(bool value) { carrier = value; }
  // For the physics solver, around putting its bodies where it has them: then only the watchers that asked to hear
  // of such moves are told. A crowd's bodies move two or three times a frame, and their watchers rarely care.
  static void SetSolverShowing(bool showing) { solverShowing = showing; }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;  // 0 along an axis whose scale is 0

  // Components. `T` may be a class, a base class or an interface.

  // On an active object the new component's OnCreate and OnEnable run inside the call.
  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Adopt(std::move(component), ComponentClass::Of<T>());
    return added;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* match = component->Cast<T>()) return Ref<T>::Known(match, component->Lifetime());
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  // The object itself comes first, whether active or not; then its descendants, depth first.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found;
    Visit(inactive, [&](const Node& node) { return !(found = node.Get<T>()); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Visit(inactive, [&](const Node& node) { return node.Collect(found), true; });
    return found;
  }
  // The object itself, then each ancestor.
  template <class T>
  Ref<T> GetInParent(Inactive inactive = Inactive::Skip) const {
    for (const Node* node = this; node; node = node->parent) {
      if (inactive == Inactive::Skip && !node->activeInHierarchy) continue;
      if (Ref<T> found = node->Get<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Calls every method exposed under that name on active objects. Answers whether there was one.
  bool Send(std::string_view method, const Argument& argument = {});
  bool SendDown(std::string_view method, const Argument& argument = {});  // also to its descendants
  bool SendUp(std::string_view method, const Argument& argument = {});    // also to its ancestors

  // At the end of the frame in which the delay runs out, with its children. Harmless twice.
  void Destroy(float delay = 0, Clock clock = Clock::Scaled);
  void DestroyImmediately();

 private:
  friend class Component;
  friend class LifeCycle;
  friend class NodeBuilder;

  Node(std::string name, bool isTemplate);

  // Stops as soon as `visit` answers false.
  template <class Visitor>
  bool Visit(Inactive inactive, const Visitor& visit) const {
    if (!visit(*this)) return false;
    for (const Node* child : children) {
      if ((inactive == Inactive::Include || child->activeSelf) && !child->Visit(inactive, visit)) return false;
    }
    return true;
  }
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = component->Cast<T>()) found.push_back(Ref<T>::Known(match, component->Lifetime()));
    }
  }

  Component& Hold(std::unique_ptr<Component> component, ComponentClass& type);
  void Adopt(std::unique_ptr<Component> component, ComponentClass& type);
  std::vector<Node*>& Siblings() const;
  void Link(Node* newParent);
  void Unlink();
  void Notify(void (Component::*notice)());
  void NotifyDown(void (Component::*notice)());
  void SetWorldPlacement(Vec3 position, Quat rotation, Vec3 scale);
  void Moved();
  void TellMoved();
  void WatchedBelow();
  void RefreshWorld() const;
  Mat4 LocalMatrix() const;

  // The world placement is worked out when it is read, from the parent's: a move touches only the object moved, and
  // its descendants see it through the parent's serial.
  // What a read of the placement looks at comes first, within one cache line: a crowd's parts are read by the
  // thousand each frame.
  static inline uint64_t moveCount = 1;
  static inline bool solverShowing = false;
  Node* parent = nullptr;
  mutable uint64_t checkedAt = 0;  // the move count when `world` was last found current, as it is until a move
  mutable uint64_t worldSerial = 0;
  mutable uint64_t parentSerial = 0;  // the parent's, when `world` was worked out
  mutable bool localChanged = true;
  bool watchedBelow = false;  // by a component on a descendant; never cleared, so it may be stale the safe way
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool isTemplate;
  bool dying = false;
  int layer = 0;
  mutable Mat4 world{1};
  Vec3 localPosition{0};
  Quat localRotation = Math::kNoRotation;
  Vec3 localScale{1};
  std::vector<Node*> children;  // owned
  std::vector<std::unique_ptr<Component>> components;
  std::vector<Component*> watchers;  // those of `components` that watch the placement, in the order they began to
  int solverShowWatchers = 0;        // of them, those that hear of the solver's showing too
  uint64_t changesBelow = 0;
  bool carrier = false;
  std::string name;
  std::string tag;
};

inline Vec3 Component::Position() const { return node->Position(); }
inline void Component::SetPosition(Vec3 position) { node->SetPosition(position); }
inline void Component::SetPosition(Vec2 position) { node->SetPosition(position); }
inline void Component::SetActive(bool active) { node->SetActive(active); }

template <class T>
Ref<T> Component::Get() const {
  return node->Get<T>();
}
