/*
 * Turns bytes into MD5 digests, Base64 and form-style escapes, and Base64 text back into bytes.
 * The functions share nothing but one digit table: a character's place in it is its Base64 value,
 * and its first 62 characters double as the letters and digits that an escape leaves alone.
 */
#include "engine/platform/encoding.h"

#include <fmt/format.h>
#include <md5.h>

#include <stdexcept>

namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kLettersAndDigits = kBase64Digits.substr(0, 62);

}  // namespace

std::string Md5::Hex(std::string_view bytes) {
  MD5_CTX context;
  MD5Init(&context);
  if (!bytes.empty()) MD5Update(&context, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &context);
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string Base64::Encode(ByteSpan bytes) {
  std::string text;
  uint32_t bits = 0;
  int held = 0;
  for (const uint8_t byte : bytes) {
    // `held` counts the low bits that no digit has taken yet. Older bits need no clearing: the
    // mask hides them until they are shifted out at the top.
    bits = bits << 8 | byte;
    for (held += 8; held >= 6; held -= 6) text += kBase64Digits[bits >> (held - 6) & 63];
  }
  // One or two bytes over leave 2 or 4 bits, filled up with zeros on the right: the lone byte 0x4D
  // gives "TQ==".
  if (held > 0) text += kBase64Digits[bits << (6 - held) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

ByteArray Base64::Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // Taken before the padding goes, as the length counts it. At most two "=" are dropped, so a
  // third fails the search for foreign characters.
  const bool wholeGroups = digits.size() % 4 == 0;
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();
  if (!wholeGroups || digits.find_first_not_of(kBase64Digits) != digits.npos) {
    throw std::invalid_argument("The text is not Base64");
  }

  ByteArray bytes;
  uint32_t bits = 0;
  int held = 0;
  for (const char digit : digits) {
    bits = bits << 6 | static_cast<uint32_t>(kBase64Digits.find(digit));
    for (held += 6; held >= 8; held -= 8) bytes.push_back(static_cast<uint8_t>(bits >> (held - 8)));
  }
  return bytes;
}

std::string Url::Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (kLettersAndDigits.find(c) != text.npos || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += c;
    } else {
      // Without the cast, a byte from 0x80 up would be formatted as a negative number where char
      // is signed.
      escaped += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
  }
  return escaped;
}
