#pragma once

#include <array>
#include <cstdint>

#include "engine/core/bytes.h"

// A toy key exchange that works letter by letter. Its numbers are far too small to keep a secret.
namespace Quorvel::DiffieHellman {

// A whole number of up to 127 decimal digits.
class Bigint {
 public:
  static constexpr uint8_t kEnd = 10;

  Bigint() = default;
  explicit Bigint(uint32_t value) { Assign(value); }

  void Assign(uint32_t value);  // 0 has no digits
  uint32_t Length() const;
  uint32_t Mode(uint32_t divisor) const;  // the remainder; throws for a divisor of 0
  // Becomes that power. Throws std::out_of_range, and stays as it was, when the result has too many digits.
  Bigint& Power(uint32_t base, uint32_t exponent);

  std::array<uint8_t, 128> number{0, kEnd};  // the least significant digit first, and kEnd after the last
};

namespace Service {

Bigint Power(uint8_t base, uint8_t exponent);

ByteArray SecretKey(int size);  // random letters from A to Y
ByteArray PublicKey(ByteSpan secretKey, uint8_t g, uint8_t p);
// The same on both sides. Throws when the public key is shorter than the secret one.
ByteArray FinalKey(ByteSpan secretKey, ByteSpan otherPublicKey, uint32_t p);

ByteArray Encrypt(ByteSpan data, ByteSpan key);
ByteArray Decrypt(ByteSpan data, ByteSpan key);

}  // namespace Service

}  // namespace Quorvel::DiffieHellman
