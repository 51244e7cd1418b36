#pragma once

#include "engine/core/shared.h"

class Sprite;

namespace Varrow {

// What a cell of the gold chest holds.
enum class GoldPrize { BunchOfGold = 1, GoldPunch = 2, SafeBox = 3 };

int CoinsOf(GoldPrize prize);  // in the running level
Shared<Sprite> IconOf(GoldPrize prize);

}  // namespace Varrow
