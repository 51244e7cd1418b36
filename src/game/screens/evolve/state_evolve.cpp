/*
 * Runs the evolve tab: it builds one card per player level over several frames, opens the info
 * panel for a tapped button, and carries out purchases. A tap goes through ShowInfo, which hands
 * the panel a callback into ClaimUpgrade or ClaimEvolve; a claim spends the currency, advances the
 * saved head index, and only then refreshes the cards and closes the panel. Both kinds of purchase
 * share one panel and one routine handle, so a new tap, a claim or an idle tap stops whatever
 * ShowInfo was still doing. In parallel, an idle timer decides when the hand pointer shows the
 * next upgrade that can be bought.
 */
#include "game/screens/evolve/state_evolve.h"

#include "engine/canvas/button.h"
#include "engine/canvas/layout_rect.h"
#include "engine/core/log.h"
#include "game/data/app_events.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/loaders/upgrade_loader.h"
#include "game/data/toast_message_config.h"
#include "game/data/upgrades/player_upgrade_config.h"
#include "game/framework/audio/audio_player.h"
#include "game/profile/profile.h"
#include "game/screens/evolve/evolve_cards.h"
#include "game/screens/evolve/ui_evolve_upgrade_info.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/tutorial/tutorial_logic.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"
#include "game/services/logic/analytics.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/framework/particles/ui_particle_emitter.h"
#include "game/ui/ui_toast_message.h"

namespace Varrow {
namespace {

constexpr int kCardsPerFrame = 2;
// Build compares the card count with this only after a whole batch, so it has to be a number the
// batches land on: with two cards per frame the counts are 2, 4, 6, 8, 10.
constexpr int kTutorialCard = 10;  // the first upgrade's tutorial waits until this many cards stand
// Maps a running upgrade index to a card and a slot: index 7 is card 7 / 3 = 2, slot 7 % 3 = 1.
constexpr int kUpgradesPerCard = 3;
constexpr Vec2 kLevelMarkerOffset{0, 60};

int CardCount() { return Config::MetaData().player.maxLevelNumber; }

// The argument counts evolutions, not levels. The result is a card index that ClaimEvolve passes
// to CardAt.
int LevelIndexOfEvolve(int ordinal) { return Factory::UpgradeLoader().GetEvolvePlayerLevelIndexByLevelIndex(ordinal); }

}  // namespace

void State_Evolve::Describe(Fields& fields) {
  fields("statusBarPresenterFlag", statusBarPresenterFlag);
  fields("content", content).Required();
  fields("upgradeCardPrefab", upgradeCardPrefab).Required();
  fields("upgradeInfo", upgradeInfo).Required();
  fields("claimedParticle", claimedParticle).Required();
  fields("headPlayerLevelSeprator", headPlayerLevelSeprator).Required();
  fields("idleCheckInterval", idleCheckInterval).AtLeast(0);
  fields("handPointer", handPointer).Required();
  fields("tutorialPanel_Step2", tutorialPanel_Step2).Required();
  fields("tutorialPanel_Step3", tutorialPanel_Step3).Required();
  fields("showInfoSound", showInfoSound);
  fields("upgradeSound", upgradeSound);
  fields("evolveSound", evolveSound);
}

void State_Evolve::Expose(Methods& methods) {
  GameState::Expose(methods);
  methods("IdleClicked", [this] { IdleClicked(); });
}

// The callback is kept until PreClose and may be empty.
Ref<State_Evolve> State_Evolve::Setup(std::function<void()> closed) {
  onClose = std::move(closed);
  return this;
}

void State_Evolve::OnStart() {
  handPointer->SetActive(false);
  Run(Build());
}

// Spreads the cloning over frames, so for a while only the first cards exist; CardAt and
// HeadUpgradeButton return null for the rest. Pointer checking stays off until the end, because
// the next upgrade's card may not stand yet.
Routine State_Evolve::Build() {
  SetHandPointerCheckingActive(false, true);
  upgradeCards.clear();
  upgradeCardPrefab->SetActive(false);
  int levelIndex = 0;
  const auto clicked = [this](Ref<UiUpgradeButton> button) { OnClickUpdateItem(button); };
  const auto evolveClicked = [this](Ref<UiEvolveButton> button) { OnClickEvolveItem(button); };
  while (levelIndex < CardCount()) {
    // The inner loop repeats the bound so that an odd card count ends with a batch of one.
    for (int i = 0; i < kCardsPerFrame && levelIndex < CardCount(); ++i, ++levelIndex) {
      const Ref<UiUpgradeCard> card = Clone(upgradeCardPrefab, content);
      card->SetActive(true);
      card->Setup(levelIndex, clicked, evolveClicked);
      upgradeCards.push_back(card);
    }
    co_await NextFrame();
    // Building pauses here until the tutorial step returns, so the remaining cards appear only
    // after it.
    if (std::ssize(upgradeCards) == kTutorialCard && !tutorialPanel_Step2->Passed()) {
      tutorialPanel_Step2->Setup(upgradeCards.front()->LeftUpgrade()->Button());
      co_await tutorialPanel_Step2->Check(1);
    }
    // Level 1 belongs to card 0. At level 7 the head is 6, so the marker is fitted after the
    // fourth batch, when 8 cards stand. With a level beyond the last card the condition never
    // holds and the marker is not moved.
    const int head = Profile::PlayerLevel().value - 1;
    if (!levelSepratorFitted && head < std::ssize(upgradeCards)) {
      // Level 0 would give -1, so it is raised to the first card.
      headPlayerLevelSeprator->SetParent(upgradeCards.at(std::max(head, 0))->GetNode());
      headPlayerLevelSeprator->SetSiblingIndex(0);
      headPlayerLevelSeprator->SetLocalPosition(Vec3(0));
      // The anchored offset is applied after the reparenting and the zeroed position, which would
      // otherwise overwrite it.
      if (const Ref<LayoutRect> rect = headPlayerLevelSeprator->Get<LayoutRect>()) {
        rect->SetAnchoredPosition(kLevelMarkerOffset);
      }
      levelSepratorFitted = true;
    }
  }
  // The template goes only after the last clone, so Build cannot run a second time on the same
  // screen.
  upgradeCardPrefab->GetNode()->Destroy();
  built = true;
  SetHandPointerCheckingActive(true, true);
}

// Callers rely on the null for indices below 0, past the last level, or not built yet; they pass
// computed indices without checking them first.
Ref<UiUpgradeCard> State_Evolve::CardAt(int levelIndex) const {
  if (levelIndex < 0 || levelIndex >= std::ssize(upgradeCards)) return nullptr;
  return upgradeCards[levelIndex];
}

// The profile holds the index of the last upgrade bought, so the next one is that plus one. With 5
// saved, the next is 6: card 2, slot 0.
Ref<UiUpgradeButton> State_Evolve::HeadUpgradeButton() const {
  const int next = Profile::HeadPlayerUpgradeIndex().value + 1;
  const Ref<UiUpgradeCard> card = CardAt(next / kUpgradesPerCard);
  return card ? card->GetUpgradeButton(next % kUpgradesPerCard) : nullptr;
}

void State_Evolve::OnClickUpdateItem(Ref<UiUpgradeButton> button) {
  Log::Info("OnClickUpdateItem: {}", button->Config()->upgradeName);
  // Without the stop, an earlier ShowInfo still waiting out its delay would open its panel over
  // this one.
  showingInfo.Stop();
  showingInfo = Run(ShowInfo(button, nullptr));
  SetHandPointerCheckingActive(false, true);
}

void State_Evolve::OnClickEvolveItem(Ref<UiEvolveButton> button) {
  showingInfo.Stop();
  showingInfo = Run(ShowInfo(nullptr, button));
  SetHandPointerCheckingActive(false, true);
}

// Exactly one of the two arguments is set by the callers. The panel is hidden first even when it
// is already closed, and the delay may be negative because of the overlap, in which case the next
// show starts at once.
Routine State_Evolve::ShowInfo(Ref<UiUpgradeButton> upgrade, Ref<UiEvolveButton> evolve) {
  const float delay = upgradeInfo->Hide();
  if (delay > 0) co_await Seconds(delay);
  Quorvel::Audio::AudioPlayer::PlaySound(showInfoSound);
  if (upgrade) {
    upgradeInfo->Show(upgrade, [this](Ref<UiUpgradeButton> button) { ClaimUpgrade(button); });
    // The step points at the claim button, which an upgrade out of reach does not have.
    if (!upgradeInfo->Button()->GetNode()->ActiveSelf()) co_return;
    tutorialPanel_Step3->Setup(upgradeInfo->Button());
    co_await tutorialPanel_Step3->Check(0.5f);
  } else if (evolve) {
    upgradeInfo->Show(evolve, [this](Ref<UiEvolveButton> button) { ClaimEvolve(button); });
  }
}

// Every check comes before the first change to the profile, so a refused claim costs nothing. When
// coins are short the panel stays open and only a toast appears.
void State_Evolve::ClaimUpgrade(Ref<UiUpgradeButton> button) {
  // The tutorial may press the claim button while it is hidden.
  if (!button || !button->IsClaimable()) return;
  SetHandPointerCheckingActive(true, true);
  if (Profile::Coins().value < button->Cost()) {
    UiToastMessage::ShowByKey(ToastMessageConfig::Instance().notEnoughCoin);
    return;
  }
  Profile::Resources::SpendCoins(button->Cost(), Zyl::Analytics::Place::evolve, "normalEvolve");
  UiCoinsPresenter::RefreshPresenter();
  // The index moves before the event is raised, so listeners that read the profile already see the
  // new upgrade.
  Profile::SetHeadPlayerUpgradeIndex(
      ShortResult::Set(static_cast<int16_t>(Profile::HeadPlayerUpgradeIndex().value + 1)));
  const int head = Profile::HeadPlayerUpgradeIndex().value;
  App::Events::Player::OnUpgraded.RaiseGuarded();
  Zyl::Analytics::Design::PlayerUpgrade(std::to_string(head));

  if (const Ref<UiUpgradeCard> card = CardAt(head / kUpgradesPerCard)) card->RefreshUpgradeButtons();
  // Buying a card's last slot makes the first slot of the next card the new head. With head 5, 5 %
  // 3 = 2, so card 2 is refreshed as well as card 1.
  if (head % kUpgradesPerCard == kUpgradesPerCard - 1) {
    if (const Ref<UiUpgradeCard> next = CardAt(head / kUpgradesPerCard + 1)) next->RefreshUpgradeButtons();
  }
  IdleClicked();
  Celebrate(button->GetNode(), upgradeSound);

  const Ref<UiUpgradeButton> next = HeadUpgradeButton();
  // The tutorial check starts once the next upgrade cannot be bought right now, or when there is
  // no next one.
  if (!next || !next->IsClaimable() || !next->CanClaimByPlayer()) TutorialLogic::StartChecking();
}

// Follows the same order as ClaimUpgrade, but with its own currency and head index.
void State_Evolve::ClaimEvolve(Ref<UiEvolveButton> button) {
  if (!button || !button->IsClaimable()) return;
  SetHandPointerCheckingActive(true, true);
  if (Profile::Evolution().value < button->Cost()) {
    UiToastMessage::Show("Not Enough Evolution Keys\r\nPlay Trials to earn");
    return;
  }
  Profile::Resources::SpendEvolution(button->Cost(), Zyl::Analytics::Place::evolve, "specialEvolve");
  UiEvolutionPresenter::RefreshPresenter();
  Profile::SetHeadPlayerEvolveIndex(ShortResult::Set(static_cast<int16_t>(Profile::HeadPlayerEvolveIndex().value + 1)));
  const int head = Profile::HeadPlayerEvolveIndex().value;
  App::Events::Player::OnEvolved.RaiseGuarded();
  Zyl::Analytics::Design::PlayerEvolve(std::to_string(head));

  const int here = LevelIndexOfEvolve(head);
  // The next evolution may sit on the same card or several levels further on. Its card is
  // refreshed too, since its button now becomes the head; the comparison avoids refreshing one
  // card twice.
  const int after = LevelIndexOfEvolve(head + 1);
  if (const Ref<UiUpgradeCard> card = CardAt(here)) card->RefreshEvolveButton();
  if (after != here) {
    if (const Ref<UiUpgradeCard> card = CardAt(after)) card->RefreshEvolveButton();
  }
  IdleClicked();
  Celebrate(button->GetNode(), evolveSound);
}

// Call it after the profile has changed, because the navigator's notification check comes last
// here. The emitter is moved before it plays, so the burst starts at the button.
void State_Evolve::Celebrate(Ref<Node> button, const Shared<Quorvel::Audio::AudioPlayerProfile>& sound) {
  claimedParticle->GetNode()->SetPosition(button->Position());
  claimedParticle->Play();
  Quorvel::Audio::AudioPlayer::PlaySound(sound);
  Navigator::CheckNotify();
}

// Serves both the tap beside the buttons and the end of a successful claim. The routine is stopped
// before hiding, or a ShowInfo still in its delay would reopen the panel.
void State_Evolve::IdleClicked() {
  // Nor may the tutorial that waits for the info come up once it has gone: it would point at a hidden button.
  showingInfo.Stop();
  upgradeInfo->Hide();
  SetHandPointerCheckingActive(true, true);
}

// Switching the check off also hides the pointer; switching it on leaves a visible pointer as it
// is and merely lets the timer run.
void State_Evolve::SetHandPointerCheckingActive(bool active, bool resetTimer) {
  handPointerCheckingEnable = active;
  if (resetTimer) idleTimer = 0;
  if (!active) handPointer->SetActive(false);
}

void State_Evolve::OnUpdate() {
  if (!handPointerCheckingEnable) return;
  idleTimer += Time::Delta();
  if (idleTimer <= idleCheckInterval) return;
  // This must come before the pointer is shown, because it hides it. It also makes the search
  // happen once per idle spell: if nothing can be bought, no pointer appears until a tap or claim
  // enables the check again.
  SetHandPointerCheckingActive(false, true);
  const Ref<UiUpgradeButton> next = HeadUpgradeButton();
  if (next && next->IsClaimable() && next->CanClaimByPlayer()) {
    handPointer->SetActive(true);
    handPointer->SetPosition(next->GetNode()->Position());
  }
}

float State_Evolve::PreClose() {
  // The member is emptied before the call, so the callback runs at most once even if closing is
  // entered again.
  if (const auto closed = std::exchange(onClose, nullptr)) Guarded(closed);
  return GameState::PreClose();
}

void State_Evolve::Back() { Navigator::Back(); }

}  // namespace Varrow
