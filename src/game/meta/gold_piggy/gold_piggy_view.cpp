#include "game/meta/gold_piggy/gold_piggy_view.h"

#include "engine/core/enum_names.h"

namespace GoldPiggy::Extension {

// Keeps just the capitals of the enumerator's name, so XXLarge gives "XXL"; a new size must
// capitalise only its short form.
std::string GetShortName(GoldPiggySize size) {
  std::string name(EnumName(size));
  std::erase_if(name, [](char letter) { return letter < 'A' || letter > 'Z'; });
  return name;
}

}  // namespace GoldPiggy::Extension
