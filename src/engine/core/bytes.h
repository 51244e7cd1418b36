#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using ByteArray = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

// Texts are UTF-8 already, so these only copy.
inline ByteArray TextToBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string BytesToText(ByteSpan bytes) { return {bytes.begin(), bytes.end()}; }
