#include "engine/render/render_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace {

// Around a view, in world units and as a share of its size: an object that lay farther out in the last frame cannot
// come into sight in this one unless it jumps.
constexpr float kSightMargin = 2;
constexpr float kSightMarginShare = 0.25f;
constexpr float kShiftSlack = 0.01f;

// A carrier's placement, as far as it decides where its descendants lie in the plane.
struct Carried {
  bool operator==(const Carried&) const = default;

  std::array<float, 6> axes{};  // x and y of each
  uint64_t changesBelow = 0;
};

struct Entry {
  Rect bounds;
  Renderer* renderer;
  const Node* node;
  // The nearest object at or above the renderer's that the solver moves, and how it lay when `bounds` were taken.
  // While it lies so but for where it is, the renderer lies where it did around it: a crowd that moves out of sight
  // is then measured without a look at its parts.
  const Node* carrier = nullptr;
  Vec2 carrierAt{0};
  Carried carried;
  int sight;
  uint64_t placement = 0;  // the node's serial when `bounds` were taken: a moved renderer needs no notice
  int layer = 0;
  bool stale = true;
};

Carried CarriedBy(const Node& carrier) {
  const Mat4& world = carrier.WorldMatrix();
  return {{world[0].x, world[0].y, world[1].x, world[1].y, world[2].x, world[2].y}, carrier.ChangesBelow()};
}

const Node* CarrierOf(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent().Get()) {
    if (above->Carrier()) return above;
  }
  return nullptr;
}

struct Sight {
  int gatheredFrame = -1;  // the last frame in which a camera that draws its layer looked at it
  int nearFrame = -1;      // and the last in which one found it near its view
};

struct State {
  std::vector<Entry> entries;
  std::vector<Sight> sights;
  std::vector<int> freeSights;
  uint64_t changes = 0;  // to the list, to bounds or to orders
  int drawn = 0;
};

State& TheState() {
  static State& state = *new State;
  return state;
}

// Whatever would change a gathering: of the list or of any placement.
std::pair<uint64_t, uint64_t> Changes() { return {TheState().changes, Node::MoveCount()}; }

// Bits that sort as the numbers do.
uint64_t Sortable(int value) { return static_cast<uint32_t>(value) ^ 0x80000000u; }
uint64_t Sortable(float value) {
  const auto bits = std::bit_cast<uint32_t>(value + 0.0f);  // adding makes -0 and 0 one value
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

}  // namespace

struct RenderList::Item {
  bool operator<(const Item& other) const {
    if (place != other.place) return place < other.place;
    return tie != other.tie ? tie < other.tie : serial < other.serial;
  }

  uint64_t place;  // the order and the distance, of its group if it has one
  uint64_t tie;    // which group, and its order in there
  uint32_t serial;
  Renderer* renderer;
};

void RenderList::Add(Renderer& renderer) {
  std::vector<Entry>& entries = TheState().entries;
  renderer.slot = static_cast<int>(entries.size());
  TheState().sights[renderer.sightSlot] = {};
  ++TheState().changes;
  entries.push_back({.renderer = &renderer, .node = renderer.GetNode(), .sight = renderer.sightSlot});
}

void RenderList::Remove(Renderer& renderer) {
  if (renderer.slot < 0) return;
  std::vector<Entry>& entries = TheState().entries;
  ++TheState().changes;
  entries[renderer.slot] = entries.back();
  entries[renderer.slot].renderer->slot = renderer.slot;
  entries.pop_back();
  renderer.slot = -1;
}

void RenderList::Invalidate(const Renderer& renderer) {
  if (renderer.slot < 0) return;
  Entry& entry = TheState().entries[renderer.slot];
  entry.stale = true;
  entry.carrier = nullptr;  // it may have gone to another parent
  ++TheState().changes;
}

void RenderList::Reordered() { ++TheState().changes; }

void RenderList::Regroup(const Node& node) {
  ++TheState().changes;
  for (const auto& component : node.Components()) {
    if (Renderer* renderer = component->Cast<Renderer>()) renderer->groupKnown = false;
  }
  for (const Node* child : node.Children()) Regroup(*child);
}

const SortGroup* RenderList::GroupOf(Renderer& renderer) {
  if (!renderer.groupKnown) {
    renderer.group = nullptr;
    for (Ref<Node> node = renderer.GetNode(); node; node = node->Parent()) {
      if (const Ref<SortGroup> group = node->Get<SortGroup>()) renderer.group = group;
    }
    renderer.groupKnown = true;
  }
  return renderer.group.Get();
}

void RenderList::Gather(std::vector<Item>& items, const View& view, LayerMask layers, SortAxis axis) {
  items.clear();
  const int frame = Time::FrameCount();
  const Vec2 margin = glm::max(Vec2(kSightMargin), kSightMarginShare * view.world.Size());
  const Rect near{view.world.min - margin, view.world.max + margin};
  std::vector<Sight>& sights = TheState().sights;
  // Bounds shifted with their carrier differ from those worked out in full by rounding.
  const Rect nearEnough{near.min - kShiftSlack, near.max + kShiftSlack};
  for (Entry& entry : TheState().entries) {
    if (entry.carrier && !entry.stale && layers.Has(entry.layer) && CarriedBy(*entry.carrier) == entry.carried) {
      const Vec2 shift = Vec2(entry.carrier->Position()) - entry.carrierAt;
      if (!Rect{entry.bounds.min + shift, entry.bounds.max + shift}.Overlaps(nearEnough)) {
        sights[entry.sight].gatheredFrame = frame;
        continue;
      }
    }
    Renderer& renderer = *entry.renderer;
    if (entry.stale || entry.node->PlacementSerial() != entry.placement) {
      const bool stale = entry.stale;
      Guarded([&] { entry.bounds = renderer.Bounds(); });
      entry.layer = entry.node->Layer();
      entry.placement = entry.node->PlacementSerial();
      entry.stale = renderer.BoundsVary();
      if (stale) entry.carrier = entry.stale ? nullptr : CarrierOf(*entry.node);
      if (entry.carrier) {
        entry.carrierAt = entry.carrier->Position();
        entry.carried = CarriedBy(*entry.carrier);
      }
    }
    if (!layers.Has(entry.layer)) continue;
    Sight& sight = sights[entry.sight];
    sight.gatheredFrame = frame;
    if (!entry.bounds.Overlaps(near)) continue;
    sight.nearFrame = frame;
    if (!entry.bounds.Overlaps(view.world)) continue;

    const SortGroup* group = GroupOf(renderer);
    const Vec3 position = group ? group->Position() : renderer.Position();
    const float distance = axis == SortAxis::Y ? position.y : position.z;
    const uint64_t owner = group ? group->serial : renderer.serial;
    items.push_back({Sortable(group ? group->order : renderer.order) << 32 | Sortable(-distance),
                     owner << 32 | Sortable(renderer.order), renderer.serial, &renderer});
  }
}

void RenderList::Draw(Painter& painter, const View& view, LayerMask layers, SortAxis axis) {
  static std::vector<Item> items;
  Gather(items, view, layers, axis);

  static std::vector<Ref<Renderer>> watched;
  watched.clear();
  for (const Item& item : items) {
    if (!item.renderer->OnWillDraw.Empty()) watched.push_back(item.renderer);
  }
  const auto before = Changes();
  for (const Ref<Renderer>& renderer : watched) {
    if (renderer) renderer->OnWillDraw.RaiseGuarded();
  }
  // A handler may have changed anything, though most only change a colour.
  if (!watched.empty() && Changes() != before) Gather(items, view, layers, axis);

  std::sort(items.begin(), items.end());
  for (const Item& item : items) Guarded([&] { item.renderer->Draw(painter, view); });
  TheState().drawn += static_cast<int>(items.size());
}

int RenderList::TakeDrawnCount() { return std::exchange(TheState().drawn, 0); }

int RenderList::TakeSight() {
  State& state = TheState();
  if (state.freeSights.empty()) {
    state.sights.emplace_back();
    return static_cast<int>(state.sights.size()) - 1;
  }
  const int sight = state.freeSights.back();
  state.freeSights.pop_back();
  state.sights[sight] = {};
  return sight;
}

void RenderList::GiveBackSight(int sight) { TheState().freeSights.push_back(sight); }

bool RenderList::OutOfSight(int sight) {
  const Sight& seen = TheState().sights[sight];
  return seen.gatheredFrame == Time::FrameCount() - 1 && seen.nearFrame != seen.gatheredFrame;
}
