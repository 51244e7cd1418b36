/*
 * Fills reward tiles. The base's Setup calls go through Present, which activates the tile, plays
 * its sound if that is on, and sets count and icon. The call that takes a model then looks at the
 * kind of reward: design cards get the picture of their slot, and an item is handed on to the item
 * tile for its class look.
 */
#include "game/ui/rewards/ui_reward_presenter.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "game/data/factory.h"
#include "game/data/helpers/numbers.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/localization/local_text.h"

namespace Varrow {
namespace {

// The enum's number is the id under which the factory finds the type.
Shared<Sprite> ImageOf(ItemTypeEnum type) { return Factory::Items().GetType(static_cast<int>(type))->Image(); }

}  // namespace

void UiRewardPresenter::Describe(Fields& fields) {
  fields("icon", icon).Required();
  fields("count", count).Required();
  fields("claimedPanel", claimedPanel);
  fields("playSound", playSound);
  fields("rewardSound", rewardSound);
}

Ref<UiRewardPresenter> UiRewardPresenter::Setup(int amount, const Shared<Sprite>& sprite) {
  if (claimedPanel) claimedPanel->SetActive(false);
  Present(amount, sprite);
  return this;
}

Ref<UiRewardPresenter> UiRewardPresenter::Setup(const Shared<RewardModel>& model, const Shared<Sprite>& sprite) {
  Present(model->count, sprite);
  if (const auto cards = model.As<DesignRewardModel>()) {
    // This comes after Present, so the slot's picture replaces any sprite that the caller passed.
    icon->SetSprite(ImageOf(cards->designType));
  } else if (const auto item = model.As<ItemRewardModel>()) {
    // An item model needs this tile to be a UiItemRewardPresenter, as the cast's result is used at
    // once.
    Ref<UiItemRewardPresenter>(Cast<UiItemRewardPresenter>())->Setup(*item);
  }
  return this;
}

Ref<UiRewardPresenter> UiRewardPresenter::Claimed() {
  if (claimedPanel) claimedPanel->SetActive(true);
  return this;
}

void UiRewardPresenter::Present(int amount, const Shared<Sprite>& sprite) {
  SetActive(true);
  if (playSound) Quorvel::Audio::AudioPlayer::Play(rewardSound);
  // Zero or less leaves the count blank instead of showing a number.
  count->SetText(amount > 0 ? ExtensionMethods::ToKMB(amount) : "");
  if (sprite) icon->SetSprite(sprite);
}

void UiItemRewardPresenter::Describe(Fields& fields) {
  UiRewardPresenter::Describe(fields);
  fields("background", background).Required();
  fields("typeImage", typeImage).Required();
  fields("typeBackground", typeBackground).Required();
  fields("classLevel", classLevel).Required();
}

void UiItemRewardPresenter::Setup(const ItemRewardModel& model) {
  // Without an id the reward is any piece of a class and slot, so there is no config to read: the
  // icon stays as Present left it, and the level text is blank. A slot of None has no picture to
  // look up.
  if (model.id <= 0) {
    if (model.itemType != ItemTypeEnum::None) typeImage->SetSprite(ImageOf(model.itemType));
    background->SetSprite(Factory::Items().GetClass(static_cast<int>(model.itemClass))->BackgroundImage());
    classLevel->SetText("");
    return;
  }
  // The config of a real id decides slot and class; the model's own itemType and itemClass are not
  // read.
  const Shared<ItemConfig> config = Factory::Items().Get(model.id);
  const ItemClass& itemClass = *config->Class();
  icon->SetSprite(config->Image());
  typeImage->SetSprite(config->Type()->Image());
  background->SetSprite(itemClass.BackgroundImage());
  typeBackground->SetSprite(itemClass.TypeBackgroundImage());
  classLevel->SetText(itemClass.LevelText());
}

}  // namespace Varrow
