#pragma once

#include <span>
#include <vector>

#include "engine/canvas/layout_rect.h"
#include "engine/render/affine.h"

// The UI objects as they stand, in drawing order. Drawing, the hit test and Reach all read it, so they cannot disagree.
// Use it at once: it does not follow the scene.
class DisplayList {
 public:
  struct Entry {
    Node& GetNode() const { return *rect->GetNode(); }
    Rect VisibleRect() const { return toScreen.Bounds(rect->LocalRect()).Intersection(clip); }
    bool Contains(Vec2 screenPoint) const {
      return clip.Contains(screenPoint) && rect->ContainsScreenPoint(screenPoint);
    }

    LayoutRect* rect;
    Affine toScreen;
    Rect clip;
    float alpha;
    bool allowsPointer;  // as far as the groups go
  };

  DisplayList();
  // Only the tree below `root`, whether its root is active or not, as it would stand at full opacity on a screen of its
  // own: for preparing its drawings ahead. With `inactiveToo`, its inactive parts are listed where they would stand.
  explicit DisplayList(LayoutRect& root, bool inactiveToo = false);

  std::span<const Entry> Entries() const { return entries; }
  Node* HitTest(Vec2 screenPoint) const;

 private:
  void Gather(Entry entry, const Affine& worldToScreen);

  std::vector<Entry> entries;
  bool inactiveToo = false;
};
