#include "game/profile/records/purchased_history_profile_model.h"

#include "engine/core/utf8.h"
#include "game/framework/storage/buffer_writer.h"
#include "game/profile/records/record_layout.h"

namespace Varrow {

std::string PurchasedPackProfileModel::Kept(std::string_view token) {
  return Utf8::CutToBytes(token, Quorvel::BufferWriter::kLongestString);
}

void PurchasedPackProfileModel::Transfer(RecordLayout& layout) {
  layout("sku", sku);
  layout("token", token);
}

void PurchasedHistoryProfileModel::Transfer(RecordLayout& layout) { layout("packs", packs); }

}  // namespace Varrow
