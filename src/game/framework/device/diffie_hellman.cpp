/*
 * Derives a shared key letter by letter: each secret letter stands for an exponent counted from
 * 'A', and a power's remainder becomes a letter again. PublicKey raises g this way, and FinalKey
 * raises the other side's letters. The powers go through Bigint, since they soon outgrow the
 * built-in integers. The finished key is meant for Encrypt and Decrypt, which hand their work to
 * ByteCipher.
 */
#include "game/framework/device/diffie_hellman.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "game/framework/storage/byte_cipher.h"

namespace Quorvel::DiffieHellman {
namespace {

uint8_t ValueOf(uint8_t letter) { return static_cast<uint8_t>(letter - 'A'); }

// With base 5, letter 'D' and p 23, the exponent is 3, and 125 leaves 10, which gives 'K'.
uint8_t RaisedLetter(uint8_t base, uint8_t secretLetter, uint32_t p) {
  return static_cast<uint8_t>(Service::Power(base, ValueOf(secretLetter)).Mode(p) + 'A');
}

}  // namespace

void Bigint::Assign(uint32_t value) {
  size_t length = 0;
  // 305 is stored as 5, 0, 3, kEnd. Older digits beyond the mark may stay, because Length stops at
  // the first mark.
  for (; value > 0; value /= 10) number[length++] = value % 10;
  number[length] = kEnd;
}

uint32_t Bigint::Length() const {
  return std::ranges::find_if(number, [](uint8_t entry) { return entry >= kEnd; }) - number.begin();
}

uint32_t Bigint::Mode(uint32_t divisor) const {
  if (divisor == 0) throw std::invalid_argument("There is no remainder for a divisor of 0");
  uint32_t remainder = 0;
  // Long division from the highest digit down: 125 by 23 passes through 1 and 12 and ends at 10.
  for (uint32_t place = Length(); place > 0; --place) remainder = (remainder * 10 + number[place - 1]) % divisor;
  return remainder;
}

Bigint& Bigint::Power(uint32_t base, uint32_t exponent) {
  // Works on a copy, so that a throw leaves `number` untouched. The zeros after the 1 matter: the
  // loop below also multiplies places past the current length while it still has a carry.
  decltype(number) digits{1};
  size_t length = 1;
  for (; exponent > 0; --exponent) {
    uint64_t carry = 0;
    size_t place = 0;
    for (; place < length || carry > 0; ++place, carry /= 10) {
      // The last entry is kept for kEnd, so a digit may not go there.
      if (place + 1 == digits.size()) throw std::out_of_range("The power has more than 127 digits");
      carry += uint64_t{base} * digits[place];
      digits[place] = carry % 10;
    }
    length = place;
  }
  digits[length] = kEnd;
  number = digits;
  return *this;
}

namespace Service {

Bigint Power(uint8_t base, uint8_t exponent) { return Bigint().Power(base, exponent); }

ByteArray SecretKey(int size) {
  static RandomGenerator randomer(Calendar::Now().Millisecond());
  ByteArray key(size);
  for (uint8_t& letter : key) letter = static_cast<uint8_t>(randomer.Next('A', 'Z'));
  return key;
}

ByteArray PublicKey(ByteSpan secretKey, uint8_t g, uint8_t p) {
  ByteArray key;
  for (const uint8_t letter : secretKey) key.push_back(RaisedLetter(g, letter, p));
  return key;
}

// Both sides meet because the order of the exponents does not matter. With g 5 and p 23, secrets
// 'D' and 'E' give publics 'K' and 'E'; then 4 to the 3rd and 10 to the 4th both leave 18, 'S'.
ByteArray FinalKey(ByteSpan secretKey, ByteSpan otherPublicKey, uint32_t p) {
  if (otherPublicKey.size() < secretKey.size()) throw std::out_of_range("The other side's public key is too short");
  ByteArray key;
  for (size_t i = 0; i < secretKey.size(); ++i)
    key.push_back(RaisedLetter(ValueOf(otherPublicKey[i]), secretKey[i], p));
  return key;
}

ByteArray Encrypt(ByteSpan data, ByteSpan key) { return ByteCipher::Encrypt(data, key); }
ByteArray Decrypt(ByteSpan data, ByteSpan key) { return ByteCipher::Decrypt(data, key); }

}  // namespace Service

}  // namespace Quorvel::DiffieHellman
