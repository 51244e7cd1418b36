#include "game/ui/clear_spot.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/canvas/layout_rect.h"
#include "engine/canvas/reach.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/ui/rewards/ui_reward_presenter.h"

namespace Varrow {
namespace {

constexpr double kInterval = 0.25;  // real seconds between looks
constexpr float kStep = 6;          // screen pixels between the places tried
constexpr float kGap = 12;          // layout units kept free around what it must not hide

float Area(const Rect& box) { return box.Empty() ? 0 : box.Width() * box.Height(); }

// A control stays in sight while its centre and two thirds of it do, as a large one such as the main menu's island
// may; words and rewards are hidden by any overlap.
int Hidden(const Rect& box, const std::vector<Reach::Box>& shown) {
  return static_cast<int>(std::ranges::count_if(shown, [&](const Reach::Box& other) {
    if (!other.control) return box.Overlaps(other.box);
    return box.Contains(other.box.Center()) || Area(box.Intersection(other.box)) * 3 > Area(other.box);
  }));
}

Rect Moved(Rect box, float up) { return {box.min + Vec2(0, up), box.max + Vec2(0, up)}; }

}  // namespace

ClearSpot::ClearSpot(Ref<LayoutRect> mover, Ref<Quorvel::UiShowHide> part)
    : mover(std::move(mover)), part(std::move(part)) {
  if (this->mover) authoredY = this->mover->AnchoredPosition().y;
}

void ClearSpot::Update(bool now) {
  if (!mover || !part) return;
  if (!now && checkedAt >= 0 && Time::Real() - checkedAt < kInterval) return;
  checkedAt = Time::Real();
  mover->LayOutNow();

  const Ref<LayoutRect> parent = mover->Parent();
  const float pixels = parent && parent->Height() > 0 ? parent->ScreenRect().Height() / parent->Height() : 1;
  std::vector<Reach::Box> shown = Reach::ControlsAndTexts(
      mover->GetNode(), [](const Node& node) { return static_cast<bool>(node.Get<UiRewardPresenter>()); });
  for (Reach::Box& box : shown) box.box = {box.box.min - Vec2(kGap * pixels), box.box.max + Vec2(kGap * pixels)};
  const Rect authored = Moved(part->ShownScreenRect(), -shift);
  const Rect screen = Display::Bounds();

  float best = shift;
  if (Hidden(authored, shown) == 0) {
    best = 0;
  } else if (Hidden(Moved(authored, shift), shown) > 0) {
    // The nearest clear place within the screen, trying above before below; or else the one that hides the fewest.
    std::optional<int> fewest;
    for (float distance = 0; distance <= screen.Height(); distance += kStep) {
      for (const float up : {distance, -distance}) {
        const Rect box = Moved(authored, up);
        if (box.min.y < screen.min.y || box.max.y > screen.max.y) continue;
        const int hidden = Hidden(box, shown);
        if (!fewest || hidden < *fewest) fewest = hidden, best = up;
        if (hidden == 0) break;
      }
      if (fewest == 0) break;
    }
  }
  if (best == shift) return;
  shift = best;
  mover->SetAnchoredPosition({mover->AnchoredPosition().x, authoredY + shift / pixels});
}

}  // namespace Varrow
