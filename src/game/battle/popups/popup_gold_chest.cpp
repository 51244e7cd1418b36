/*
 * Deals sixteen coin prizes over the cells of a ring and picks the winning cells before the spin
 * begins. `Setup` settles the whole outcome; the spin, the list of items and the claim only
 * present or pay what it stored in `selectedItemsTypeIndex`.
 */
#include "game/battle/popups/popup_gold_chest.h"

#include <numeric>

#include "engine/scene/scene.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/popups/popup_game_items_details.h"
#include "game/battle/popups/ui_supply_selection_effect.h"
#include "game/data/balance/gameplay_lookups.h"
#include "game/framework/ext/common_ex_lists.h"

namespace Varrow {
namespace {

constexpr size_t kCellCount =
    Popup_GoldChest::kBunchOfGoldCount + Popup_GoldChest::kGoldPunchCount + Popup_GoldChest::kSafeBoxCount;

}  // namespace

void Popup_GoldChest::Describe(Fields& fields) {
  RingPopup::Describe(fields);
  fields("fakeHandle", fakeHandle).Required();
  fields("handle", handle).Required();
}

void Popup_GoldChest::Check(Problems& problems) const {
  // The cells are counted only if there is a `selectionEffect`. The number must match exactly, as
  // `Setup` deals 9 + 5 + 2 = 16 prizes, one to a cell.
  problems.Require(!selectionEffect || Cells().size() == kCellCount, "needs exactly {} cells", kCellCount);
}

Ref<Popup_GoldChest> Popup_GoldChest::Setup(std::function<void()> closed) {
  Begin(std::move(closed));
  std::vector<GoldPrize> prizes(kBunchOfGoldCount, GoldPrize::BunchOfGold);
  prizes.insert(prizes.end(), kGoldPunchCount, GoldPrize::GoldPunch);
  prizes.insert(prizes.end(), kSafeBoxCount, GoldPrize::SafeBox);
  Quorvel::CommonEx::Shuffle(prizes);
  for (size_t i = 0; i < kCellCount; ++i) Cells().at(i)->Setup(IconOf(prizes[i]));

  // Shuffling the numbers 0 to 15 and keeping the first few picks cells without repeats. The count
  // must not exceed sixteen, because growing the list would pad it with cell 0.
  selectedItemsIndex.resize(kCellCount);
  std::iota(selectedItemsIndex.begin(), selectedItemsIndex.end(), 0);
  Quorvel::CommonEx::Shuffle(selectedItemsIndex);
  selectedItemsIndex.resize(BalanceKit::BalanceUtils::Gameplay::GetGoldChestCount());
  // Appends in the order of the chosen cells, so both lists match by position; `Setup` does not
  // clear this one and runs once per popup.
  for (const int cell : selectedItemsIndex) selectedItemsTypeIndex.push_back(prizes[cell]);

  // Last, when both the cells and the winners are settled.
  AwaitStart();
  return this;
}

void Popup_GoldChest::TellShows(ShowsAhead& shows) const {
  for (const Ref<UiSupplySelectionItem>& cell : Cells()) {
    for (const GoldPrize prize : {GoldPrize::BunchOfGold, GoldPrize::GoldPunch, GoldPrize::SafeBox}) {
      cell->MayShow(shows, IconOf(prize));
    }
  }
}

void Popup_GoldChest::OnSpinStarted() {
  fakeHandle->SetActive(false);
  handle->SetActive(true);
}

void Popup_GoldChest::ListItems(Popup_GameItemsDetails& details) { details.SetCoinChests(selectedItemsTypeIndex); }

void Popup_GoldChest::ClaimItems() {
  for (const GoldPrize prize : selectedItemsTypeIndex) GameInfo::logic->CollectCoin(GameInfo::Player(), CoinsOf(prize));
}

}  // namespace Varrow
