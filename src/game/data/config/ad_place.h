#pragma once

#include <string>

class Fields;

namespace Zyl::AdLogic {

enum class Type { Null = 0, Interstitial = 1, Rewarded = 2, Banner = 3 };

// A spot in the game where an ad may show.
struct Place {
  static Place Banner() { return {Type::Banner, "banner"}; }

  void Describe(Fields& fields);

  Type type = Type::Null;
  std::string name;
};

}  // namespace Zyl::AdLogic
