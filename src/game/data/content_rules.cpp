/*
 * Checks content against the asset index and reports what breaks a rule through `Problems`,
 * leaving the data untouched.
 */
#include "game/data/content_rules.h"

#include <cmath>
#include <numeric>

#include "engine/assets/assets.h"

namespace Varrow::ContentRules {

void RequireFileId(Problems& problems, const Asset& asset, int id) {
  const auto entry = std::ranges::find(Assets::Index(), asset.Path(), &Assets::IndexEntry::path);
  if (entry == Assets::Index().end()) return;  // written in place
  // The emptiness test comes first because `front` on an empty list is undefined.
  problems.At("id").Require(!entry->ids.empty() && entry->ids.front() == id, "must be the first of \"@ids\"");
}

void RequireFile(Problems problems, std::string_view folder, int id, std::string_view tag) {
  bool kindExists = false;
  for (const Assets::IndexEntry& entry : Assets::Index()) {
    if (entry.ids.empty() || !(folder.ends_with('*') ? entry.folder.starts_with(folder.substr(0, folder.size() - 1))
                                                     : entry.folder == folder))
      continue;
    if (!tag.empty() && (entry.tags.empty() || entry.tags.front() != tag)) continue;
    if (entry.ids.front() == id) return;
    // Reached only by a file of the right folder and tag but another id, which is what turns a
    // failed search into a problem.
    kindExists = true;
  }
  problems.Require(!kindExists, "no {} in \"{}\" has the id {}", tag.empty() ? "file" : tag, folder, id);
}

void RequireWeights(Problems problems, const std::vector<float>& weights) {
  // 50, 30 and 20 pass; 33.5 and 66.5 fail, though they too add up to 100. An empty list counts as
  // whole but fails on its sum of 0.
  const bool whole =
      std::ranges::all_of(weights, [](float weight) { return weight >= 0 && weight == std::floor(weight); });
  problems.Require(whole && std::accumulate(weights.begin(), weights.end(), 0.0f) >= 100,
                   "weights must be whole numbers that add up to 100 or more");
}

void RequireCount(Problems problems, size_t count, size_t wanted) {
  problems.Require(count == wanted, "needs {} rows, and has {}", wanted, count);
}

}  // namespace Varrow::ContentRules
