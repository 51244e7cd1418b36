/*
 * One loop serves both directions, adding the key or subtracting it, so Decrypt undoes Encrypt
 * under the same key.
 */
#include "game/framework/storage/byte_cipher.h"

#include <stdexcept>

namespace Quorvel::ByteCipher {
namespace {

ByteArray AddKey(ByteSpan data, ByteSpan key, int sign) {
  if (key.empty()) throw std::invalid_argument("The cipher needs a key");
  ByteArray result(data.size());
  // The cast wraps modulo 256: 250 plus 10 is stored as 4, and 4 minus 10 gives 250 again.
  for (size_t i = 0; i < data.size(); ++i) result[i] = static_cast<uint8_t>(data[i] + sign * key[i % key.size()]);
  return result;
}

}  // namespace

ByteArray Encrypt(ByteSpan data, ByteSpan key) { return AddKey(data, key, 1); }
ByteArray Decrypt(ByteSpan data, ByteSpan key) { return AddKey(data, key, -1); }

}  // namespace Quorvel::ByteCipher
