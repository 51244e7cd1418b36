#pragma once

#include "engine/core/bytes.h"

// Adds or subtracts a repeating key, byte by byte. It keeps casual eyes out and no more, but stored files depend on it.
// An empty key throws std::invalid_argument.
namespace Quorvel::ByteCipher {

ByteArray Encrypt(ByteSpan data, ByteSpan key);
ByteArray Decrypt(ByteSpan data, ByteSpan key);

}  // namespace Quorvel::ByteCipher
