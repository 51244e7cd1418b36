#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/task.h"
#include "game/meta/gold_piggy/gold_piggy_view.h"

namespace BalanceKit {
struct GoldPiggyModel;
}

namespace GoldPiggy::Presenters {

using BalanceKit::GoldPiggyModel;

// Keeps a view and the saved piggy in step.
class BaseGoldPiggyPresenter : public Tracked {
 public:
  Task<> IncreaseProgress(float percent);  // saves first, then waits for the view

  // For a purchase that has succeeded. Answers whether its gems are due: see GoldPiggyDataPresenter::CompletePurchase.
  bool OpenGoldPiggy(const GoldPiggyModel& piggy);

 protected:
  BaseGoldPiggyPresenter(Ref<IGoldPiggyView> view, const GoldPiggyModel& piggy, float progress, bool purchasable,
                         int remainTime);

  void InitialView(const GoldPiggyModel& piggy, float progress, bool purchasable, int remainTime);

  virtual void OnClosedRequested() = 0;
  virtual void OnPurchaseRequested(const GoldPiggyModel& piggy) = 0;

  Ref<IGoldPiggyView> goldPiggyView;
};

class GoldPiggyPresenter final : public BaseGoldPiggyPresenter {
 public:
  GoldPiggyPresenter(Ref<IGoldPiggyView> view, const GoldPiggyModel& piggy, float progress, bool purchasable,
                     int remainTime, std::function<void(const GoldPiggyModel&)> purchase = {},
                     std::function<void()> close = {});

  Task<> Show();
  Task<> Hide();
  Task<> IncreaseGoldPiggy(float surviveSeconds, float percentPerMinute);

 private:
  void OnClosedRequested() override;
  void OnPurchaseRequested(const GoldPiggyModel& piggy) override;

  std::function<void(const GoldPiggyModel&)> purchase;
  std::function<void()> close;
};

}  // namespace GoldPiggy::Presenters
