/*
 * Flattens the UI trees into entries in drawing order, each with its transform, clip, alpha and
 * pointer permission already worked out. The constructors set up what a root inherits, and Gather
 * carries it down, parents before children. HitTest reads the same entries backwards, so the
 * topmost object wins. Whatever Gather skips is neither drawn nor touched.
 */
#include "engine/canvas/display_list.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/pointer.h"
#include "engine/render/display.h"

namespace {

// How far the parts of a list's child may stick out of it, in layout units, and still be drawn when it is out of view.
constexpr float kOverhang = 240;

template <class T>
T* EnabledOn(const Node& node) {
  T* const component = node.Get<T>().Get();
  return component && component->Enabled() ? component : nullptr;
}

bool CatchesPointer(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const std::unique_ptr<Component>& component) {
    const Graphic* const graphic = component->Cast<Graphic>();
    return component->Enabled() && (component->Cast<IPointerHandler>() || (graphic && graphic->CatchesPointer()));
  });
}

}  // namespace

DisplayList::DisplayList() {
  for (const Canvas* canvas : Canvas::All()) {
    Entry root{&canvas->GetRect(), {}, Display::Bounds(), 1, true};
    // Starts at the parent because Gather applies the canvas's own group; starting at the canvas
    // would count it twice.
    if (const Ref<Node> parent = canvas->GetNode()->Parent()) {
      root.alpha = CanvasGroup::AlphaOf(*parent);
      root.allowsPointer = CanvasGroup::AllowsPointer(*parent);
    }
    Gather(root, Canvas::WorldToScreen(*canvas->GetNode()));
  }
}

DisplayList::DisplayList(LayoutRect& root, bool inactiveToo) : inactiveToo(inactiveToo) {
  Gather({&root, {}, Display::Bounds(), 1, true}, Canvas::WorldToScreen(*root.GetNode()));
}

Node* DisplayList::HitTest(Vec2 screenPoint) const {
  // By iterators: clang 14 cannot compile the standard library's reversed view of these entries.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    // Alpha plays no part here: a fully faded object still catches the pointer unless a group
    // forbids it.
    if (entry->allowsPointer && CatchesPointer(entry->GetNode()) && entry->Contains(screenPoint)) {
      return &entry->GetNode();
    }
  }
  return nullptr;
}

// `entry` comes with what the object inherits.
void DisplayList::Gather(Entry entry, const Affine& worldToScreen) {
  const Node& node = entry.GetNode();
  entry.toScreen = worldToScreen * Affine::Of(node.WorldMatrix());
  if (const CanvasGroup* group = EnabledOn<CanvasGroup>(node)) {
    entry.alpha *= group->Alpha();
    entry.allowsPointer &= group->CatchesPointer();
  }
  // Needs toScreen set above, and comes before the push so that the object's own entry is cut too.
  // Nested clips narrow each other.
  if (EnabledOn<Clip>(node)) entry.clip = entry.VisibleRect();
  entries.push_back(entry);

  const bool isList = node.ChildCount() > 0 && node.Get<Layout>();
  for (const Node* child : node.Children()) {
    LayoutRect* const rect = child->ActiveSelf() || inactiveToo ? child->Get<LayoutRect>().Get() : nullptr;
    // An enabled canvas below gets a root entry of its own from Canvas::All, so listing it here
    // would draw it twice.
    if (!rect || EnabledOn<Canvas>(*child)) continue;
    if (isList) {
      // The child's box in this object's space: at x 100 with a local span of 0 to 100, it is
      // tested as -140 to 440. A miss drops the child with all below it.
      const Rect local = rect->LocalRect();
      const Vec2 at = child->LocalPosition();
      if (!entry.toScreen.Bounds({at + local.min - kOverhang, at + local.max + kOverhang}).Overlaps(entry.clip))
        continue;
    }
    Entry below = entry;
    below.rect = rect;
    Gather(below, worldToScreen);
  }
}
