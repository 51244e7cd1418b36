#pragma once

#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace Md5 {

std::string Hex(std::string_view bytes);  // 32 upper-case digits

}  // namespace Md5

namespace Base64 {

std::string Encode(ByteSpan bytes);
ByteArray Decode(std::string_view text);  // skips white space; throws std::invalid_argument for anything else amiss

}  // namespace Base64

namespace Url {

// As in a form: a blank becomes "+", and every byte but letters, digits and "-_.~" becomes "%XX".
std::string Escape(std::string_view text);

}  // namespace Url
