/*
 * Gathers sprites by image and scale factors by node, then answers queries about both. Add filters
 * each factor on its way in, Times combines the lists of two nodes, and ScalesOf climbs the
 * parents to build the products. The maps are keyed by address, so an entry means something only
 * while its image or node lives.
 */
#include "engine/canvas/shows_ahead.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace {

// A part inside several animated ones is seen at their products; a few are plenty.
constexpr size_t kMostFactors = 6;

void Add(std::vector<float>& factors, float factor) {
  if (!std::isfinite(factor) || factor <= 0 || std::abs(factor - 1) < 1e-3f) return;
  const auto near = [&](float other) { return std::abs(other - factor) <= 1e-3f * factor; };
  // The near test is relative, a thousandth of the factor. Once the list is full, later factors
  // are dropped, so those added first win.
  if (factors.size() < kMostFactors && std::ranges::none_of(factors, near)) factors.push_back(factor);
}

// Each of the own factors alone, and times each of those below.
std::vector<float> Times(const std::vector<float>& below, const std::vector<float>& own) {
  // The factor 1 is never listed, so each list also counts alone: below {2} and own {0.5, 3} give
  // 2, 0.5, 3 and 6, while 2 * 0.5 falls out as 1.
  std::vector<float> all = below;
  for (const float mine : own) {
    Add(all, mine);
    for (const float other : below) Add(all, mine * other);
  }
  return all;
}

}  // namespace

void ShowsAhead::Picture(const Image& image, const Shared<Sprite>& sprite) {
  if (!sprite) return;
  std::vector<Shared<Sprite>>& listed = pictures[&image];
  if (std::ranges::find(listed, sprite) == listed.end()) listed.push_back(sprite);
}

void ShowsAhead::StartsAt(const Node& node, float factor) { Add(scales[&node].starts, factor); }
void ShowsAhead::RestsAt(const Node& node, float factor) { Add(scales[&node].rests, factor); }

const std::vector<Shared<Sprite>>* ShowsAhead::PicturesOf(const Image& image) const {
  const auto found = pictures.find(&image);
  return found == pictures.end() ? nullptr : &found->second;
}

ShowsAhead::Scales ShowsAhead::ScalesOf(const Node& node, const Node& root) const {
  Scales total;
  // The root's own factors still count; the climb ends after it, or at the top of the tree if the
  // root is not met.
  for (const Node* at = &node; at; at = at == &root ? nullptr : at->Parent().Get()) {
    const auto found = scales.find(at);
    if (found == scales.end()) continue;
    total.starts = Times(total.starts, found->second.starts);
    total.rests = Times(total.rests, found->second.rests);
  }
  return total;
}
