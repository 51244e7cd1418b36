#pragma once

#include "engine/assets/template.h"

namespace Varrow {

// One for each `PickupType`, whose value is its id.
class PickupConfig final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  int probability = 0;  // its weight among what boxes hold
  Template<> pickupPrefab;
};

}  // namespace Varrow
