/*
 * Builds slash-separated places such as "waves/3" and adds each report to the one list that
 * derived `Problems` share.
 */
#include "engine/assets/problems.h"

std::string Problem::ToString() const {
  return place.empty() ? fmt::format("{}: {}", file, text) : fmt::format("{}: {}: {}", file, place, text);
}

Problems Problems::At(std::string_view key) const {
  return {list, file, place.empty() ? std::string(key) : fmt::format("{}/{}", place, key)};
}

void Problems::Add(std::string text) { list.push_back({file, place, std::move(text)}); }
