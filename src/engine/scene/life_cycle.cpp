/*
 * Switches objects and components on and off, starts them, and destroys them in two stages. Each
 * change first settles the flags of the whole subtree, gathers the affected components in a Batch
 * sorted by execution order, and only then runs hooks, which may themselves switch, create or
 * destroy anything. Components therefore travel as Refs, and conditions are asked again after
 * hooks. Destroying ends lifetimes at once but leaves the memory to DestroyDue, once a frame. The
 * roots, queues and the dead live in one shared State.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/step_lists.h"

namespace {

// A destruction that waits for its time. Component::Remove leaves `node` null; DestroyDue handles
// whichever of the two is still alive.
struct Doomed {
  Ref<Node> node;
  Ref<Component> component;
  Clock clock;
  double deadline;
};

struct State {
  std::vector<Node*> roots;  // owned
  int objectCount = 0;
  std::vector<Ref<Component>> pendingStarts;
  std::vector<Doomed> doomed;
  // The dead are freed at the frame's end, because their code may still be on the stack.
  std::vector<std::unique_ptr<Node>> deadNodes;
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<Ref<Component>> batches;
};

State& TheScene() {
  static State& state = *new State;
  return state;
}

}  // namespace

// Components whose hooks are about to run. Nested batches share one stack, so that switching an object allocates
// nothing.
class LifeCycle::Batch {
 public:
  // Cuts the shared stack back to where this batch began, so batches must end in the reverse order
  // of their making, as local variables do.
  ~Batch() { stack.resize(first); }

  void Add(Ref<Component> component) { stack.push_back(component); }

  // An insertion sort is stable without a buffer, but too slow for a whole crowd that comes in one frame.
  void SortByExecutionOrder() {
    const auto order = [](const Ref<Component>& component) { return component ? component->type->executionOrder : 0; };
    const auto begin = stack.begin() + static_cast<ptrdiff_t>(first);
    constexpr ptrdiff_t kCrowd = 2048;
    // For a large batch this does the whole sort, and the loop below then finds nothing to move.
    if (stack.end() - begin > kCrowd) std::ranges::stable_sort(begin, stack.end(), {}, order);
    for (auto next = begin; next != stack.end(); ++next) {
      if (next == begin || order(next[-1]) <= order(*next)) continue;
      // Moves the element behind the last one whose order is not greater. Orders 0, 5, -1 become
      // -1, 0, 5, and equal ones keep the order in which they were added.
      std::rotate(std::ranges::upper_bound(begin, next, order(*next), {}, order), next, next + 1);
    }
  }

  template <class Visitor>
  void ForEachAlive(const Visitor& visit) const {
    // Goes by index because a nested batch may grow the vector and move its storage. Components
    // destroyed by an earlier hook read as null and are skipped.
    for (size_t i = first, end = stack.size(); i < end; ++i) {
      if (Component* component = stack[i].Get()) visit(*component);
    }
  }

 private:
  std::vector<Ref<Component>>& stack = TheScene().batches;
  // An index and not an iterator, for the same reason: the stack may be reallocated while this
  // batch lives.
  size_t first = stack.size();
};

std::vector<Node*>& LifeCycle::Roots() { return TheScene().roots; }
int& LifeCycle::ObjectCount() { return TheScene().objectCount; }

void LifeCycle::UpdateActive(Node& node, bool parentActive, Batch& changed) {
  const bool active = parentActive && node.activeSelf && !node.isTemplate && !node.dying;
  // If this node does not change, nothing below it does, so the subtree is skipped.
  if (active == node.activeInHierarchy) return;
  node.activeInHierarchy = active;
  // Added before the children's, so at equal execution order a parent's hooks run before those of
  // its descendants.
  for (const auto& component : node.components) changed.Add(component.get());
  for (Node* child : node.children) UpdateActive(*child, active, changed);
}

void LifeCycle::Refresh(std::span<Node* const> nodes) {
  Batch changed;
  for (Node* node : nodes) UpdateActive(*node, !node->parent || node->parent->activeInHierarchy, changed);
  changed.SortByExecutionOrder();
  // Hooks run only after every flag in the batch is set, so each sees the final active state of
  // all the nodes given.
  changed.ForEachAlive([](Component& component) { Refresh(component); });
}

void LifeCycle::Refresh(Node& node) { Refresh(std::array{&node}); }

// Brings one component in line with its flags, running just the hooks that this takes. It can be
// called at any time, also from a hook of the same component, because each flag is set before its
// hook runs.
void LifeCycle::Refresh(Component& component) {
  const auto live = [&] { return component.node->activeInHierarchy && !component.dying; };
  if (!live()) component.StopRoutines();
  if (live() && !component.created) {
    component.created = true;
    Guarded([&] { component.OnCreate(); });
  }

  // Asked afresh, since OnCreate may have disabled the component, deactivated its object or
  // destroyed either.
  const bool shouldRun = live() && component.enabled;
  if (shouldRun == component.running) return;
  component.running = shouldRun;
  if (!shouldRun) {
    StepLists::Leave(component);
    Guarded([&] { component.OnDisable(); });
    return;
  }
  if (component.started) {
    StepLists::Join(component);
  } else {
    // OnStart waits for StartPending. A component switched off and on before that is queued twice,
    // and `started` keeps the second entry from starting it again.
    TheScene().pendingStarts.push_back(&component);
  }
  Guarded([&] { component.OnEnable(); });
}

void LifeCycle::Start(Component& component) {
  // Set first, so that EnsureStarted called from within OnStart does not run it a second time.
  component.started = true;
  Guarded([&] { component.OnStart(); });
  if (component.running) StepLists::Join(component);
}

void LifeCycle::StartPending() {
  auto& pending = TheScene().pendingStarts;
  // An OnStart may enable further components; they land in the emptied queue and are started in
  // the next round.
  while (!pending.empty()) {
    Batch starting;
    for (const Ref<Component>& component : pending) starting.Add(component);
    pending.clear();
    starting.SortByExecutionOrder();
    starting.ForEachAlive([](Component& component) {
      // One that was disabled meanwhile is dropped here; enabling it queues it again.
      if (component.running && !component.started) Start(component);
    });
  }
}

void LifeCycle::DestroyLater(Ref<Node> node, Ref<Component> component, float delay, Clock clock) {
  constexpr double kRoundingSlack = 1e-6;
  // A deadline slightly early keeps rounding from costing an extra frame: at time 2, a delay of
  // 0.5 is due from 2.499999. Without a delay the deadline is 0, so the next DestroyDue takes it.
  TheScene().doomed.push_back({node, component, clock, delay > 0 ? Time::Now(clock) + delay - kRoundingSlack : 0});
}

void LifeCycle::MarkDying(Node& node, Batch& components) {
  node.dying = true;
  node.activeInHierarchy = false;
  for (const auto& component : node.components) components.Add(component.get());
  for (Node* child : node.children) MarkDying(*child, components);
}

void LifeCycle::Finish(Component& component) {
  // Clearing `created` makes sure that OnDestroyed runs at most once, and not at all without an
  // OnCreate.
  if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroyed(); });
}

// From here on every Ref into the subtree reads as null, though the memory is still there.
void LifeCycle::Bury(Node& node) {
  for (Node* child : node.children) Bury(*child);
  for (const auto& component : node.components) component->EndLifetime();
  node.EndLifetime();
  --ObjectCount();
}

void LifeCycle::Destroy(Node& node) {
  if (node.dying) return;
  {
    Batch components;
    MarkDying(node, components);
    components.SortByExecutionOrder();
    // Two passes, so that the whole subtree has had its OnDisable before the first OnDestroyed
    // runs. Routines are stopped in the first.
    components.ForEachAlive([](Component& component) { Refresh(component); });
    components.ForEachAlive(Finish);
  }
  if (!node.Lifetime().Alive()) return;  // a hook destroyed an ancestor, which took this object with it
  node.Unlink();
  Bury(node);
  // Takes over ownership of the node, which Unlink has just taken out of the tree.
  TheScene().deadNodes.emplace_back(&node);
}

void LifeCycle::Destroy(Component& component) {
  if (std::exchange(component.dying, true)) return;
  // With `dying` set, Refresh sees the component as not live: it stops the routines, leaves the
  // step lists and runs OnDisable.
  Refresh(component);
  Finish(component);
  component.EndLifetime();

  Node& node = *component.node;
  // Searched only now, because the hooks above may have added or removed components and shifted
  // the list.
  const auto held = std::ranges::find(node.components, &component, &std::unique_ptr<Component>::get);
  TheScene().deadComponents.push_back(std::move(*held));
  node.components.erase(held);
  if (component.watchesPlacement) std::erase(node.watchers, &component);
  if (component.hearsSolverShow) --node.solverShowWatchers;
  if (!node.dying) node.Notify(&Component::OnComponentsChanged);
}

void LifeCycle::DestroyDue() {
  State& scene = TheScene();
  for (size_t i = 0; i < scene.doomed.size(); ++i) {  // hooks may doom more
    // A copy, because a hook that dooms something else may reallocate the vector.
    const Doomed entry = scene.doomed[i];
    if (Time::Now(entry.clock) < entry.deadline) continue;
    if (entry.node) Destroy(*entry.node);
    if (entry.component) Destroy(*entry.component);
  }
  // What has been destroyed reads as null by now, as does anything that died some other way before
  // its deadline; the rest waits on.
  std::erase_if(scene.doomed, [](const Doomed& entry) { return !entry.node && !entry.component; });

  // One at a time, because a destructor may destroy something else.
  const auto freeAll = [](auto& dead) {
    while (!dead.empty()) {
      const auto last = std::move(dead.back());
      // Popped while `last` still holds the object, so its destructor runs at the end of the loop
      // body, when the list is consistent again.
      dead.pop_back();
    }
  };
  freeAll(scene.deadComponents);
  freeAll(scene.deadNodes);
}

void LifeCycle::TellAll(const std::function<void(Component&)>& tell) {
  Batch all;
  for (const Node* root : Roots()) {
    root->Visit(Inactive::Skip, [&](const Node& node) {
      for (const auto& component : node.components) all.Add(component.get());
      return true;
    });
  }
  all.SortByExecutionOrder();
  all.ForEachAlive([&](Component& component) {
    // Asked at the time of the call, since an earlier listener may have deactivated this object.
    if (component.created && component.node->activeInHierarchy) Guarded([&] { tell(component); });
  });
}

void LifeCycle::TellPaused(bool paused) {
  TellAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void LifeCycle::TellQuit() {
  TellAll([](Component& component) { component.OnApplicationQuit(); });
}
