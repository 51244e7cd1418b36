#include "game/ui/clear_spot.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/canvas/layout_rect.h"
#include "engine/canvas/reach.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/ui/rewards/ui_reward_presenter.h"
#include "game/ui/ui_keep_clear.h"

namespace Varrow {
namespace {

constexpr double kInterval = 0.25;  // real seconds between looks
constexpr double kSettling = 1;     // real seconds after a screen or popup opens or closes, looking every frame
constexpr float kStep = 6;          // screen pixels between the places tried
constexpr float kGap = 12;          // layout units kept free around what it must not hide

float Area(const Rect& box) { return box.Empty() ? 0 : box.Width() * box.Height(); }

// A control taller than the part stays in sight while its centre and two thirds of it do, as the main menu's island
// may; any other control, words and rewards are hidden by any overlap.
int Hidden(const Rect& box, const std::vector<Reach::Box>& shown, float gap) {
  return static_cast<int>(std::ranges::count_if(shown, [&](const Reach::Box& other) {
    if (!other.control || other.box.Height() - 2 * gap <= box.Height()) return box.Overlaps(other.box);
    return box.Contains(other.box.Center()) || Area(box.Intersection(other.box)) * 3 > Area(other.box);
  }));
}

Rect Moved(Rect box, float up) { return {box.min + Vec2(0, up), box.max + Vec2(0, up)}; }

// The screen and the popups open now, top first.
std::vector<const void*> OpenStates() {
  std::vector<const void*> open;
  for (const Ref<Quorvel::GameState>& popup : Quorvel::GameManager::Popups()) open.push_back(popup.Get());
  open.push_back(Quorvel::GameManager::CurrentState().Get());
  return open;
}

}  // namespace

ClearSpot::ClearSpot(Ref<LayoutRect> mover, Ref<Quorvel::UiShowHide> part)
    : mover(std::move(mover)), part(std::move(part)) {
  if (this->mover) authoredY = this->mover->AnchoredPosition().y;
}

void ClearSpot::Update(bool now) {
  if (!mover || !part) return;
  // What comes in over the screen, or is left when a popup goes, moves under the part as it animates: from then on it
  // looks every frame until that has settled, so that it never stands over what comes in.
  std::vector<const void*> open = OpenStates();
  if (open != openStates) openStates = std::move(open), changedAt = Time::Real();
  const bool settling = changedAt >= 0 && Time::Real() - changedAt < kSettling;
  if (!now && !settling && checkedAt >= 0 && Time::Real() - checkedAt < kInterval) return;
  checkedAt = Time::Real();
  mover->LayOutNow();

  const Ref<LayoutRect> parent = mover->Parent();
  const float pixels = parent && parent->Height() > 0 ? parent->ScreenRect().Height() / parent->Height() : 1;
  std::vector<Reach::Box> shown = Reach::ControlsAndTexts(
      mover->GetNode(), [](const Node& node) { return static_cast<bool>(node.Get<UiRewardPresenter>()); });
  // In battle, the courier and the arena around it count as words: nothing may stand over them.
  for (const Ref<UiKeepClear>& area : Scene::FindAll<UiKeepClear>()) {
    if (area->GetNode()->ActiveInHierarchy()) shown.push_back({area->Get<LayoutRect>()->ScreenRect(), false});
  }
  const float gap = kGap * pixels;
  for (Reach::Box& box : shown) box.box = {box.box.min - Vec2(gap), box.box.max + Vec2(gap)};
  Rect authored = Moved(part->ShownScreenRect(), -shift);
  const Rect screen = Display::Bounds();
  // A row that the screen makes for the part is its place there, in the stead of the authored one.
  const float home = homeTop ? std::min(*homeTop, screen.max.y) - authored.max.y : 0;
  authored = Moved(authored, home);

  float best = shift;
  if (Hidden(authored, shown, gap) == 0) {
    best = home;
  } else if (Hidden(Moved(authored, shift - home), shown, gap) > 0) {
    // The nearest clear place within the screen, trying above before below; or else the one that hides the fewest.
    std::optional<int> fewest;
    for (float distance = 0; distance <= screen.Height(); distance += kStep) {
      for (const float up : {distance, -distance}) {
        const Rect box = Moved(authored, up);
        if (box.min.y < screen.min.y || box.max.y > screen.max.y) continue;
        const int hidden = Hidden(box, shown, gap);
        if (!fewest || hidden < *fewest) fewest = hidden, best = home + up;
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
