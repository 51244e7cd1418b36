#pragma once

#include <string>
#include <vector>

#include "game/profile/records/profile_model.h"

namespace Varrow {

struct PurchasedPackProfileModel : ProfileModel<PurchasedPackProfileModel> {
  void Transfer(RecordLayout& layout);

  std::string sku;
  std::string token;  // a secret: never log it whole
};

struct PurchasedHistoryProfileModel : ProfileModel<PurchasedHistoryProfileModel> {
  void Transfer(RecordLayout& layout);

  std::vector<PurchasedPackProfileModel> packs;
};

}  // namespace Varrow
