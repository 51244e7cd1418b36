#include "game/profile/records/purchased_history_profile_model.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/platform/encoding.h"
#include "game/framework/storage/buffer_writer.h"
#include "game/profile/records/record_layout.h"

namespace Varrow {

namespace {

constexpr size_t kLongest = Quorvel::BufferWriter::kLongestString;
// Saves before the digest cut a longer token to its first 255 bytes, on a character's border, which leaves at least
// this many. A token no longer than that is kept as it is, and no cut one can be taken for it.
constexpr size_t kLongestAsItIs = kLongest - 4;
constexpr char kDigestMark = '#';
constexpr size_t kDigestLength = 32;

// Whether the text ends as a digest form does.
bool EndsInDigest(std::string_view text) {
  if (text.size() <= kDigestLength) return false;
  const std::string_view digest = text.substr(text.size() - kDigestLength);
  return text[text.size() - kDigestLength - 1] == kDigestMark &&
         std::ranges::all_of(digest, [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

}  // namespace

std::string PurchasedPackProfileModel::Kept(std::string_view token) {
  if (token.size() <= kLongestAsItIs && !EndsInDigest(token)) return std::string(token);
  // The digest of the whole token, so that two tokens that begin alike stay two.
  const std::string digest = kDigestMark + Md5::Hex(token);
  return Utf8::CutToBytes(token, kLongest - digest.size()) + digest;
}

bool PurchasedPackProfileModel::IsOf(std::string_view storeToken) const {
  if (token == Kept(storeToken)) return true;
  // A digest form is never a cut one: a token that ends like it is kept with a digest of its own.
  return !EndsInDigest(token) && token == Utf8::CutToBytes(storeToken, kLongest);
}

void PurchasedPackProfileModel::Transfer(RecordLayout& layout) {
  layout("sku", sku);
  layout("token", token);
}

void PurchasedHistoryProfileModel::Transfer(RecordLayout& layout) { layout("packs", packs); }

}  // namespace Varrow
