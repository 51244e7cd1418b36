#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Varrow {

// Writes another amount the way the store wrote a price: "$0.99" with 5.94 gives "$5.94", "1,99 €" with 11.94 gives
// "11,94 €", "¥980" with 5880 gives "¥5,880". None when the store's text holds no number to put it in place of.
std::optional<std::string> InStoreFormat(std::string_view formatted, double amount);

}  // namespace Varrow
