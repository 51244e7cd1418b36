/*
 * Registers the shop's screen, panels, packs and popups with the engine's type registry in one
 * call.
 */
#include "game/screens/shop/types.h"

#include "engine/assets/types.h"
#include "game/screens/shop/popup_shop_chest_open.h"
#include "game/screens/shop/popup_shop_confirm.h"
#include "game/screens/shop/state_shop.h"
#include "game/screens/shop/ui_iap_pack_base.h"
#include "game/screens/shop/ui_shop_chapter_packs.h"
#include "game/screens/shop/ui_shop_coin_packs.h"
#include "game/screens/shop/ui_shop_crates.h"
#include "game/screens/shop/ui_shop_daily.h"
#include "game/screens/shop/ui_shop_gem_packs.h"

void RegisterShopScreenTypes() {
  using namespace Varrow;
  // The shared bases UiIapPackBase and Popup_ShopChestOpenBase are left out; their concrete
  // classes stand here instead. The two crate popups add no members of their own, yet each is
  // listed as a separate type.
  Types::Register<State_Shop, UiShopChapterPackPanel, UiShopChapterPack, UiShopDailyPanel, UiShopDailyGemPack,
                  UiShopDailyPack, UiShopGemsPanel, UiShopGemPack, UiShopCoinsPanel, UiShopCoinPack,
                  UiShopSupplyCratePanel, UiShopArmyCrate, UiShopEdfSupplies, Popup_ShopChestOpen_Army,
                  Popup_ShopChestOpen_Edf, Popup_ShopConfirmGeneral, Popup_ShopConfirmItem, EventIapPack>();
}
