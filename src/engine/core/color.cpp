/*
 * Converts colours from and to hex text, reading all digits as one number and cutting the channels
 * out by shifts.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  switch (text.size()) {
    case 3:
      // Times 17 doubles a hex digit: "#f80" gives 255, 136 and 0.
      return FromBytes((bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17);
    case 6:
      // The byte parameters keep only the low eight bits, which drops the channels above.
      return FromBytes(bits >> 16, bits >> 8, bits);
    case 8:
      return FromBytes(bits >> 24, bits >> 16, bits >> 8, bits);
    default:
      return std::nullopt;
  }
}

std::string Color::ToHex() const {
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", ChannelByte(r), ChannelByte(g), ChannelByte(b), ChannelByte(a));
}
