#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Nimbra {

// A value of a flat JSON object, good for one call: it does not own its text. A member without a value is left out.
using Param = std::variant<std::monostate, std::string_view, float, double, int32_t, int64_t, bool>;

// Keys and values in turn: {"level", 3, "mode", "trial"}.
using Params = std::initializer_list<Param>;

// Texts by key, in the order they are sent.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace Nimbra
