#pragma once

#include "game/data/reward_model.h"
#include "game/framework/states/base.h"

class Image;
class Sprite;

namespace Quorvel::Audio {
class AudioPlayerProfile;
}
namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// One reward's tile: an icon and a count.
class UiRewardPresenter : public Quorvel::Base {
 public:
  void Describe(Fields& fields) override;

  // Without a sprite the tile keeps its own icon. Only the first takes the claimed mark off.
  Ref<UiRewardPresenter> Setup(int amount, const Shared<Sprite>& sprite = nullptr);
  Ref<UiRewardPresenter> Setup(const Shared<RewardModel>& model, const Shared<Sprite>& sprite = nullptr);
  Ref<UiRewardPresenter> Claimed();

 protected:
  Ref<Image> icon;

 private:
  void Present(int amount, const Shared<Sprite>& sprite);

  Ref<Quorvel::Localization::LocalText> count;
  Ref<Node> claimedPanel;
  bool playSound = false;
  Shared<Quorvel::Audio::AudioPlayerProfile> rewardSound;
};

// The tile of a piece of equipment, or of any piece of one class and slot.
class UiItemRewardPresenter final : public UiRewardPresenter {
 public:
  void Describe(Fields& fields) override;

  using UiRewardPresenter::Setup;
  void Setup(const ItemRewardModel& model);

 private:
  Ref<Image> background;
  Ref<Image> typeImage;
  Ref<Image> typeBackground;
  Ref<Quorvel::Localization::LocalText> classLevel;
};

}  // namespace Varrow
