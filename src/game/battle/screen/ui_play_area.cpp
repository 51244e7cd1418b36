#include "game/battle/screen/ui_play_area.h"

#include <algorithm>

#include "engine/canvas/layout_rect.h"
#include "engine/render/camera.h"
#include "game/battle/camera/game_camera.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/info/game_info.h"

namespace Varrow {

void UiPlayArea::Describe(Fields& fields) { fields("reach", reach).Positive(); }

void UiPlayArea::OnCreate() {
  rect = Get<LayoutRect>();
  Follow();
}

void UiPlayArea::Follow() {
  const Ref<LayoutRect> parent = rect ? rect->Parent() : nullptr;
  const Ref<Camera> camera = GameCamera::Camera();
  if (!parent || !camera) return;
  Vec3 courier = camera->ViewportToWorld(Vec3(0.5f, 0.5f, 0));
  if (!GameInfo::players.empty() && GameInfo::Player().presenter) courier = GameInfo::Player().presenter->Position();
  Vec2 below(camera->WorldToScreen(courier - Vec3(0, reach, 0)));
  Vec2 above(camera->WorldToScreen(courier + Vec3(0, reach, 0)));
  // What lies under the HUD is out of play: the arena is laid out below it. A courier at the top wall leaves the box
  // no higher than the HUD's foot, so that the row the screen made above the HUD stays clear.
  const Rect screen = parent->ScreenRect();
  const float open = screen.max.y - GameCamera::HudShare() * screen.Height();
  above.y = std::min(above.y, open);
  below.y = std::min(below.y, above.y);
  // As wide as the parent, from `reach` below the courier to `reach` above it, or the HUD.
  const Vec2 low = parent->ScreenToLocal(below), high = parent->ScreenToLocal(above);
  const Rect box = parent->LocalRect();
  const float middle = box.min.y + box.Height() / 2;
  rect->SetAnchors(Vec2(0, 0.5f), Vec2(1, 0.5f));
  rect->SetOffsets({0, low.y - middle}, {0, high.y - middle});
}

}  // namespace Varrow
