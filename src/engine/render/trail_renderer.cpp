/*
 * Records where the object has been as timed marks and gives them to the ribbon as points. Each
 * late update first moves or adds the newest mark, then trims the old end. With `emitting` off
 * only the trimming goes on, so the trail runs out.
 */
#include "engine/render/trail_renderer.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"

void TrailRenderer::Describe(Fields& fields) {
  RibbonRenderer::Describe(fields);
  fields("time", time).Positive();
  fields("minDistance", minDistance).Positive();
  fields("emitting", emitting);
}

void TrailRenderer::Clear() {
  marks.clear();
  BoundsChanged();
}

void TrailRenderer::OnDisable() {
  Clear();
  RibbonRenderer::OnDisable();
}

void TrailRenderer::OnLateUpdate() {
  if (emitting) {
    const Mark head{Position(), Time::Now()};
    if (marks.empty()) marks.assign(2, head);
    // The last mark moves along until it is `minDistance` from the one before; a new last mark
    // then leaves it fixed there.
    marks.back() = head;
    if (marks.size() < 2 || glm::distance(marks[marks.size() - 2].position, head.position) >= minDistance) {
      marks.push_back(head);
    }
  }

  const double oldest = Time::Now() - time;
  size_t expired = 0;
  while (expired < marks.size() && marks[expired].time < oldest) ++expired;
  if (expired > 0 && expired < marks.size()) {
    // The tail slides towards the next mark, so the trail shortens smoothly.
    Mark& tail = marks[--expired];
    const Mark& next = marks[expired + 1];
    // With oldest 0.7 and marks at 0.6 and 0.8, the tail moves halfway.
    const auto gone = static_cast<float>((oldest - tail.time) / (next.time - tail.time));
    tail = {Math::Lerp(tail.position, next.position, gone), oldest};
  }
  marks.erase(marks.begin(), marks.begin() + static_cast<std::ptrdiff_t>(expired));
  BoundsChanged();
}

void TrailRenderer::WorldPoints(std::vector<Vec2>& points) const {
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) points.push_back(mark->position);
}
