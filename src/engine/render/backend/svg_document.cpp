/*
 * Splits an SVG text into its root's attributes and everything after the root tag, then renders it
 * at a requested size. The constructor settles the drawing's size and makes sure there is a
 * viewBox. Rasterise relies on that: it writes a new root tag around the kept body and gives the
 * text to SDL_image.
 */
#include "engine/render/backend/svg_document.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

constexpr const char* kBlanks = " \t\r\n";
constexpr float kLongestSide = 8192;

}  // namespace

SvgDocument::SvgDocument(const std::string& text) {
  size_t at = text.find("<svg");
  if (at == std::string::npos) throw std::runtime_error("there is no <svg> element");
  at = text.find_first_not_of(kBlanks, at + 4);
  // Each round starts at an attribute's name and ends past its closing quote, so a '>' inside a
  // value does not end the tag.
  while (at != std::string::npos && text[at] != '>' && text[at] != '/') {
    const size_t open = text.find_first_of("\"'", at);
    const size_t close = open == std::string::npos ? open : text.find(text[open], open + 1);
    if (close == std::string::npos) throw std::runtime_error("an attribute of <svg> has no quoted value");
    attributes[text.substr(at, text.find_first_of("= \t\r\n", at) - at)] = text.substr(open + 1, close - open - 1);
    at = text.find_first_not_of(kBlanks, close + 1);
  }
  if (at == std::string::npos) throw std::runtime_error("the <svg> tag is not closed");
  // A self-closed root still needs a closing tag, because Rasterise writes an open one in front of
  // the body.
  body = text[at] == '/' ? "</svg>" : text.substr(at + 1);

  for (const char* element : {"text", "filter", "mask", "clipPath", "use", "image", "pattern"}) {
    // Only the start of a tag is compared, so "<text" also catches "<textPath".
    if (body.find(fmt::format("<{}", element)) != std::string::npos) {
      throw std::runtime_error(fmt::format("<{}> cannot be drawn", element));
    }
  }

  const std::vector<float> box = Numbers("viewBox", 4);
  const std::vector<float> width = Numbers("width", 1);
  const std::vector<float> height = Numbers("height", 1);
  if (!box.empty()) size = {box[2], box[3]};
  // Width and height win over the viewBox, but only as a pair; one alone is ignored.
  if (!width.empty() && !height.empty()) size = {width[0], height[0]};
  if (!(size.x > 0 && size.y > 0 && size.x <= kLongestSide && size.y <= kLongestSide)) {
    throw std::runtime_error(fmt::format("<svg> needs a width and a height, of at most {}", kLongestSide));
  }
  // Without a viewBox, a new width and height would change the canvas but not scale the shapes.
  if (box.empty()) attributes["viewBox"] = fmt::format("0 0 {} {}", size.x, size.y);
}

std::vector<float> SvgDocument::Numbers(const std::string& attribute, size_t count) const {
  const auto found = attributes.find(attribute);
  if (found == attributes.end()) return {};
  const std::string& text = found->second;
  std::vector<float> numbers;
  size_t at = 0;
  // Skips separators and the letters of "px", so "24px" reads as 24 and then reaches the end. Any
  // other leftover stops the loop with a position still set, which the check below refuses.
  while ((at = text.find_first_not_of(" ,px", at)) != std::string::npos) {
    const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), numbers.emplace_back());
    if (error != std::errc()) break;
    at = end - text.data();
  }
  if (at != std::string::npos || numbers.size() != count) {
    throw std::runtime_error(fmt::format("{}=\"{}\" should be {} number(s)", attribute, text, count));
  }
  return numbers;
}

Bitmap SvgDocument::Rasterise(int width, int height) const {
  std::string text = fmt::format(R"(<svg width="{}" height="{}" preserveAspectRatio="none")", width, height);
  for (const auto& [name, value] : attributes) {
    // These three are already in the new tag, and an XML element may not repeat an attribute.
    if (name != "width" && name != "height" && name != "preserveAspectRatio") text += ' ' + name + "=\"" + value + '"';
  }
  text += '>' + body;

  // The stream reads the text in place, so the text must outlive it.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream.get()), SDL_FreeSurface);
  if (!surface) throw std::runtime_error(fmt::format("Cannot rasterise a drawing: {}", SDL_GetError()));

  Bitmap bitmap(width, height);
  // Rows are copied one at a time because the surface's pitch may be wider than its pixels.
  // Whatever the surface does not cover stays transparent.
  for (int row = 0; row < std::min(height, surface->h); ++row) {
    std::memcpy(&bitmap.At(0, row),
                static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch,
                std::min(width, surface->w) * sizeof(Pixel));
  }
  return bitmap;
}
