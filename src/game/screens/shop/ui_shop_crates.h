#pragma once

#include "engine/scene/component.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// The silver crate: by ad, by silver key, or by gems when there is no key.
class UiShopArmyCrate final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<UiShopArmyCrate> Setup();
  void Refresh();
  Ref<Button> SilverKeyButton() const { return keyButton; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetupButtons();
  void OpenWithAd();
  void OpenWithKey();
  void OpenWithGem();

  Ref<Button> adButton;
  Ref<Button> disabledAdButton;
  Ref<Button> keyButton;
  Ref<Quorvel::Localization::LocalText> keyButtonText;
  Ref<Button> gemButton;
  Ref<Quorvel::Localization::LocalText> gemButtonText;
  Ref<Button> disabledGemButton;
  Ref<Quorvel::Localization::LocalText> disabledGemButtonText;
};

// The golden crate: by ad or by gold key; every so many openings it gives an Excellent item.
class UiShopEdfSupplies final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<UiShopEdfSupplies> Setup();
  void SetupButtons();
  void Refresh();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OpenWithAd();
  void OpenWithKey();

  Ref<Button> adButton;
  Ref<Button> disabledAdButton;
  Ref<Button> keyButton;
  Ref<Quorvel::Localization::LocalText> keyButtonText;
  Ref<Button> disabledKeyButton;
  Ref<Quorvel::Localization::LocalText> disabledKeyButtonText;
  Ref<Quorvel::Localization::LocalText> description;
};

class UiShopSupplyCratePanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<UiShopSupplyCratePanel> Setup();
  Ref<Button> ArmyButton() const { return armyCrate->SilverKeyButton(); }

 private:
  Ref<UiShopArmyCrate> armyCrate;
  Ref<UiShopEdfSupplies> edfSupplies;
};

}  // namespace Varrow
