#pragma once

#include "engine/canvas/shows_ahead.h"
#include "game/battle/popups/gold_prize.h"
#include "game/battle/popups/ring_popup.h"

namespace Varrow {

// A gold chest: three or five of its sixteen heaps of coins.
class Popup_GoldChest final : public RingPopup, public IShowsAhead {
 public:
  static constexpr int kBunchOfGoldCount = 9;
  static constexpr int kGoldPunchCount = 5;
  static constexpr int kSafeBoxCount = 2;

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  Ref<Popup_GoldChest> Setup(std::function<void()> closed);
  // Any cell may hold any of the prizes.
  void TellShows(ShowsAhead& shows) const override;

 private:
  void OnSpinStarted() override;
  void ListItems(Popup_GameItemsDetails& details) override;
  void ClaimItems() override;

  // The lever, before and after it is pulled.
  Ref<Node> fakeHandle;
  Ref<Node> handle;

  std::vector<GoldPrize> selectedItemsTypeIndex;  // what the chosen cells hold
};

}  // namespace Varrow
