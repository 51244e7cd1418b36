#pragma once

#include <string>

// What each product sold for money grants when no screen asked for it: a paid order that the store hands over after
// its screen is gone, its offer ended or the game restarted.
namespace Zyl::PaidProducts {

// False, granting nothing, for a product that the game does not sell.
bool Grant(const std::string& sku);

}  // namespace Zyl::PaidProducts
