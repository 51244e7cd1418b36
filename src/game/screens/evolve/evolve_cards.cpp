/*
 * Draws the cards of the upgrade path, one for each player level, from the head indices in the
 * profile. The card works out the ids and the direction, hands each button its config and click
 * callback, and lights the lines; each button decides for itself whether it is claimed, ready or
 * neither. Nothing is bought here: a click goes to the callback, and whoever moves a head must
 * call the card's refresh methods to update the lines.
 */
#include "game/screens/evolve/evolve_cards.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/loaders/upgrade_loader.h"
#include "game/framework/localization/local_text.h"
#include "game/profile/profile.h"

namespace Varrow {
namespace {

constexpr int kUpgradesPerCard = 3;

// Evolutions have their own running number, as a level may have none; this gives the level index
// of the card that holds one.
int LevelIndexOfEvolve(int ordinal) { return Factory::UpgradeLoader().GetEvolvePlayerLevelIndexByLevelIndex(ordinal); }

}  // namespace

void UiEvolveCardButton::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("notReadyPanel", notReadyPanel).Required();
  fields("readyPanel", readyPanel).Required();
  fields("claimedPanel", claimedPanel).Required();
  fields("notReadyIcon", notReadyIcon).Required();
  fields("readyIcon", readyIcon).Required();
  fields("claimedIcon", claimedIcon).Required();
  fields("notify", notify).Required();
}

// Claimed wins over ready, so exactly one of the three panels is shown. Money only affects the
// marker: a ready upgrade that costs 500 with 300 coins in hand shows the ready panel without the
// mark.
void UiEvolveCardButton::CheckPanel() {
  isClaimable = false;
  const bool claimed = Claimed();
  isClaimable = !claimed && Ready();
  claimedPanel->SetActive(claimed);
  readyPanel->SetActive(isClaimable);
  notReadyPanel->SetActive(!claimed && !isClaimable);
  notify->SetActive(isClaimable && CanClaimByPlayer());
}

// Its marker says that the player can pay for it now.
void UiEvolveCardButton::FollowMeans() {
  // Keeps a repeated Setup from subscribing twice.
  Profile::Resources::OnChanged.Unsubscribe(this);
  Profile::Resources::OnChanged.Subscribe(this, [this] { CheckPanel(); });
}

void UiEvolveCardButton::SetIcons(const Shared<::Sprite>& icon) {
  for (const Ref<Image>& image : {notReadyIcon, readyIcon, claimedIcon}) image->SetSprite(icon);
}

void UiUpgradeButton::Setup(int upgradeId, Shared<PlayerUpgradeConfig> upgrade,
                            std::function<void(Ref<UiUpgradeButton>)> onClick) {
  id = upgradeId;
  config = std::move(upgrade);
  SetIcons(config->colorIcon);
  button->onClick.Subscribe(this, [this, onClick] {
    if (onClick) Guarded([&] { onClick(this); });
  });
  FollowMeans();
  const BalanceKit::BalanceUtils::Player::UpgradeCost row = BalanceKit::BalanceUtils::Player::GetUpgradeCostValue(id);
  value = row.value;
  cost = row.cost;
}

// The head is the id of the last upgrade bought, so at -1 not even id 0 is claimed.
bool UiUpgradeButton::Claimed() const { return id <= Profile::HeadPlayerUpgradeIndex().value; }

// Only the upgrade right after the head can be ready, and the level caps it: at level 2 ids up to
// 5 are allowed, and 6 waits for level 3.
bool UiUpgradeButton::Ready() const {
  return id == Profile::HeadPlayerUpgradeIndex().value + 1 && id <= kUpgradesPerCard * Profile::PlayerLevel().value - 1;
}

bool UiUpgradeButton::CanClaimByPlayer() const { return Profile::Coins().value >= cost; }

void UiEvolveButton::Describe(Fields& fields) {
  UiEvolveCardButton::Describe(fields);
  fields("lineActive", lineActive);
}

void UiEvolveButton::Setup(int levelIndex, Shared<PlayerEvolveConfig> evolve,
                           std::function<void(Ref<UiEvolveButton>)> onClick) {
  itemIndex = levelIndex;
  config = std::move(evolve);
  cost = config->evolutionCost;
  SetIcons(config->colorIcon);
  button->onClick.Subscribe(this, [this, onClick] {
    if (onClick) Guarded([&] { onClick(this); });
  });
  FollowMeans();
}

bool UiEvolveButton::Claimed() const { return LevelIndexOfEvolve(Profile::HeadPlayerEvolveIndex().value) >= itemIndex; }

// Level indices start at 0 and player levels at 1, so an evolution on index 4 needs level 5.
bool UiEvolveButton::Ready() const {
  const int next = LevelIndexOfEvolve(Profile::HeadPlayerEvolveIndex().value + 1);
  return next == itemIndex && Profile::PlayerLevel().value - 1 >= next;
}

bool UiEvolveButton::CanClaimByPlayer() const { return Profile::Evolution().value >= cost; }

void UiUpgradeCard::Describe(Fields& fields) {
  fields("levelNumberText", levelNumberText).Required();
  fields("levelNumberActive", levelNumberActive).Required();
  fields("leftUpgrade", leftUpgrade).Required();
  fields("centerUpgrade", centerUpgrade).Required();
  fields("rightUpgrade", rightUpgrade).Required();
  fields("leftLine", leftLine).Required();
  fields("leftLineActive", leftLineActive).Required();
  fields("rightLine", rightLine).Required();
  fields("rightLineActive", rightLineActive).Required();
  fields("line12Active", line12Active).Required();
  fields("line23Active", line23Active).Required();
  fields("evolveButton", evolveButton).Required();
  fields("evolveLine", evolveLine).Required();
  fields("evolveLineActive", evolveLineActive).Required();
}

void UiUpgradeCard::Setup(int index, std::function<void(Ref<UiUpgradeButton>)> upgradeClicked,
                          std::function<void(Ref<UiEvolveButton>)> evolveClicked) {
  levelIndex = index;
  onUpgradeClick = std::move(upgradeClicked);
  onClickEvolve = std::move(evolveClicked);
  // Card 0 holds ids 0 to 2 and runs right, card 1 holds 3 to 5 and runs left.
  upgradeId = kUpgradesPerCard * levelIndex;
  toRight = levelIndex % 2 == 0;
  levelNumberText->SetText(std::to_string(levelIndex + 1));
  levelNumberActive->SetActive(Profile::PlayerLevel().value >= levelIndex + 1);

  for (int k = 0; k < kUpgradesPerCard; ++k) {
    const int id = upgradeId + k;
    GetUpgradeButton(k)->Setup(id, Factory::UpgradeLoader().GetPlayerUpgradeConfig(id), onUpgradeClick);
  }
  RefreshUpgradeButtons();

  const Shared<PlayerEvolveConfig> evolve = Factory::UpgradeLoader().GetPlayerEvolveConfig(levelIndex);
  evolveButton->SetActive(static_cast<bool>(evolve));
  evolveLine->SetActive(static_cast<bool>(evolve));
  if (evolve) evolveButton->Setup(levelIndex, evolve, onClickEvolve);
  RefreshEvolveButton();
}

// On a card that runs left the order is mirrored: k = 0 is the right button and k = 2 the left, so
// the ids still follow the path.
Ref<UiUpgradeButton> UiUpgradeCard::GetUpgradeButton(int k) const {
  const Ref<UiUpgradeButton> inOrder[] = {leftUpgrade, centerUpgrade, rightUpgrade};
  return inOrder[toRight ? k : kUpgradesPerCard - 1 - k];
}

void UiUpgradeCard::RefreshUpgradeButtons() {
  const int h = Profile::HeadPlayerUpgradeIndex().value;
  // The last card has no next one to lead to, so it shows no line out.
  const bool last = levelIndex == Config::MetaData().player.maxLevelNumber - 1;
  rightLine->SetActive(!last && toRight);
  leftLine->SetActive(!last && !toRight);
  // A line lights up once the upgrade it starts from is bought. On card 1, with ids 3 to 5, a head
  // of 3 lights line23, 4 also line12, and 5 also the left line out.
  if (toRight) {
    line12Active->SetActive(h >= upgradeId);
    line23Active->SetActive(h >= upgradeId + 1);
    rightLineActive->SetActive(h >= upgradeId + 2);
    leftLineActive->SetActive(false);
  } else {
    line23Active->SetActive(h >= upgradeId);
    line12Active->SetActive(h >= upgradeId + 1);
    leftLineActive->SetActive(h >= upgradeId + 2);
    rightLineActive->SetActive(false);
  }
  for (int k = 0; k < kUpgradesPerCard; ++k) GetUpgradeButton(k)->CheckPanel();
}

void UiUpgradeCard::RefreshEvolveButton() {
  // A button that was never set up, as on a level without an evolution, has no config and no state
  // to check.
  if (evolveButton->Config()) evolveButton->CheckPanel();
  evolveLineActive->SetActive(LevelIndexOfEvolve(Profile::HeadPlayerEvolveIndex().value) >= levelIndex);
}

}  // namespace Varrow
