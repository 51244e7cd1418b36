#include "game/battle/screen/ui_play_area.h"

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
  const Vec2 below(camera->WorldToScreen(courier - Vec3(0, reach, 0)));
  const Vec2 above(camera->WorldToScreen(courier + Vec3(0, reach, 0)));
  // As wide as the parent, from `reach` below the courier to `reach` above it.
  const Vec2 low = parent->ScreenToLocal(below), high = parent->ScreenToLocal(above);
  const Rect box = parent->LocalRect();
  const float middle = box.min.y + box.Height() / 2;
  rect->SetAnchors(Vec2(0, 0.5f), Vec2(1, 0.5f));
  rect->SetOffsets({0, low.y - middle}, {0, high.y - middle});
}

}  // namespace Varrow
