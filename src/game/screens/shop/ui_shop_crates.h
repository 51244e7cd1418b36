#pragma once

#include "engine/scene/component.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// What both crates share: a button for an ad and one for a key, set up once, and a refresh whenever a pack is claimed.
// The ways to pay follow the player's keys and gems as they change, wherever that is.
class UiShopCrate : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup();
  virtual void Refresh() { RefreshButtons(); }

 protected:
  virtual void RefreshButtons() = 0;
  virtual void OpenWithAd() = 0;
  virtual void OpenWithKey() = 0;
  virtual void SetupOtherButtons() = 0;

  Ref<Button> adButton;
  Ref<Button> disabledAdButton;
  Ref<Button> keyButton;
  Ref<Quorvel::Localization::LocalText> keyButtonText;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// The silver crate: by ad, by silver key, or by gems when there is no key.
class UiShopArmyCrate final : public UiShopCrate {
 public:
  void Describe(Fields& fields) override;

  void Refresh() override;  // and the gem counters, at once
  Ref<Button> SilverKeyButton() const { return keyButton; }

 private:
  void RefreshButtons() override;
  void SetupOtherButtons() override;
  void OpenWithAd() override;
  void OpenWithKey() override;
  void OpenWithGem();

  Ref<Button> gemButton;
  Ref<Quorvel::Localization::LocalText> gemButtonText;
  Ref<Button> disabledGemButton;
  Ref<Quorvel::Localization::LocalText> disabledGemButtonText;
};

// The golden crate: by ad or by gold key; every so many openings it gives an Excellent item.
class UiShopEdfSupplies final : public UiShopCrate {
 public:
  void Describe(Fields& fields) override;

 private:
  void RefreshButtons() override;
  void SetupOtherButtons() override;
  void OpenWithAd() override;
  void OpenWithKey() override;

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
