#pragma once

#include <functional>

#include "engine/scene/component.h"

class Button;
class Image;
class Text;

namespace Plugin {

struct Product;

// Asks the player to confirm a purchase. It lies above everything of the game, and takes the back key for Cancel.
class StoreSheet final : public Component {
 public:
  static constexpr int kExecutionOrder = -2000;  // before anyone else asks for the back key

  // `decided` hears once whether the player bought.
  static Ref<StoreSheet> Show(const Product& product, std::function<void(bool)> decided);

  void Describe(Fields& fields) override;
  void Close(bool bought);
  bool IsDeciding() const { return static_cast<bool>(decided); }  // false once it is closing

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Image> icon;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> price;
  Ref<Button> buyButton;
  Ref<Button> cancelButton;

  std::function<void(bool)> decided;  // empty once it is closing
};

}  // namespace Plugin
