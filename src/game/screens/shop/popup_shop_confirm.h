#pragma once

#include <functional>
#include <string>

#include "game/framework/states/game_state.h"
#include "game/meta/rewards/reward_info.h"
#include "game/profile/records/shop_profile_model.h"

class Button;
class UiItemDetail;
class UiRewardPanel;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// The price of a confirmation, in one currency. The buy action pays; the popup only asks.
class ShopConfirmPrice {
 public:
  void Describe(Fields& fields);
  void Show(int price, PurchasedType currency);

 private:
  Ref<Node> gemPricePanel;
  Ref<Quorvel::Localization::LocalText> gemPriceText;
  Ref<Node> coinPricePanel;
  Ref<Quorvel::Localization::LocalText> coinPriceText;
};

// Asks before gems or coins buy a list of rewards. The rewards are only shown.
class Popup_ShopConfirmGeneral final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_ShopConfirmGeneral> Setup(int price, PurchasedType currency, std::function<void()> buy, RewardList rewards);
  Ref<Popup_ShopConfirmGeneral> SetTitleText(const std::string& title);

 private:
  Ref<Quorvel::Localization::LocalText> titleText;
  Ref<UiRewardPanel> rewardPanel;
  Ref<Button> buyButton;
  ShopConfirmPrice prices;
};

// Asks before gems or coins buy one item, shown on its card.
class Popup_ShopConfirmItem final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_ShopConfirmItem> Setup(int itemId, int price, PurchasedType currency, std::function<void()> buy);

 private:
  Ref<UiItemDetail> itemPanel;
  Ref<Button> buyButton;
  ShopConfirmPrice prices;
};

}  // namespace Varrow
