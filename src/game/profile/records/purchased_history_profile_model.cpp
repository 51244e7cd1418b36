#include "game/profile/records/purchased_history_profile_model.h"

#include "game/profile/records/record_layout.h"

namespace Varrow {

void PurchasedPackProfileModel::Transfer(RecordLayout& layout) {
  layout("sku", sku);
  layout("token", token);
}

void PurchasedHistoryProfileModel::Transfer(RecordLayout& layout) { layout("packs", packs); }

}  // namespace Varrow
