/*
 * Recognises colour tags at the start of a text and strips them from a whole one. Whatever Read
 * rejects, such as an unknown colour or a missing '>', stays as plain text.
 */
#include "engine/text/color_tags.h"

#include <utility>

namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000"}, {"blue", "#00f"},    {"cyan", "#0ff"},  {"green", "#008000"},  {"grey", "#808080"},
    {"red", "#f00"},   {"magenta", "#f0f"}, {"white", "#fff"}, {"orange", "#ffa500"}, {"yellow", "#ff0"},
};

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, digits] : kNamedColors) {
    if (name == value) return Color::Parse(digits);
  }
  return Color::Parse(value);
}

}  // namespace

std::optional<ColorTag> ColorTag::Read(std::string_view text) {
  if (text.starts_with(kClosing)) return ColorTag{kClosing.size(), {}};
  if (!text.starts_with(kOpening)) return {};
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return {};
  // For "<color=red>" the '>' is at 10, so the value is the 3 bytes from 7 and the tag's length is
  // 11.
  const std::optional<Color> color = ParseColor(text.substr(kOpening.size(), end - kOpening.size()));
  if (!color) return {};
  return ColorTag{end + 1, color};
}

std::string WithoutColorTags(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const std::optional<ColorTag> tag = ColorTag::Read(text);
    // Going byte by byte keeps multi-byte characters intact, as their bytes are copied in order.
    if (!tag) plain += text.front();
    text.remove_prefix(tag ? tag->length : 1);
  }
  return plain;
}
