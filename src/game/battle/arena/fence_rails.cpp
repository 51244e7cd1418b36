/*
 * Clones a post at each point along the fence's border, and a rail from it to the next.
 * PostPositions gives the points as an ordered ring, which OnCreate closes by wrapping from the
 * last to the first. The Fence must already hold its type and border size at creation.
 */
#include "game/battle/arena/fence_rails.h"

#include "game/battle/arena/fence.h"

namespace Varrow {

void FenceRails::Describe(Fields& fields) {
  fields("post", post).Required();
  fields("rail", rail).Required();
  fields("spacing", spacing).Positive();
}

void FenceRails::OnCreate() {
  const std::vector<Vec2> posts = PostPositions();
  for (size_t i = 0; i < posts.size(); ++i) {
    const Vec2 toNext = posts[(i + 1) % posts.size()] - posts[i];
    Clone(post, GetNode())->SetLocalPosition(posts[i]);
    const Ref<Node> link = Clone(rail, GetNode());
    link->SetLocalPosition(posts[i] + toNext * 0.5f);
    link->SetLocalAngle(Math::AngleOf(toNext.x < 0 ? -toNext : toNext));  // its lit side stays up
    link->SetLocalScale({glm::length(toNext), 1, 1});
  }
}

std::vector<Vec2> FenceRails::PostPositions() const {
  const Ref<Fence> fence = Get<Fence>();
  const Vec2 half = fence->borderSize;
  std::vector<Vec2> posts;
  if (fence->type == Fence::GeometryType::Circular) {
    // Whole posts fit by bending the spacing: a radius of 10 at spacing 2 gives 31.4, so 31 posts
    // about 2.03 apart.
    const float count = Math::Round(2 * Math::kPi * half.x / spacing);
    for (float i = 0; i < count; ++i) posts.push_back(Math::Direction(360 * i / count) * half.x);
    return posts;
  }
  const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}, -half};
  for (int side = 0; side < 4; ++side) {
    const float count = Math::Round(glm::distance(corners[side], corners[side + 1]) / spacing);
    // Stops short of the side's end corner, which the next side adds as its first post.
    for (float i = 0; i < count; ++i) posts.push_back(Math::Lerp(corners[side], corners[side + 1], i / count));
  }
  return posts;
}

}  // namespace Varrow
