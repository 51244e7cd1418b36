#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/profile/records/profile_model.h"

namespace Varrow {

struct PurchasedPackProfileModel : ProfileModel<PurchasedPackProfileModel> {
  // The form in which the save keeps a token: a text of the record holds 255 bytes at most, and a store's token may
  // be longer. A longer one keeps its beginning and a digest of all of it, and so does any that a save could take for
  // another token's form.
  static std::string Kept(std::string_view token);

  // Whether this is the record of the purchase with that token, in the form that the save keeps now or in the one of
  // saves before the digest, which kept a long token's first 255 bytes. So a purchase is known after a restart too.
  bool IsOf(std::string_view storeToken) const;

  void Transfer(RecordLayout& layout);

  std::string sku;
  std::string token;  // in its kept form; a secret: never log it whole
};

struct PurchasedHistoryProfileModel : ProfileModel<PurchasedHistoryProfileModel> {
  void Transfer(RecordLayout& layout);

  std::vector<PurchasedPackProfileModel> packs;
};

}  // namespace Varrow
