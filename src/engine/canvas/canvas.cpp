#include "engine/canvas/canvas.h"

#include <algorithm>
#include <optional>

#include "engine/assets/fields.h"
#include "engine/canvas/display_list.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/shows_ahead.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"

namespace {

// In the order they were enabled.
std::vector<Canvas*>& EnabledCanvases() {
  static auto& canvases = *new std::vector<Canvas*>;
  return canvases;
}

// Not inside a row that the layout passed over as out of sight: it is rebuilt in the frame it comes into view.
void RebuildGraphics(const Node& node) {
  for (const auto& component : node.Components()) {
    const LayoutRect* const rect = component->Cast<LayoutRect>();
    if (rect && rect->PassedOver()) return;
  }
  for (size_t i = 0; i < node.Components().size(); ++i) {
    Graphic* const graphic = node.Components()[i]->Cast<Graphic>();
    if (graphic && graphic->Enabled()) graphic->RebuildIfDirty();
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Children()[i]->ActiveSelf()) RebuildGraphics(*node.Children()[i]);
  }
}

}  // namespace

void Canvas::Describe(Fields& fields) {
  fields("mode", mode);
  fields("order", order);
  fields("camera", camera);
}

bool Canvas::IsOverlay() const { return RootAbove(*GetNode())->mode == Mode::Overlay; }

Ref<Camera> Canvas::GetCamera() const { return camera; }

void Canvas::SetCamera(Ref<Camera> value) { camera = value; }

float Canvas::ScaleFactor() {
  const Vec2 ratio = Display::Size() / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> canvases = EnabledCanvases();
  std::ranges::stable_sort(canvases, {},
                           [](const Canvas* canvas) { return std::pair(canvas->IsOverlay(), canvas->order); });
  return canvases;
}

Affine Canvas::WorldToScreen(const Node& node) {
  const Canvas* const root = RootAbove(node);
  if (!root || root->mode == Mode::Overlay) return {};
  const Ref<Camera> eye = root->camera ? root->camera : Camera::Main();
  if (!eye) return Affine::Scaling(Vec2(0));
  const Vec2 near = eye->Position();  // measured here, where floats are finest for what is in view
  const Vec2 origin = eye->WorldToScreen(Vec3(near, 0));
  const Affine around{Vec2(eye->WorldToScreen(Vec3(near + Vec2(1, 0), 0))) - origin,
                      Vec2(eye->WorldToScreen(Vec3(near + Vec2(0, 1), 0))) - origin, origin};
  return around * Affine::Scaling(Vec2(1), -near);
}

void Canvas::LayOutAll() {
  const std::vector<Ref<Canvas>> canvases(EnabledCanvases().begin(), EnabledCanvases().end());
  for (const Ref<Canvas>& canvas : canvases) {
    if (!canvas || RootAbove(*canvas->GetNode()) != canvas.Get()) continue;
    Guarded([&] {
      canvas->FitScreen();
      Layout::Settle(canvas->GetRect());
      RebuildGraphics(*canvas->GetNode());
    });
  }
}

namespace {

// The interface as the frame being drawn shows it, with the first entry that is not hidden.
struct Shown {
  Shown() {
    // What lies under a drawing that hides the whole screen, such as the loading cover, is only made ready to be drawn.
    const std::span<const DisplayList::Entry> entries = list.Entries();
    const Rect screen = Display::Bounds();
    for (size_t index = entries.size(); index-- > 0 && !hider;) {
      const DisplayList::Entry& entry = entries[index];
      if (entry.alpha <= 0 || entry.clip != screen) continue;
      const Ref<Image> image = entry.GetNode().Get<Image>();
      if (image && image->Enabled() && image->Hides(screen, entry.toScreen, entry.alpha)) hider = index;
    }
  }

  DisplayList list;
  std::optional<size_t> hider;
};

std::optional<Shown>& ShownNow() {
  static std::optional<Shown> shown;
  return shown;
}

// Asked before the cameras draw.
bool HidesTheScreen() { return (ShownNow() ? *ShownNow() : ShownNow().emplace()).hider.has_value(); }

}  // namespace

void Canvas::DrawAll(Painter& painter) {
  const Shown& shown = ShownNow() ? *ShownNow() : ShownNow().emplace();
  const std::span<const DisplayList::Entry> entries = shown.list.Entries();
  const size_t firstShown = shown.hider.value_or(0);
  Rect clip = Display::Bounds();
  painter.PushClip(clip);
  for (const DisplayList::Entry& entry : entries) {
    painter.SetPreparing(&entry < &entries[firstShown]);
    if (entry.alpha <= 0 || entry.clip.Empty()) continue;
    for (const auto& component : entry.GetNode().Components()) {
      Graphic* const graphic = component->Cast<Graphic>();
      if (!graphic || !graphic->Enabled()) continue;
      if (entry.clip != clip) {
        painter.PopClip();
        painter.PushClip(clip = entry.clip);
      }
      Guarded([&] { graphic->Draw({painter, entry.toScreen, entry.alpha}); });
    }
  }
  painter.SetPreparing(false);
  painter.PopClip();
  ShownNow().reset();
}

namespace {

// The inactive parts, each laid out inside its parent as it would be once switched on.
void SettleInactive(const Node& node) {
  for (const Node* child : node.Children()) {
    if (!child->ActiveSelf()) {
      if (const Ref<LayoutRect> rect = child->Get<LayoutRect>()) Layout::Settle(*rect);
    }
    SettleInactive(*child);
  }
}

void TellShows(const Node& node, ShowsAhead& shows) {
  for (const auto& component : node.Components()) {
    if (const IShowsAhead* teller = component->Cast<IShowsAhead>()) Guarded([&] { teller->TellShows(shows); });
  }
  for (const Node* child : node.Children()) TellShows(*child, shows);
}

// At rest, exactly, and on the rung of the ladder above, which stands in while it grows into place and overshoots;
// exactly where its animations leave it a while; and on the rung where they bring it into view, since a part may hold
// still there for a frame or two before it moves (a show that waits out its delay).
void PrepareSizes(Painter& painter, Graphic& graphic, const Affine& toScreen, const ShowsAhead::Scales& scales) {
  const auto at = [&](float factor, bool exactly) {
    const bool snapping = painter.SetSnapping(exactly);
    graphic.Draw({painter, toScreen * Affine::Scaling(Vec2(factor)), 1});
    painter.SetSnapping(snapping);
  };
  at(1, true);
  at(1, false);
  for (const float rest : scales.rests) at(rest, true);
  for (const float start : scales.starts) at(start, false);
}

void Prepare(Painter& painter, Graphic& graphic, const Affine& toScreen, const ShowsAhead::Scales& scales,
             const ShowsAhead& shows) {
  PrepareSizes(painter, graphic, toScreen, scales);
  Image* const image = graphic.Cast<Image>();
  const std::vector<Shared<Sprite>>* const others = image ? shows.PicturesOf(*image) : nullptr;
  if (!others) return;
  const Shared<Sprite> own = image->GetSprite();
  for (const Shared<Sprite>& sprite : *others) {
    image->SetSprite(sprite);
    PrepareSizes(painter, graphic, toScreen, scales);
  }
  image->SetSprite(own);
}

}  // namespace

void Canvas::PrepareHidden(LayoutRect& root) {
  Layout::Settle(root);
  SettleInactive(*root.GetNode());
  ShowsAhead shows;
  TellShows(*root.GetNode(), shows);
  const DisplayList list(root, /*inactiveToo=*/true);
  Graphics::Prepare([&](Painter& painter) {
    for (const DisplayList::Entry& entry : list.Entries()) {
      if (entry.clip.Empty()) continue;
      const ShowsAhead::Scales scales = shows.ScalesOf(entry.GetNode(), *root.GetNode());
      painter.PushClip(entry.clip);
      for (const auto& component : entry.GetNode().Components()) {
        Graphic* const graphic = component->Cast<Graphic>();
        if (!graphic || !graphic->Enabled()) continue;
        Guarded([&] {
          graphic->RebuildIfDirty();
          Prepare(painter, *graphic, entry.toScreen, scales, shows);
        });
      }
      painter.PopClip();
    }
  });
}

void Canvas::OnEnable() {
  [[maybe_unused]] static const Subscription drawing = [] {
    Graphics::SetCoverTest(HidesTheScreen, [] { ShownNow().reset(); });
    return Graphics::OnPass(DrawPass::Interface).Subscribe(DrawAll);
  }();
  EnabledCanvases().push_back(this);
  FitScreen();
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

// The outermost, enabled or not.
const Canvas* Canvas::RootAbove(const Node& start) {
  const Canvas* root = nullptr;
  for (const Node* node = &start; node; node = node->Parent().Get()) {
    if (const Ref<Canvas> canvas = node->Get<Canvas>()) root = canvas.Get();
  }
  return root;
}

void Canvas::FitScreen() {
  if (mode != Mode::Overlay || RootAbove(*GetNode()) != this) return;
  const float scale = ScaleFactor();
  if (scale <= 0) return;
  LayoutRect& rect = GetRect();
  rect.SetSize(Display::Size() / scale);
  if (GetNode()->LocalScale() != Vec3(scale)) GetNode()->SetLocalScale(scale);
  const Vec3 position(Display::Size() * rect.Pivot(), 0);
  if (Position() != position) SetPosition(position);
}
