/*
 * Fills a card with a supply, coins or a heal item and runs a stored claim when its button is
 * tapped. The three setters go through Offer, which activates the card, unlocks the button and
 * hides the optional parts; SetSupply then turns on those that its supply calls for. The tap
 * handler is subscribed once, in OnCreate, and uses up the claim, so each offer has to store a new
 * one. MayShow names pictures to a ShowsAhead without changing the card.
 */
#include "game/battle/popups/ui_supply_choice_item.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shows_ahead.h"
#include "engine/scene/scene.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/popups/supply_look.h"
#include "game/data/info/game_info.h"
#include "game/framework/ext/button_ex.h"
#include "game/framework/localization/local_text.h"
#include "game/ui/framework/motion/auto_motion.h"

namespace Varrow {
namespace {

void SetAllActive(const std::vector<Ref<Node>>& objects, bool active) {
  for (const Ref<Node>& object : objects) object->SetActive(active);
}

// Of the weapons, only the one in the player's hand can ever evolve. Answers whether the partner is shown.
bool ShowPartner(Image& image, const Shared<SupplyDefinition>& partner) {
  // A weapon partner stays hidden while the player holds no weapon or one with another id; other
  // types are not checked against the player. A hidden image keeps its former sprite.
  bool shown = static_cast<bool>(partner);
  if (shown && partner->type == SupplyType::Weapon) {
    const Shared<SupplyDefinition> weapon = GameInfo::Player().logic->WeaponSupply();
    shown = weapon && weapon->id == partner->id;
  }
  if (shown) image.SetSprite(partner->icon);
  image.SetActive(shown);
  return shown;
}

}  // namespace

void UiSupplyChoiceItem::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("supplyName", supplyName).Required();
  fields("supplyIcon", supplyIcon).Required();
  fields("supplyDescription", supplyDescription).Required();
  fields("starsParent", starsParent).Required();
  fields("activeSupplyObjects", activeSupplyObjects);
  fields("passiveSupplyObjects", passiveSupplyObjects);
  fields("evolveSupplyObjects", evolveSupplyObjects);
  fields("newSupplyPanel", newSupplyPanel).Required();
  fields("evolveSupplyPanel", evolveSupplyPanel).Required();
  fields("evolveSupplyImage1", evolveSupplyImage1).Required();
  fields("evolveSupplyAnimation1", evolveSupplyAnimation1).Required();
  fields("evolveSupplyImage2", evolveSupplyImage2).Required();
  fields("evolveSupplyAnimation2", evolveSupplyAnimation2).Required();
}

void UiSupplyChoiceItem::Check(Problems& problems) const {
  if (!starsParent) return;
  SupplyLook::CheckStars(starsParent, problems.At("starsParent"));
  // SetSupply and Clean use the stars' ClipPlayers without a null check, so a star lacking one is
  // reported here.
  for (const Node* star : starsParent->Children()) {
    problems.At("starsParent").Require(star->Get<ClipPlayer>() != nullptr, "{} needs a ClipPlayer", star->Name());
  }
}

void UiSupplyChoiceItem::OnCreate() {
  button->onClick.Subscribe(this, [this] {
    // The button is locked before the claim runs, since a claim that makes a new offer on this
    // card unlocks it again. Taking the claim out first lets that offer store its own without
    // replacing the function that is running.
    Quorvel::ButtonEx::SetInteractable(button, false);
    if (const auto claim = std::exchange(onClaim, nullptr)) claim();
  });
}

void UiSupplyChoiceItem::SetSupply(const SupplyInfo& supply, std::function<void(const SupplyInfo&)> claim) {
  const SupplyDefinition& definition = *supply.definition;
  const int level = supply.upgrade->level;
  // Offer has to come first: it clears info and switches off what the lines below switch on. The
  // lambda holds its own copy of the supply. The claim must not be empty here, because the tap's
  // null check only sees the lambda around it.
  Offer(SupplyLook::Name(definition, level), supply.upgrade->description, SupplyLook::Icon(definition, level),
        [supply, claim = std::move(claim)] { claim(supply); });
  info = supply;

  SetAllActive(definition.IsPassive() ? passiveSupplyObjects : activeSupplyObjects, true);
  SetAllActive(evolveSupplyObjects, level == SupplyUpgradeBase::kEvolvedLevel);
  newSupplyPanel->SetActive(level == 1);

  starsParent->SetActive(true);
  SupplyLook::ShowStars(starsParent, level);
  // The newest star is the child at level - 1, so level 3 plays Child(2). The level has to be at
  // least 1 and at most the number of stars.
  starsParent->Child(level - 1)->Get<ClipPlayer>()->Play();

  // Two separate calls, because ShowPartner also updates its image: inside the || the second would
  // be skipped whenever the first partner is shown.
  const bool first = ShowPartner(*evolveSupplyImage1, definition.evolveSupply1);
  const bool second = ShowPartner(*evolveSupplyImage2, definition.evolveSupply2);
  evolveSupplyPanel->SetActive(first || second);
}

void UiSupplyChoiceItem::MayShow(ShowsAhead& shows, const SupplyDefinition& supply, int level) const {
  MayShow(shows, SupplyLook::Icon(supply, level));
  // Weapon partners are included even where ShowPartner would hide them, so more may be prepared
  // than is shown.
  for (const auto& [image, partner] :
       {std::pair(evolveSupplyImage1, supply.evolveSupply1), std::pair(evolveSupplyImage2, supply.evolveSupply2)}) {
    if (partner) shows.Picture(*image, partner->icon);
  }
}

void UiSupplyChoiceItem::MayShow(ShowsAhead& shows, const Shared<Sprite>& icon) const {
  shows.Picture(*supplyIcon, icon);
}

void UiSupplyChoiceItem::SetCoinItem(int coins, const Shared<Sprite>& icon, std::function<void()> claim) {
  Offer(Format("+ {0} Coin", coins), "Coin Pack", icon, std::move(claim));
}

void UiSupplyChoiceItem::SetHealItem(const Shared<Sprite>& icon, std::function<void()> claim) {
  Offer("Pizza", "Heal Item", icon, std::move(claim));
}

// Shows the bare card.
void UiSupplyChoiceItem::Offer(std::string_view name, std::string_view description, const Shared<Sprite>& icon,
                               std::function<void()> claim) {
  SetActive(true);
  info = {};
  onClaim = std::move(claim);
  Quorvel::ButtonEx::SetInteractable(button, true);

  supplyName->SetText(name);
  supplyDescription->SetText(description);
  supplyIcon->SetSprite(icon);
  SetAllActive(activeSupplyObjects, false);
  SetAllActive(passiveSupplyObjects, false);
  SetAllActive(evolveSupplyObjects, false);
  SetAllActive({newSupplyPanel, evolveSupplyPanel, starsParent}, false);
}

void UiSupplyChoiceItem::Clean() {
  // Offer makes no call to stop the pulses or the star clips, so they are brought to rest here.
  CheckEvolveState1(false);
  CheckEvolveState2(false);
  for (const Node* star : starsParent->Children()) {
    const Ref<ClipPlayer> animation = star->Get<ClipPlayer>();
    if (!animation->IsPlaying()) continue;
    animation->Stop();
    animation->Rewind();
  }
  info = {};
  onClaim = nullptr;
  SetActive(false);
}

void UiSupplyChoiceItem::CheckEvolveState1(bool play) { SupplyLook::SetPulsing(*evolveSupplyAnimation1, play); }

void UiSupplyChoiceItem::CheckEvolveState2(bool play) { SupplyLook::SetPulsing(*evolveSupplyAnimation2, play); }

}  // namespace Varrow
