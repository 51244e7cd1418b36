// Where each button of the main menu leads, and when it shows.

#include "engine/canvas/button.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/meta/gold_piggy/gold_piggy_data_presenter.h"
#include "game/meta/growth_fund/growth_fund_logic.h"
#include "game/meta/missions/daily_reward_logic.h"
#include "game/meta/missions/mission_center_logic.h"
#include "game/meta/patrol/patrol_logic.h"
#include "game/screens/chapters/popup_chapter_selection.h"
#include "game/screens/chests/popup_chapter_chest.h"
#include "game/screens/events/ui_event_center_button.h"
#include "game/screens/gold_piggy/popup_gold_piggy_presenter.h"
#include "game/screens/growth_fund/popup_growth_fund.h"
#include "game/screens/main/state_main.h"
#include "game/screens/main/ui_main_chapter_panel.h"
#include "game/screens/missions/popup_mission_center.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/patrol/popup_patrol.h"
#include "game/screens/rewards/popup_bag.h"
#include "game/screens/settings/popup_setting.h"
#include "game/screens/tutorial/tutorial_logic.h"

namespace Varrow {

using FeatureUnlockLogic::IsFeatureUnlocked;
using Quorvel::GameManager;

// Fills the list of doors that SetupButtons walks, so it must run before the first Setup. Taps are
// bound whether or not the feature is unlocked, because a locked door's button is hidden later.
void State_Main::BindButtons() {
  OnTap(playButton, [this] { StartCampaignGame(); });
  OnTap(bagButton, [] { GameManager::OpenPopup<Popup_Bag>()->Setup(); });
  OnTap(settingButton, [] { GameManager::OpenPopup<Popup_Setting>(); });
  OnTap(chapterSelection, [this] {
    // Choosing a chapter redraws the chapter panel and leaves the buttons as they are.
    const auto refresh = WhileCurrent([this] { chapterPanel->RefreshChapterInfo(); });
    GameManager::OpenPopup<Popup_ChapterSelection>()->Setup(refresh);
  });

  // Two doors open the same popup on different tabs. The inner closure captures the tab by value,
  // since it runs long after this call has returned.
  const auto openMissionCenter = [this](MissionCenterTab tab) {
    return [this, tab] { GameManager::OpenPopup<Popup_MissionCenter>()->Setup(tab, SetupAgain()); };
  };
  AddDoor({GameFeature::DailyReward, dailyRewardButton, dailyRewardNotify,
           openMissionCenter(MissionCenterTab::DailyReward),
           [] { return MissionCenterLogic::DailyReward()->CanClaimAnyReward(); }});

  AddDoor({GameFeature::Missions, missionCenterButton, missionCenterNotify,
           openMissionCenter(MissionCenterTab::Dailies), MissionCenterLogic::CanClaimAnyReward});
  Navigator::ReadAhead(TypeName<Popup_MissionCenter>());  // its lists take longer to read than a frame lasts

  AddDoor({GameFeature::GrowthFund, growthFundButton, growthFundNotify,
           [this] { GameManager::OpenPopup<Popup_GrowthFund>()->Setup(SetupAgain()); },
           GrowthFundLogic::CanClaimAnyReward});

  // Besides the redraw, the check sequence runs again, so that a level-up or an unlock gained
  // through the chests is presented at once.
  const auto afterChests = WhileCurrent([this] {
    Setup();
    ReCheckingSequence();
  });
  AddDoor({GameFeature::ChapterChest, chapterChestButton, chapterChestNotify,
           [afterChests] { GameManager::OpenPopup<Popup_ChapterChest>()->Setup(afterChests); },
           Popup_ChapterChest::CanChapterChestRewardClaim});

  const auto openPatrol = [this] { GameManager::OpenPopup<Popup_Patrol>()->Setup(SetupAgain()); };
  AddDoor({GameFeature::Patrol, patrolButton, patrolNotify, openPatrol, PatrolLogic::CanClaim});
  // This action is called from outside the buttons, so it needs its own WhileCurrent; the door's
  // copy gets one in OnTap.
  TutorialLogic::SetOnClickAction(GameFeature::PatrolQuickEarning, WhileCurrent(openPatrol));

  // Kept as a member because ActivateGoldPiggy tests it before showing the button.
  openGoldPiggy = [this] { GameManager::OpenPopup<Popup_GoldPiggyPresenter>()->Setup(SetupAgain()); };
  OnTap(goldPiggyButton, openGoldPiggy);
}

void State_Main::OnTap(Ref<Button> button, std::function<void()> action) {
  // The wrapper makes taps on a screen that is fading out do nothing.
  button->onClick.Subscribe(this, WhileCurrent(std::move(action)));
}

void State_Main::AddDoor(Door door) {
  // The action is copied to the button before the door is moved into the list, because
  // SetupButtons still tests door.open.
  if (door.open) OnTap(door.button, door.open);
  doors.push_back(std::move(door));
}

void State_Main::SetupButtons() {
  for (const Door& door : doors) {
    const bool shown = door.open && IsFeatureUnlocked(door.feature);
    door.button->SetActive(shown);
    // The mark needs a shown button and a claim test that says yes. The order of the tests means
    // that a locked feature's claim logic is not asked at all.
    door.notify->SetActive(shown && door.canClaim && door.canClaim());
  }
  eventCenterButton->SetActive(true);  // its side bar's countdowns start only on an active object
  eventCenterButton->Setup();
}

void State_Main::ActivateGoldPiggy() {
  namespace Piggy = GoldPiggy::Presenters::GoldPiggyDataPresenter;
  // The order matters: a new piggy is tried when the feature is unlocked and none is active. With
  // an active id of 2, it tries id 3.
  const bool active = IsFeatureUnlocked(GameFeature::GoldPiggy) &&
                      (Piggy::IsActive() || Piggy::TryActiveNewPiggy(Piggy::ActiveGoldPiggyId() + 1));
  goldPiggyButton->SetActive(active && openGoldPiggy);
  // The label keeps its old text here, which does not show because the button was just hidden.
  if (!active) return;
  // A progress of 0.5 shows the gems collected so far; from 1 upwards the label reads Complete.
  const bool full = Piggy::ActiveGoldPiggyProgress() >= 1;
  goldPiggyLabel->SetText(full ? "Complete" : std::to_string(Piggy::GetCollectedGemsCount()));
}

}  // namespace Varrow
