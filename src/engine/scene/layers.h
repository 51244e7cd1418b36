#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// A set of layers. Authored as a list of their names.
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  constexpr bool Has(int layer) const { return (bits >> (layer & 31) & 1) != 0; }
  bool operator==(const LayerMask&) const = default;

  uint32_t bits = 0;
};

// The 32 named layers and the pairs of them that touch, from "Configs/Layers":
//
//   {"@type": "LayerTable", "names": ["Default", "Player", "Enemy"],
//    "pairs": [["Player", "Enemy"], ["Enemy", "Enemy"]]}
//
// Without that asset there is one layer, "Default", and everything touches.
namespace Layers {

inline constexpr int kCount = 32;

std::optional<int> Find(std::string_view name);
int Index(std::string_view name);  // throws for an unknown name
std::string Name(int layer);       // empty for an unused layer
LayerMask Mask(std::initializer_list<std::string_view> names);
LayerMask Touching(int layer);

}  // namespace Layers
