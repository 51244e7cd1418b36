#pragma once

#include "engine/scene/component.h"

class Button;

namespace Varrow {

// A shortcut to a place that may still be locked, hidden while it is. Put it on its button's own object.
class UiButtonOpenPanel : public Component {
 public:
  static void Add(Ref<UiButtonOpenPanel> shortcut);
  static void Remove(Ref<UiButtonOpenPanel> shortcut);
  static void Refresh();  // shows or hides each one that has started

  void Describe(Fields& fields) override;

  virtual bool IsActive() const = 0;
  virtual void OpenPanel() = 0;

 private:
  void OnStart() override;
  void OnDestroyed() override { Remove(this); }

  Ref<Button> button;
};

class UiOpenEnergyPurchase final : public UiButtonOpenPanel {
 public:
  bool IsActive() const override;
  void OpenPanel() override;
};

class UiOpenShopCoinPacks final : public UiButtonOpenPanel {
 public:
  bool IsActive() const override;
  void OpenPanel() override;
};

class UiOpenShopGemPacks final : public UiButtonOpenPanel {
 public:
  bool IsActive() const override;
  void OpenPanel() override;
};

}  // namespace Varrow
