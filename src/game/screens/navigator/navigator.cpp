/*
 * Runs the tab bar and the flow between menus and battle. OnStart sets up the tabs, shuts out taps
 * and subscribes to events; LoadCompleted lets taps in and opens either the intro or the main
 * screen. After that, an opened state that implements INavigatorProperty decides whether the bar
 * shows, while the start and end of a battle drive the transition and the music. Taps are shut out
 * by a flag or by a count of Hold objects, and either is enough. Events that may change a badge
 * only set a flag, which OnLateUpdate settles.
 */
#include "game/screens/navigator/navigator.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/runtime/application.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/toast_message_config.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/audio/play_sound.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/meta/rewards/reward_info.h"
#include "game/profile/profile.h"
#include "game/screens/boot/app.h"
#include "game/screens/boot/state_intro.h"
#include "game/screens/main/battle_start.h"
#include "game/screens/main/state_main.h"
#include "game/screens/navigator/navigate_button.h"
#include "game/screens/unlocks/popup_player_level_up.h"
#include "game/services/logic/ad_logic.h"
#include "game/ui/ui_toast_message.h"

namespace Varrow {

using Quorvel::GameManager;
using Quorvel::GameState;

namespace {

constexpr float kExitWindow = 1.5f;  // seconds in which a second back press quits
constexpr float kLongAgo = 100;

void AfterLevelUpPopup() {
  // The flag is cleared first: should CheckLevelUp lead to another PlayerLevelUp, that sets it
  // again, and clearing it afterwards would wipe the new value.
  Navigator::PlayerLevelUpping = false;
  Profile::Player::CheckLevelUp();
  if (const Ref<State_Main> main = GameManager::CurrentState().As<State_Main>()) main->Setup();
}

}  // namespace

Navigator::Hold::Hold() : navigator(Instance()) {
  // Holds are counted, so they may overlap: with two alive, the end of one leaves the count at 1
  // and the tabs still ignore taps.
  ++navigator->holds;
  navigator->RefreshBlocker();
}

Navigator::Hold::~Hold() {
  if (!navigator) return;
  --navigator->holds;
  navigator->RefreshBlocker();
}

void Navigator::Describe(Fields& fields) {
  fields("shopButton", shopButton).Required();
  fields("equipmentButton", equipmentButton).Required();
  fields("mainButton", mainButton).Required();
  fields("trialButton", trialButton).Required();
  fields("evolveButton", evolveButton).Required();
  fields("background", background).Required();
  fields("navigatorTransition", navigatorTransition).Required();
  fields("mainMusic", mainMusic).Required();
  fields("raycastBlocker", raycastBlocker).Required();
  fields("selectedWidth", selectedWidth).Positive();
  fields("deselectedWidth", deselectedWidth).Positive();
}

Ref<Navigator> Navigator::Instance() {
  static Ref<Navigator> instance;
  // The reference is kept between calls, and looked up again only when it is empty.
  if (!instance) instance = GameManager::FindOrAddToCanvas<Navigator>();
  return instance;
}

void Navigator::OnStart() {
  if (!mainButton) return;  // made on demand, in a scene without menus
  SetupTabs();
  SetInteractable(false);  // until there is a profile to show
  // Subscribed this late, it follows all that the start-up hooks have subscribed.
  Quorvel::Loader::OnLoadCompleted().Subscribe(this, [this] { LoadCompleted(); });
  GameManager::OnOpenState().Subscribe(this, [this](Ref<GameState> state) { OnChangeState(state); });
  App::Events::Gameplay::OnGameStarted.Subscribe(this, [this] { OnGameStarted(); });
  App::Events::Gameplay::OnGameResultFinished.Subscribe(this, [this] { OnGameResultFinished(); });
  App::Events::Player::OnLevelUp.Subscribe(this, [this] { PlayerLevelUp(); });
}

void Navigator::OnUpdate() { exitTimer += Time::Delta(); }

// Once a frame, however many items a merge of them all has made.
void Navigator::OnLateUpdate() {
  // The flag is cleared before the check runs, so a request made during the check is kept for the
  // next frame.
  if (std::exchange(notifyDue, false)) CheckNotify();
}

void Navigator::LoadCompleted() {
  SetInteractable(true);
  // This comes before the choice below because both paths can lead to PlayTransition, the intro's
  // callback directly.
  PrepareTransition();
  // With no battle on record the intro opens and its callback starts the campaign. Refresh is not
  // called on this path, so the bar's locks and the menu music are left for later.
  if (Profile::BattleCount().value <= 0) {
    GameManager::OpenState<State_Intro>()->Setup([] {
      PlayTransition();
      BattleStart::Campaign();
    });
  } else {
    State_Main::CheckingUnFinshedBattleFlag = true;
    Refresh();
    OpenMain();
  }
  RegisteEvents();
}

// Subscribed only after loading, on both paths. There are two loops because the second group of
// events passes the item along, which the handler ignores.
void Navigator::RegisteEvents() {
  using namespace App::Events;
  for (Event<>* hub :
       {&Player::OnEvolved, &Player::OnUpgraded, &OnChestOpened, &Items::OnMerged, &Purchase::OnShopAnyPackClaimed}) {
    hub->Subscribe(this, [this] { notifyDue = true; });
  }
  for (Event<Shared<Item>>* hub : {&Items::OnLevelUp, &Items::OnEquppied, &Items::OnUnEquppied}) {
    hub->Subscribe(this, [this](const Shared<Item>&) { notifyDue = true; });
  }
}

void Navigator::SetVisible(bool visible) {
  background->SetActive(visible);
  SetActive(visible);
  if (visible) GameManager::RaiseAboveScreens(*GetNode());
}

void Navigator::Refresh() {
  Instance()->SetVisible(true);
  CheckLockStatus();
  Instance()->mainMusic->Play();
}

// The main tab is left out, so its lock flag keeps its initial false and OpenMain can select it.
void Navigator::CheckLockStatus() {
  using FeatureUnlockLogic::IsFeatureUnlocked;
  ShopButton()->SetLockState(!IsFeatureUnlocked(GameFeature::Shop));
  EquipmentButton()->SetLockState(!IsFeatureUnlocked(GameFeature::Equipment));
  TrialButton()->SetLockState(!IsFeatureUnlocked(GameFeature::Trial));
  EvolveButton()->SetLockState(!IsFeatureUnlocked(GameFeature::Evolve));
}

void Navigator::CheckNotify() {
  for (const Ref<NavigateButton>& tab : {ShopButton(), EquipmentButton(), TrialButton(), EvolveButton()}) {
    tab->CheckNotify();
  }
}

void Navigator::OpenMain() { MainButton()->ForceSelect(); }

void Navigator::OpenShop(ShopCategoryTarget category) {
  // Stored before Select, because the tab's action reads the category while Select is running.
  Instance()->shopCatergory = category;
  ShopButton()->Select();
}

void Navigator::OpenTrial() { TrialButton()->Select(); }

// The hedge stands at once when a battle starts, in the frame that also builds the battle: its drawings are made ahead.
void Navigator::PrepareTransition() const {
  for (const Ref<Image>& image : navigatorTransition->GetNode()->GetAllInChildren<Image>(Inactive::Include)) {
    image->PrepareIn(image->GetRect());
  }
}

void Navigator::PlayTransition() {
  Animator& transition = *Instance()->navigatorTransition;
  transition.GetNode()->SetAsLastSibling();
  transition.SetTrigger(TransitionTrigger);
}

// The timer is held by reference, so setting it to 0 restarts the count. A first press with the
// timer at 100 shows the warning; a second press 1 second later finds 1.0, within 1.5, and quits;
// one after 2 seconds warns again.
void Navigator::Back() {
  float& sinceWarning = Instance()->exitTimer;
  if (sinceWarning <= kExitWindow) return Application::RequestQuit();
  sinceWarning = 0;
  UiToastMessage::ShowByKey(ToastMessageConfig::Instance().exitTapAgain, true);
}

bool Navigator::Interactable() { return !Instance()->blocked && Instance()->holds == 0; }

void Navigator::SetInteractable(bool interactable) {
  Instance()->blocked = !interactable;
  Instance()->RefreshBlocker();
}

void Navigator::RefreshBlocker() {
  // The check lets a Hold work on a navigator that has no blocker, such as one made on demand.
  if (raycastBlocker) raycastBlocker->SetActive(blocked || holds > 0);
}

void Navigator::SetCurrentNavigateButton(Ref<NavigateButton> button) {
  // After a battle the same tab is selected again, and must not sink.
  if (currentButton && currentButton != button) {
    currentButton->GetLayoutRect()->SetWidth(deselectedWidth);
    currentButton->Deselect();
  }
  currentButton = button;
  currentButton->GetLayoutRect()->SetWidth(selectedWidth);
}

void Navigator::OnChangeState(Ref<GameState> state) {
  // Puts the timer beyond the exit window, so the first back press after a state has opened warns,
  // even if a warning was shown just before.
  exitTimer = kLongAgo;
  // A state without this property leaves the bar and its badges as they are.
  if (const INavigatorProperty* property = state->Cast<INavigatorProperty>()) {
    SetVisible(property->CanShowNavigator());
    CheckNotify();
    if (property->CanShowNavigator()) StartPreparing();
  }
}

// A name already waiting is not queued twice. Once it has been prepared it leaves the list, so a
// later call queues it again.
void Navigator::ReadAhead(const std::string& className) {
  const Ref<Navigator> navigator = Instance();
  if (std::ranges::find(navigator->tabScreens, className) == navigator->tabScreens.end()) {
    navigator->tabScreens.push_back(className);
  }
  if (navigator->IsVisible()) navigator->StartPreparing();
}

void Navigator::StartPreparing() {
  // The list is tested first, so `preparingTabs` is set only when a routine really starts. While
  // it is set no second routine runs, and names added meanwhile are picked up by the one under
  // way.
  if (!tabScreens.empty() && !std::exchange(preparingTabs, true)) Run(PrepareTabs());
}

// A frame apart, so that the menu stays smooth; the drawings are then made in the spare time of the frames after.
Routine Navigator::PrepareTabs() {
  while (!tabScreens.empty()) {
    co_await NextFrame();
    // A name leaves the list only when PrepareAhead returns true. Otherwise it stays at the front
    // and is tried again in the next frame, and the names behind it wait.
    if (GameManager::PrepareAhead(tabScreens.front())) tabScreens.erase(tabScreens.begin());
  }
  preparingTabs = false;
}

void Navigator::OnGameStarted() {
  Profile::Battle::Clear();
  PlayTransition();
  mainMusic->Stop();
}

void Navigator::OnGameResultFinished() {
  Profile::Battle::Clear();
  PlayTransition();
  Quorvel::Audio::AudioPlayer::TransitionTo(std::string(App::AudioSnapshot::Menu), 0.2f);
  mainMusic->Play();
  Zyl::AdLogic::ShowEndLevelInterstitial({});
}

void Navigator::PlayerLevelUp() {
  namespace Balance = BalanceKit::BalanceUtils::Player;
  constexpr Zyl::Analytics::Place kPlace = Zyl::Analytics::Place::reward;
  constexpr const char* kItem = "levelUp";

  const int level = Profile::PlayerLevel().value;
  const RewardList rewards{RewardInfo::CreateGemReward(Balance::GetLevelUpGemReward(level).value),
                           RewardInfo::CreateEnergyReward(Balance::GetLevelUpEnergyReward(level).value)};
  Profile::SetPlayerLevelUpReward(RewardState::Claimed);
  // On the way out no popup is opened, so the rewards are claimed here, and CheckLevelUp is called
  // directly instead of from AfterLevelUpPopup.
  if (App::IsQuitting()) {
    RewardInfo::ClaimAll(rewards, kPlace, kItem);
    Profile::Player::CheckLevelUp();
    return;
  }
  PlayerLevelUpping = true;
  GameManager::OpenPopup<Popup_PlayerLevelUp>()->Setup(rewards, kPlace, kItem, AfterLevelUpPopup);
}

}  // namespace Varrow
