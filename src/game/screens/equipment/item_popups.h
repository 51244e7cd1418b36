#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "game/framework/states/game_state.h"

class Button;
class Image;
class Text;
class UiItemDetail;
class UiRewardPanel;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class Item;
class UiEquipmentItemViewWithLevel;
class UiTutorialPanel;

// The card of an item, alone.
class Popup_ItemInformation final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_ItemInformation> Setup(Shared<Varrow::Item> shown, std::function<void()> closed = {});
  float PreClose() override;

 private:
  Ref<Button> closeButton;
  Ref<UiItemDetail> card;

  Shared<Varrow::Item> item;
  std::function<void()> onClose;
};

// An owned item's card, what its next level costs, and what can be done with it.
class Popup_ItemLevelUp final : public Quorvel::GameState {
 public:
  using ItemAction = std::function<void(const Shared<Varrow::Item>&)>;

  void Describe(Fields& fields) override;

  // Each action may be empty. Equipping and unequipping close the popup first.
  Ref<Popup_ItemLevelUp> Setup(Shared<Varrow::Item> shown, ItemAction equipped, ItemAction unequipped,
                               ItemAction levelledUp, ItemAction closed);
  float PreClose() override;

 private:
  void OnStart() override;
  Routine StartTutorial();

  void SetupTestPanel();
  void BindButtons();
  void RefreshViewButtons();
  void RefreshCard();
  void LevelUp(bool toMax);
  void Refuse() const;  // the toast that tells why it cannot level up

  Ref<Node> testPanel;
  Ref<Button> testDuplicateButton;
  Ref<Text> testInformation;
  Ref<Button> closeButton;
  Ref<Button> levelDownButton;
  Ref<Button> equipButton;
  Ref<Button> unEquipButton;
  Ref<Button> normalLevelUpButton;
  Ref<Button> disabledLevelUpButton;
  Ref<Button> normalMaxLevelButton;
  Ref<Button> disabledMaxLevelButton;
  Ref<UiItemDetail> card;
  Ref<Quorvel::Localization::LocalText> coinCost;
  Ref<Quorvel::Localization::LocalText> designCost;
  Ref<Image> designImage;
  Ref<UiTutorialPanel> tutorialPanel;

  Shared<Varrow::Item> item;
  ItemAction onEquip;
  ItemAction onUnEquip;
  ItemAction onLevelUp;
  ItemAction onClose;
};

// Takes an item back to level 1, or to the base class of its grade, for a refund.
class Popup_ItemLevelDown final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_ItemLevelDown> Setup(Shared<Varrow::Item> shown, std::function<void()> closed = {});
  float PreClose() override;

 private:
  struct Tab {
    void Select(bool selected, float scaleFactor);

    Ref<Node> tab;
    Ref<UiEquipmentItemViewWithLevel> uiItem;
    Ref<UiRewardPanel> outputPanel;
    Ref<Button> button;
    Ref<Button> tabButton;
    Ref<Node> disableMessage;
    Vec3 tabButtonScale{1, 1, 1};
  };

  void ShowLevelDownTab();
  void ShowDowngradeTab();

  Ref<Button> closeButton;
  float tabButtonSelectionScaleFactor = 1.3f;
  Tab levelDown;
  Tab downgrade;

  Shared<Varrow::Item> item;
  std::function<void()> onClose;
};

}  // namespace Varrow
