#pragma once

#include <string_view>

#include "game/framework/states/game_state.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

// One row of the bag.
class UiBagItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(std::string_view content);  // fills the "{0}" of its label

 private:
  Ref<Quorvel::Localization::LocalText> contentText;
};

// Lists the keys, revive tokens and design cards that the player has.
class Popup_Bag final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  void Setup();

 private:
  Ref<Button> closeButton;
  Ref<Node> emptyPanel;
  Ref<UiBagItem> silverKeyItem;
  Ref<UiBagItem> goldKeyItem;
  Ref<UiBagItem> reviveTokenItem;
  Ref<UiBagItem> designCardWeaponItem;
  Ref<UiBagItem> designCardArmorItem;
  Ref<UiBagItem> designCardNecklaceItem;
  Ref<UiBagItem> designCardBeltItem;
  Ref<UiBagItem> designCardGlovesItem;
  Ref<UiBagItem> designCardShoesItem;
};
