#pragma once

#include <optional>
#include <string>

namespace Plugin {

// What the sandbox store sells: the products of the game's balance tables, at the prices that they preview.
struct Product {
  static std::optional<Product> Find(const std::string& sku);

  double Amount() const;

  std::string sku;
  std::string title;
  std::string description;
  std::string price;  // "$4.99"
  std::string icon;   // a drawing's path
};

}  // namespace Plugin
