/*
 * Extends the simple tile with a level label, which is filled in the same Refresh call.
 */
#pragma once

#include "game/ui/items/ui_equipment_item_view_simple.h"

namespace Varrow {

class UiEquipmentItemViewWithLevel : public UiEquipmentItemViewSimple {
 public:
  void Describe(Fields& fields) override;
  void Refresh(const Shared<Varrow::Item>& shown) override;

 private:
  Ref<Quorvel::Localization::LocalText> level;
};

}  // namespace Varrow
