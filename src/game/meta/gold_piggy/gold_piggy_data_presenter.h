#pragma once

namespace BalanceKit {
struct GoldPiggyModel;
}

// The gold piggy: a paid offer that battles fill, from half of its gems to all. A full one can be bought for a limited
// time; once that is over, or it is bought, the main menu moves on to the next.
namespace GoldPiggy::Presenters::GoldPiggyDataPresenter {

bool IsActive();  // filling, or full and on sale and not bought
bool IsProgressDone();
bool IsPurchasable();

int ActiveGoldPiggyId();                              // -1 for none
const BalanceKit::GoldPiggyModel* ActiveGoldPiggy();  // null when no row has that id
float ActiveGoldPiggyProgress();                      // 0 to 1
void SetActiveGoldPiggyProgress(float progress);      // the bare value
int GetRemainTime();                                  // seconds of the sale: 0 before it, negative after
int GetCollectedGemsCount();

// Clamps, starts the sale when it fills the piggy, and saves. A full piggy stays as it is.
void SetGoldPiggyProgress(float progress);

// Activates that piggy and saves. Without such a row it ends the present one, and answers false.
bool TryActiveNewPiggy(int id);
void SetGoldPiggyActive(int id);  // empty, and not saved
void SetGoldPiggyActivateTime();  // starts the sale
void InactivePiggy();             // ends it

// The store may answer long after it was asked, even in a later run. A purchase begun during the sale is honoured even
// once that has ended, and so is a paid order of any piggy that was on sale and is not bought.
bool BeginPurchase();  // false unless the active piggy is on sale
// True when its gems are due, which is once. Its sale ends when the purchase is recorded, with the gems.
bool CompletePurchase(int id);

void SaveData();

}  // namespace GoldPiggy::Presenters::GoldPiggyDataPresenter
