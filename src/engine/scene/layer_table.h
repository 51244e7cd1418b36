#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

// The asset behind `Layers`. A layer's number is its place in `names`.
class LayerTable final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  std::vector<std::string> names{"Default"};
  std::vector<std::array<std::string, 2>> pairs;
};
