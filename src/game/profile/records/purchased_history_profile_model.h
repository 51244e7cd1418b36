#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/profile/records/profile_model.h"

namespace Varrow {

struct PurchasedPackProfileModel : ProfileModel<PurchasedPackProfileModel> {
  // The form in which the save keeps a token: a text of the record holds 255 bytes at most, and a store's token may
  // be longer. A longer one keeps its beginning and a digest of all of it. Compare tokens in this form, so that a
  // purchase is known for what it is after a restart too.
  static std::string Kept(std::string_view token);

  void Transfer(RecordLayout& layout);

  std::string sku;
  std::string token;  // in its kept form; a secret: never log it whole
};

struct PurchasedHistoryProfileModel : ProfileModel<PurchasedHistoryProfileModel> {
  void Transfer(RecordLayout& layout);

  std::vector<PurchasedPackProfileModel> packs;
};

}  // namespace Varrow
