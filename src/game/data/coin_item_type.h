#pragma once

namespace Varrow {

// The size of a coin pickup or of a gold chest's prize.
enum class CoinItemType { Single = 1, Some = 2, LotsOf = 3 };

}  // namespace Varrow
