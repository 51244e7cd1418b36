/*
 * Shows how a battle ended and then plays the gold piggy's gain as a routine of its own.
 * ShowResult fills the title, kills and rewards from GameInfo at once, while FillGoldPiggy goes on
 * over time and reveals the piggy's button only at its end. Closing goes through the close button,
 * as Back does nothing here, and PreClose then calls the callback once.
 */
#include "game/battle/popups/result_popup.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene.h"
#include "game/battle/popups/end_game_gold_piggy_view.h"
#include "game/battle/popups/popup_game_stats.h"
#include "game/data/info/game_info.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/meta/gold_piggy/gold_piggy_data_presenter.h"
#include "game/meta/gold_piggy/gold_piggy_presenter.h"
#include "game/meta/rewards/ui_reward_panel.h"

namespace Varrow {
namespace {

namespace Piggy = GoldPiggy::Presenters::GoldPiggyDataPresenter;
using Quorvel::GameManager;

}  // namespace

ResultPopup::ResultPopup(float percentPerMinute) : percentPerMinute(percentPerMinute) {}

// Defined here, where GoldPiggyPresenter is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
ResultPopup::~ResultPopup() = default;

void ResultPopup::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("statsButton", statsButton).Required();
  fields("levelNumberTitle", levelNumberTitle).Required();
  fields("killCountText", killCountText).Required();
  fields("rewardPanel", rewardPanel).Required();
  fields("noRewardsNote", noRewardsNote).Required();
  fields("goldPiggyPiggyButton", goldPiggyPiggyButton).Required();
  fields("endGameGoldPiggyView", endGameGoldPiggyView).Required();
  fields("percentPerMinute", percentPerMinute).AtLeast(0);
}

void ResultPopup::ShowResult(std::function<void()> closed, float rateOverride) {
  onClose = std::move(closed);
  closeButton->onClick.Subscribe(this, [this] { Close(); });
  statsButton->onClick.Subscribe(this, [] { GameManager::OpenPopup<Popup_GameStats>()->Setup(); });
  // Calling an empty std::function would throw. FillGoldPiggy keeps the button hidden unless the
  // shop has set this one.
  goldPiggyPiggyButton->onClick.Subscribe(this, [] { openGoldPiggyPopup(); });

  ShowTitle();
  killCountText->SetText(ToText(GameInfo::Player().stats.KillCount()));
  rewardPanel->Setup(GameInfo::rewardInfos);
  noRewardsNote->SetActive(GameInfo::rewardInfos.empty());
  // Popup_Win passes -1 until a tester sets a rate, so its own `percentPerMinute` holds; an
  // override of 6 would replace it, while 0 would not.
  Run(FillGoldPiggy(GameInfo::surviveTimer, rateOverride > 0 ? rateOverride : percentPerMinute));
}

// Level numbers count from 0 and titles from 1. In a trial one number holds both parts: if a
// chapter had 3 trials, level 7 would read "Chapter 3, Trial 2", from 7 / 3 + 1 and 7 % 3 + 1. In
// other modes the title is left as it was.
void ResultPopup::ShowTitle() {
  const int level = GameInfo::level.number;
  if (GameInfo::mode == GameMode::Campaign) levelNumberTitle->SetText(Format("Chapter {0}", level + 1));
  if (GameInfo::mode == GameMode::Trial) {
    levelNumberTitle->SetText(
        Format("Chapter {0}, Trial {1}", level / kTrialsPerChapter + 1, level % kTrialsPerChapter + 1));
  }
}

Routine ResultPopup::FillGoldPiggy(float surviveTime, float rate) {
  // Hidden before the first possible exit, so a locked or inactive piggy leaves no button behind.
  goldPiggyPiggyButton->SetActive(false);
  if (!FeatureUnlockLogic::IsFeatureUnlocked(GameFeature::GoldPiggy) || !Piggy::IsActive()) co_return;

  goldPiggyPresenter = std::make_unique<GoldPiggy::Presenters::GoldPiggyPresenter>(
      endGameGoldPiggyView, *Piggy::ActiveGoldPiggy(), Piggy::ActiveGoldPiggyProgress(), Piggy::IsPurchasable(),
      Piggy::GetRemainTime());
  // Each step waits for the one before it: the piggy appears, grows and leaves.
  co_await goldPiggyPresenter->Show();
  co_await goldPiggyPresenter->IncreaseGoldPiggy(surviveTime, rate);
  co_await goldPiggyPresenter->Hide();

  // Asked again after the growth instead of reusing the answer given to the presenter before it.
  if (!Piggy::IsPurchasable() || !openGoldPiggyPopup) co_return;
  goldPiggyPiggyButton->SetActive(true);
  goldPiggyPiggyButton->SetInteractable(true);
}

// It runs again when the piggy's offer closes, perhaps with the piggy bought.
void ResultPopup::PreOpen() {
  // This only hides the button; showing it is left to FillGoldPiggy.
  if (!Piggy::IsActive()) goldPiggyPiggyButton->SetActive(false);
}

void ResultPopup::Close() { GameManager::ClosePopup(this); }

float ResultPopup::PreClose() {
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  return GameState::PreClose();
}

}  // namespace Varrow
