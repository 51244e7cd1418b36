#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/methods.h"
#include "game/services/bridge/billing.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// A pack that is sold for money. It shows a default price until the store has told its own.
class UiIapPackBase : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetData(std::string sku, const std::string& defaultPrice);
  const std::string& Sku() const { return _sku; }
  const std::optional<Nimbra::Billing::Detail>& Detail() const { return detail; }

  bool Interactable() const;
  void SetInteractable(bool value);

  virtual void PurchaseRequest() = 0;
  virtual void UpdatePackageDetail();
  virtual void SetPackagePrice(const std::string& displayPrice);

 protected:
  void OnCreate() override;  // a subclass calls it too

  Ref<Button> purchaseButton;
  Ref<Quorvel::Localization::LocalText> priceText;
  std::string _packagePrice;  // as last shown

 private:
  std::string _sku;
  std::optional<Nimbra::Billing::Detail> detail;
};

// Leaves the purchase to whatever its template binds.
class EventIapPack final : public UiIapPackBase {
 public:
  void Describe(Fields& fields) override;

  void PurchaseRequest() override { PurchaseRequested.Raise(Sku()); }

  BindableEvent<std::string> PurchaseRequested;
};

}  // namespace Varrow
