#pragma once

namespace Varrow {

// The section at which the shop opens.
enum class ShopCategoryTarget {
  None = 0,
  ChapterPack = 1,
  DailyShop = 2,
  SupplyCrate = 3,
  GemPacks = 4,
  CoinPacks = 5
};

}  // namespace Varrow
