/*
 * Offers the lucky train's prizes on a ring: supplies if there are any to give, otherwise packs of
 * coins, otherwise meat, with extra coins on top. `Setup` settles what is won and which cells
 * stand for it before the spin. `ListItems` then shows the stored outcome, and `ClaimItems` grants
 * it, going through the kinds in the same order as `Setup`.
 */
#include "game/battle/popups/popup_lucky_train.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/offers/supply_choice_logic.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/popups/popup_game_items_details.h"
#include "game/battle/popups/ui_supply_selection_effect.h"
#include "game/data/balance/gameplay_lookups.h"
#include "game/data/factory.h"
#include "game/framework/ext/common_ex_lists.h"
#include "game/profile/profile.h"
#include "game/ui/counters/ui_text_number_counter.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Supply;

// `FillWithIcon` leaves room for a run of this many cells.
constexpr int kMostPrizes = 5;
constexpr size_t kFewestCells = 12;    // one for each supply that a player can have
constexpr int kUnskippableTrains = 5;  // at the start of a player's first battle

}  // namespace

void Popup_LuckyTrain::Describe(Fields& fields) {
  RingPopup::Describe(fields);
  fields("coinPanel", coinPanel).Required();
  fields("coinText", coinText).Required();
}

void Popup_LuckyTrain::Check(Problems& problems) const {
  problems.Require(!selectionEffect || Cells().size() >= kFewestCells, "needs {} cells or more", kFewestCells);
}

Ref<Popup_LuckyTrain> Popup_LuckyTrain::Setup(std::function<void()> closed) {
  Begin(std::move(closed));
  const Balance::LuckyTrainOutcome outcome = Balance::LuckyTain_GetCellCountAndCoin();
  extraCoinCount = outcome.coinCount;
  coinPanel->SetActive(extraCoinCount > 0);
  coinText->SetNumberImmediate(0);

  const SupplyChoiceLogic::LuckyTrainOffer offer =
      SupplyChoiceLogic::GetSupplyBasedOnPlayerSupplies(GameInfo::Player(), outcome.cellCount);
  coinCount = offer.coinCount;
  meatCount = offer.foodCount;
  // The offer may hold more supplies than are won, or fewer: 5 cells and 3 supplies give 3 prizes,
  // 3 cells and 8 supplies also give 3.
  const int supplyCount = std::min(outcome.cellCount, static_cast<int>(offer.supplies.size()));
  // Exactly one kind fills the ring. `FillWithSupplies` relies on this test, since it divides by
  // the number of supplies.
  if (supplyCount > 0) {
    FillWithSupplies(offer.supplies, offer.evolvableSupplyIds, supplyCount);
  } else if (coinCount > 0) {
    FillWithIcon(Factory::Icons().singleCoinIcon, coinCount);
  } else if (meatCount > 0) {
    FillWithIcon(Factory::Icons().meatIcon, meatCount);
  }
  AwaitStart();
  return this;
}

// The offer shuffles with the battle's random source, so this names every learned supply both ways instead.
void Popup_LuckyTrain::TellShows(ShowsAhead& shows) const {
  const LearnedSupplies learned = GameInfo::Player().logic->Supplies();
  for (const Ref<UiSupplySelectionItem>& cell : Cells()) {
    for (const SupplyInfo& supply : learned) {
      cell->MayShow(shows, supply.definition->icon);
      cell->MayShow(shows, supply.definition->evolveIcon);
    }
    // Which kind fills the ring is settled only in `Setup`, so coins and meat are named along with
    // the supplies.
    cell->MayShow(shows, Factory::Icons().singleCoinIcon);
    cell->MayShow(shows, Factory::Icons().meatIcon);
  }
}

// The first `supplyCount` are won, and the others only fill the ring.
void Popup_LuckyTrain::FillWithSupplies(Supplies supplies, const std::vector<int>& evolvableIds, int supplyCount) {
  // Taken before the list is cut and shuffled, while the winners still stand at its front.
  supplyDefs.assign(supplies.begin(), supplies.begin() + supplyCount);
  supplies.resize(std::min(supplies.size(), Cells().size()));  // so that every winner gets a cell
  // Where each sits is only its look.
  Quorvel::CommonEx::Shuffle(supplies, Random::Looks::Generator());

  for (size_t i = 0; i < Cells().size(); ++i) {
    // Fewer supplies than cells repeat around the ring: with 5 supplies and 12 cells, cells 5 to 9
    // repeat cells 0 to 4, and cells 10 and 11 repeat cells 0 and 1.
    const SupplyDefinition& supply = *supplies[i % supplies.size()];
    Cells()[i]->Setup(Quorvel::CommonEx::Contains(evolvableIds, supply.id) ? supply.evolveIcon : supply.icon);
  }
  for (const Shared<SupplyDefinition>& won : supplyDefs) {
    // A position in the shuffled list is also a cell number, as the first round of the loop above
    // puts supply i into cell i.
    selectedItemsIndex.push_back(static_cast<int>(std::ranges::find(supplies, won) - supplies.begin()));
  }
}

void Popup_LuckyTrain::FillWithIcon(const Shared<Sprite>& icon, int count) {
  for (const Ref<UiSupplySelectionItem>& cell : Cells()) cell->Setup(icon);
  const int cellCount = static_cast<int>(Cells().size());
  // Starts early enough for five prizes in a row: with 12 cells the bounds are 0 and 8, and a
  // start at 7 takes cells 7 to 11. A longer run would wrap round to cell 0. `Check` asks for at
  // least 12 cells, which keeps the upper bound above 0.
  const int first = Random::Looks::Range(0, cellCount - kMostPrizes + 1);
  for (int i = 0; i < count; ++i) selectedItemsIndex.push_back((first + i) % cellCount);
}

bool Popup_LuckyTrain::CanSkip() const {
  // With no battle counted yet, a claim counter of 5 still forbids skipping and 6 allows it.
  return Profile::BattleCount().value > 0 || GameInfo::Player().stats.luckyTrainClaimCounter > kUnskippableTrains;
}

void Popup_LuckyTrain::OnSpinStarted() {
  coinText->SetNumber(static_cast<float>(extraCoinCount), selectionEffect->EffectDuration());
}

void Popup_LuckyTrain::ListItems(Popup_GameItemsDetails& details) {
  // Sets the final number at once, in case the counter begun by `OnSpinStarted` is still running.
  coinText->SetNumberImmediate(static_cast<float>(extraCoinCount));
  // Each pack gets its own row, so 3 packs of 50 are listed as three rows of 50, and `ClaimItems`
  // pays 150. The extra coins have no row; `coinText` shows them.
  details.SetCoinItem(coinCount, Balance::GetCoinCountInsteadOfSupply().value)
      ->SetHealItem(meatCount)
      ->SetSupplies(supplyDefs);
}

void Popup_LuckyTrain::ClaimItems() {
  Info::PlayerInfo& player = GameInfo::Player();
  if (!supplyDefs.empty()) {
    // A supply won twice is learned twice and rises two levels, in line with the preview levels in
    // the list.
    for (const Shared<SupplyDefinition>& supply : supplyDefs) player.logic->LearnNextLevel(supply);
  } else if (coinCount > 0) {
    GameInfo::logic->CollectCoin(player, Balance::GetCoinCountInsteadOfSupply().value * coinCount);
  } else {
    for (int i = 0; i < meatCount; ++i) GameInfo::logic->CollectFood(player);
  }
  // Paid on top of whichever kind was won.
  if (extraCoinCount > 0) GameInfo::logic->CollectCoin(player, extraCoinCount);
}

}  // namespace Varrow
