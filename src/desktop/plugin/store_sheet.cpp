/*
 * Shows a product with its price and passes the player's choice to a callback once. The two
 * buttons, the back key and an outside caller all end in `Close`, where an empty `decided` marks a
 * sheet that has had its answer.
 */
#include "desktop/plugin/store_sheet.h"

#include "desktop/plugin/catalogue.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/framework/states/ui_show_hide.h"

namespace Plugin {

Ref<StoreSheet> StoreSheet::Show(const Product& product, std::function<void(bool)> decided) {
  const Ref<StoreSheet> sheet = Clone(Assets::LoadTemplate<StoreSheet>("Plugin/StoreSheet"));
  sheet->icon->SetSprite(Assets::Load<Sprite>(product.icon));
  sheet->title->SetText(product.title);
  sheet->description->SetText(product.description);
  sheet->price->SetText(product.price);
  sheet->decided = std::move(decided);
  return sheet;
}

void StoreSheet::Describe(Fields& fields) {
  fields("icon", icon).Required();
  fields("title", title).Required();
  fields("description", description).Required();
  fields("price", price).Required();
  fields("buyButton", buyButton).Required();
  fields("cancelButton", cancelButton).Required();
}

void StoreSheet::Close(bool bought) {
  if (!decided) return;
  GetNode()->Destroy(Quorvel::UiShowHide::HideAll(GetNode()), Clock::Unscaled);
  // Emptied before the callback runs, so a second `Close` from inside it does nothing and the
  // choice is not reported twice.
  std::exchange(decided, nullptr)(bought);
}

void StoreSheet::OnCreate() {
  buyButton->onClick.Subscribe(this, [this] { Close(true); });
  cancelButton->onClick.Subscribe(this, [this] { Close(false); });
}

void StoreSheet::OnUpdate() {
  // `decided` is tested first, so a sheet on its way out does not swallow the back key.
  if (decided && Input::TakeBack()) Close(false);
}

}  // namespace Plugin
