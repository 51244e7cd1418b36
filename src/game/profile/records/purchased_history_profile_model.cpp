#include "game/profile/records/purchased_history_profile_model.h"

#include "engine/core/utf8.h"
#include "engine/platform/encoding.h"
#include "game/framework/storage/buffer_writer.h"
#include "game/profile/records/record_layout.h"

namespace Varrow {

std::string PurchasedPackProfileModel::Kept(std::string_view token) {
  constexpr size_t kLongest = Quorvel::BufferWriter::kLongestString;
  if (token.size() <= kLongest) return std::string(token);
  // The digest of the whole token, so that two tokens that begin alike stay two.
  const std::string digest = "#" + Md5::Hex(token);
  return Utf8::CutToBytes(token, kLongest - digest.size()) + digest;
}

void PurchasedPackProfileModel::Transfer(RecordLayout& layout) {
  layout("sku", sku);
  layout("token", token);
}

void PurchasedHistoryProfileModel::Transfer(RecordLayout& layout) { layout("packs", packs); }

}  // namespace Varrow
