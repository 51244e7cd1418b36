/*
 * Registers the growth fund popup and its four component types with the engine's type registry in
 * a single call.
 */
#include "game/screens/growth_fund/types.h"

#include "engine/assets/types.h"
#include "game/screens/growth_fund/popup_growth_fund.h"
#include "game/screens/growth_fund/ui_growth_fund_rows.h"

void RegisterGrowthFundScreenTypes() {
  using namespace Varrow;
  Types::Register<Popup_GrowthFund, UiGrowthFundIapPack, UiGrowthFundLevelBar, UiGrowthFundRewardPresenter,
                  UiGrowthFundRewardRow>();
}
