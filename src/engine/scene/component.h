#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/scene/component_class.h"
#include "engine/scene/routine.h"

class Fields;
class Methods;
class Node;
class Problems;

// Behaviour on a scene object. Game code includes "engine/scene/scene.h", which brings all that a component needs.
//
// A life: OnCreate and OnEnable inside the call that first makes the object active; OnStart once, before the first
// step; the steps while it is enabled and its object is active; OnDisable; OnDestroyed. What a hook throws is logged.
class Component : public Tracked {
 public:
  // Declare it again, in public, to run before (negative) or after (positive) other classes in every hook and step.
  static constexpr int kExecutionOrder = 0;

  Component() = default;
  Component(const Component&) = delete;
  ~Component() override;

  // Lists the authored fields, for loading, cloning and checking. A subclass calls its base's first.
  virtual void Describe(Fields&) {}
  // Lists the methods that templates can bind to events and that messages reach by name.
  virtual void Expose(Methods&) {}
  // Rules of its own for the asset check, which calls it on the template.
  virtual void Check(Problems&) const {}

  Node* GetNode() const { return node; }  // never null; store it as a Ref<Node>
  const std::string& ClassName() const { return type->name; }

  // Gates the steps only: calls, events, contacts and routines work on a disabled component.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool ActiveAndEnabled() const { return running; }

  // Short for the same on GetNode().
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position);
  void SetActive(bool active);
  template <class T>
  Ref<T> Get() const;

  // This component as another class or an interface, or null. Much cheaper than a dynamic_cast.
  template <class T>
  T* Cast() {
    return type->Cast<T>(this);
  }

  // Runs the routine up to its first wait, and on from there until it ends, is stopped, or the object is deactivated
  // or destroyed. On an inactive object nothing starts, and the handle is not running.
  RoutineHandle Run(Routine routine);
  void StopRoutines();

  // Removes this component alone, at the end of the frame in which the delay runs out.
  void Remove(float delay = 0, Clock clock = Clock::Scaled);
  void RemoveImmediately();

  // Runs OnStart now if it is still due. For systems that are about to call the component.
  void EnsureStarted();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroyed() {}  // only after OnCreate

  // These reach every created component on an active object, enabled or not.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Notices for the engine's own components. They come on inactive objects too, and must not change the tree.
  virtual void OnAttached() {}           // its fields are set and its tree is whole; also on a template
  virtual void OnParentChanged() {}      // of the object or of an ancestor
  virtual void OnChildrenChanged() {}    // one came, went, changed its place in the order or its active flag
  virtual void OnComponentsChanged() {}  // one came to the object or went
  virtual void OnLayerChanged() {}
  virtual void OnMoved() {}  // the world placement changed; only after WatchPlacement
  // A watcher that has nothing to do while the physics solver shows its bodies where it has them (see
  // Node::SetSolverShowing) is not told of those moves. Calling it again changes that choice.
  void WatchPlacement(bool duringSolverShow = true);

 private:
  friend class LifeCycle;
  friend class Node;
  friend class NodeBuilder;
  friend class StepLists;

  // The steps. Those a class leaves as they are take it off that step's list, so an idle component costs nothing.
  virtual void OnPhysicsStep();
  virtual void OnUpdate();
  virtual void OnLateUpdate();

  Node* node = nullptr;
  ComponentClass* type = nullptr;
  std::vector<RoutineHandle> routines;
  std::array<int, kStepCount> stepSlots{-1, -1, -1};  // its place in each step's list
  bool enabled = true;
  bool created = false;
  bool running = false;  // between OnEnable and OnDisable
  bool started = false;
  bool dying = false;
  bool watchesPlacement = false;
  bool hearsSolverShow = false;
};
