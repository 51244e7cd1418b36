/*
 * The contract between the gold piggy presenters and whatever draws the piggy: calls carry data
 * and animations to the view, and two events carry the player's requests back.
 */
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/core/event.h"

namespace GoldPiggy {

// The presenter casts the model's size number to this enum, so the values must match the balance
// data.
enum class GoldPiggySize { Small = 0, Medium = 1, Large = 2, XLarge = 3, XXLarge = 4, XXXLarge = 5 };

namespace Extension {
std::string GetShortName(GoldPiggySize size);  // "S" to "XXXL"; empty for an unknown size
}

// Anything that shows a gold piggy.
class IGoldPiggyView {
 public:
  virtual Tween Show() = 0;
  virtual Tween Hide() = 0;
  virtual void SetPiggyData(int minGem, int maxGem, float progressPercent, GoldPiggySize size) = 0;
  virtual Tween IncreaseProgress(float percent) = 0;
  virtual void SetPurchaseData(const std::string& sku, const std::string& price, bool active, int availableTime) = 0;
  virtual void OpenGoldPiggy(int gemAmount) = 0;

  Event<> CloseRequested;
  Event<> PurchaseRequested;

 protected:
  // Protected and not virtual, so nobody can delete a view through this interface.
  ~IGoldPiggyView() = default;
};

}  // namespace GoldPiggy
