/*
 * Finds show/hide presets by their id, and numbers those without one on loading, before which they
 * can't be found.
 */
#include "game/framework/states/ui_show_hide_config.h"

#include <algorithm>

namespace Quorvel {

void UiShowHideConfig::State::Describe(Fields& fields) {
  fields("name", name);
  Config::Describe(fields);
  fields("id", id);
}

const UiShowHideConfig::State* UiShowHideConfig::GetStateById(int id, const State* fallback) {
  if (id <= 0) return fallback;
  const std::vector<State>& presets = Instance().configs;
  const auto found = std::ranges::find(presets, id, &State::id);
  // The answer points into the list itself, so it is good only until that list changes.
  return found == presets.end() ? fallback : &*found;
}

void UiShowHideConfig::Describe(Fields& fields) {
  StaticConfig::Describe(fields);
  fields("configs", configs);
}

void UiShowHideConfig::Check(Problems& problems) const {
  for (size_t i = 0; i < configs.size(); ++i) {
    // The count includes the preset itself, so 1 means unique.
    problems.At("configs").At(i).Require(std::ranges::count(configs, configs[i].id, &State::id) == 1,
                                         "another preset has the id {}", configs[i].id);
  }
}

void UiShowHideConfig::OnLoaded() {
  // Ids of 3, 0, 7 and 0 have 7 as the highest, so the two blanks become 8 and 9.
  int highest = 0;
  for (const State& preset : configs) highest = std::max(highest, preset.id);
  for (State& preset : configs) {
    if (preset.id <= 0) preset.id = ++highest;
  }
}

}  // namespace Quorvel
