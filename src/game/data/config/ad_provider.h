/*
 * Gives each ad network an explicit number, which reordering the list leaves unchanged.
 */
#pragma once

namespace Nimbra::Ad {

enum class Provider { Admob = 0, AppLovin = 1, LevelPlay = 2 };

}  // namespace Nimbra::Ad
