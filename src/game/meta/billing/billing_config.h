#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/storage/static_config.h"

namespace Zyl {

// The products that are sold for money.
class BillingConfig final : public Quorvel::StaticConfig<BillingConfig> {
 public:
  enum class PackPurchaseType {
    Consumable = 0,     // can be bought again
    Acknowledgable = 1  // stays owned, and can be restored
  };

  struct PackModel {
    void Describe(Fields& fields);

    std::string name;  // a label for authors
    std::string sku;
    PackPurchaseType purchaseType = PackPurchaseType::Consumable;
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  static const std::vector<PackModel>& Packs() { return Instance().packs; }
  // Of the first pack with that sku. Throws when there is none.
  static PackPurchaseType GetPackType(std::string_view sku);

  // Base64 of each other store's DER public key.
  std::string bazaarRsaKey;
  std::string myketRsaKey;

 private:
  std::vector<PackModel> packs;
};

}  // namespace Zyl
