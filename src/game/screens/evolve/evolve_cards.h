#pragma once

#include <functional>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Sprite;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class PlayerEvolveConfig;
class PlayerUpgradeConfig;

// The parts that both buttons of a card show: one panel for each state, and a mark on the ready one when the player
// can pay.
class UiEvolveCardButton : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<::Button> Button() const { return button; }
  bool IsClaimable() const { return isClaimable; }
  virtual bool CanClaimByPlayer() const = 0;
  void CheckPanel();

 protected:
  virtual bool Claimed() const = 0;
  virtual bool Ready() const = 0;
  void SetIcons(const Shared<::Sprite>& icon);
  void FollowMeans();  // once set up

  Ref<::Button> button;

 private:
  Ref<Node> notReadyPanel, readyPanel, claimedPanel;
  Ref<Image> notReadyIcon, readyIcon, claimedIcon;
  Ref<Node> notify;
  bool isClaimable = false;
};

// One upgrade bought with coins. They are bought strictly in order, three to a player level.
class UiUpgradeButton final : public UiEvolveCardButton {
 public:
  void Setup(int upgradeId, Shared<PlayerUpgradeConfig> upgrade, std::function<void(Ref<UiUpgradeButton>)> onClick);

  bool CanClaimByPlayer() const override;
  int Id() const { return id; }
  int Value() const { return value; }
  int Cost() const { return cost; }
  const Shared<PlayerUpgradeConfig>& Config() const { return config; }

 private:
  bool Claimed() const override;
  bool Ready() const override;

  Shared<PlayerUpgradeConfig> config;
  int id = 0;
  int value = 0;
  int cost = 0;
};

// An evolution bought with evolution material, at the player level of its card.
class UiEvolveButton final : public UiEvolveCardButton {
 public:
  void Describe(Fields& fields) override;
  void Setup(int levelIndex, Shared<PlayerEvolveConfig> evolve, std::function<void(Ref<UiEvolveButton>)> onClick);

  bool CanClaimByPlayer() const override;
  int ItemIndex() const { return itemIndex; }
  int Cost() const { return cost; }
  const Shared<PlayerEvolveConfig>& Config() const { return config; }

 private:
  bool Claimed() const override;
  bool Ready() const override;

  Ref<Node> lineActive;
  Shared<PlayerEvolveConfig> config;
  int itemIndex = 0;
  int cost = 0;
};

// One player level on the winding path: three upgrades and perhaps an evolution. Cards alternate their direction.
class UiUpgradeCard final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(int index, std::function<void(Ref<UiUpgradeButton>)> upgradeClicked,
             std::function<void(Ref<UiEvolveButton>)> evolveClicked);
  void RefreshUpgradeButtons();
  void RefreshEvolveButton();

  // k = 0, 1, 2 in the order of the ids.
  Ref<UiUpgradeButton> GetUpgradeButton(int k) const;
  Ref<UiUpgradeButton> LeftUpgrade() const { return leftUpgrade; }
  Ref<UiEvolveButton> EvolveButton() const { return evolveButton; }
  int LevelIndex() const { return levelIndex; }
  bool ToRight() const { return toRight; }

 private:
  Ref<Quorvel::Localization::LocalText> levelNumberText;
  Ref<Node> levelNumberActive;
  Ref<UiUpgradeButton> leftUpgrade, centerUpgrade, rightUpgrade;
  Ref<Node> leftLine, leftLineActive, rightLine, rightLineActive, line12Active, line23Active;
  Ref<UiEvolveButton> evolveButton;
  Ref<Node> evolveLine, evolveLineActive;

  bool toRight = true;
  int levelIndex = 0;
  int upgradeId = 0;
  std::function<void(Ref<UiUpgradeButton>)> onUpgradeClick;
  std::function<void(Ref<UiEvolveButton>)> onClickEvolve;
};

}  // namespace Varrow
