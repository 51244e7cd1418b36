#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Letter case and white space are those of ASCII; other characters pass unchanged.
namespace Strings {

enum class EmptyPieces { Keep, Drop };

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
// Every occurrence, from the left. An empty `from` replaces nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The whole text must be one decimal number that the type can hold; a sign and white space around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);  // never infinite or NaN
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Strings
