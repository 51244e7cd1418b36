/*
 * Ties the game's modules to the engine's start-up. `RegisterTypes` gathers the type lists of the
 * modules, and `Start` hands the engine a table of functions, each with the phase it belongs to.
 * The name of the scene decides which of them go along: those marked `FirstOnly` are left out
 * unless the game starts in its first scene. Nothing here keeps state. `Start` does not register
 * the types, so a shell has to call both.
 */
#include "game/boot.h"

#include <vector>

#include "engine/runtime/application.h"
#include "game/battle/effects/types.h"
#include "game/battle/loaders/types.h"
#include "game/battle/player/types.h"
#include "game/battle/popups/types.h"
#include "game/battle/screen/state_game.h"
#include "game/battle/types.h"
#include "game/data/loaders/types.h"
#include "game/data/types.h"
#include "game/debug/console/console.h"
#include "game/debug/types.h"
#include "game/enemies/types.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/audio/types.h"
#include "game/framework/device/http.h"
#include "game/framework/device/mobile_notification.h"
#include "game/framework/ext/geometry/types.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/types.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/spline/types.h"
#include "game/framework/states/types.h"
#include "game/framework/storage/types.h"
#include "game/meta/billing/billing_logic.h"
#include "game/meta/energy_manager.h"
#include "game/meta/events/event_center_logic.h"
#include "game/meta/growth_fund/growth_fund_logic.h"
#include "game/meta/missions/mission_center_logic.h"
#include "game/meta/patrol/patrol_logic.h"
#include "game/meta/rewards/pending_grant.h"
#include "game/meta/shop/shop_logic.h"
#include "game/meta/types.h"
#include "game/profile/profile_storage.h"
#include "game/screens/boot/app.h"
#include "game/screens/boot/loading.h"
#include "game/screens/boot/types.h"
#include "game/screens/chapters/types.h"
#include "game/screens/chests/types.h"
#include "game/screens/energy/types.h"
#include "game/screens/equipment/types.h"
#include "game/screens/events/popup_rookie_login.h"
#include "game/screens/events/popup_server_launch.h"
#include "game/screens/events/types.h"
#include "game/screens/evolve/types.h"
#include "game/screens/gold_piggy/popup_gold_piggy_presenter.h"
#include "game/screens/gold_piggy/types.h"
#include "game/screens/growth_fund/types.h"
#include "game/screens/main/types.h"
#include "game/screens/missions/types.h"
#include "game/screens/navigator/types.h"
#include "game/screens/notifications/local_push_logic.h"
#include "game/screens/patrol/types.h"
#include "game/screens/rewards/types.h"
#include "game/screens/settings/rate_us.h"
#include "game/screens/settings/types.h"
#include "game/screens/shop/types.h"
#include "game/screens/trials/types.h"
#include "game/screens/tutorial/types.h"
#include "game/screens/unlocks/types.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "game/services/logic/ad_logic.h"
#include "game/services/logic/analytics.h"
#include "game/supplies/types.h"
#include "game/ui/framework/effects/mesh_overdraw.h"
#include "game/ui/framework/types.h"
#include "game/ui/purchase/types.h"
#include "game/ui/types.h"
#include "game/ui/ui_storage_notice.h"

namespace Boot {
namespace {

// A hook that opens a screen or a popup, or leads to one, is `FirstOnly`: test and sample scenes must stay uncovered.
// So are the ads, which the plug-in sample starts by hand, with units of its own.
enum class InScenes { All, FirstOnly };

// One row of the table in `Start`. `run` is a plain function pointer, so a hook takes no arguments
// and can't be a lambda with captures. A row that names no scenes runs in all of them, so a new
// hook that can lead to a screen has to say `FirstOnly` itself.
struct Hook {
  StartPhase phase;
  void (*run)();
  InScenes scenes = InScenes::All;
};

// In the order that "help" lists them. Of two commands with the same words, the first answers.
void AddConsoleCommands() {
  // This runs as a hook for all scenes, so the commands are there in test scenes as well, even
  // those of modules whose own start-up hook is `FirstOnly`, such as the ads and billing. Moving a
  // line changes the order in "help", and also which of two equal commands answers.
  Varrow::RateUs::AddConsoleCommands();
  Profile::AddConsoleCommands();
  AddLosePopupCommands();
  Varrow::App::AddConsoleCommands();
  Varrow::Popup_RookieLogin::AddConsoleCommands();
  Varrow::Popup_ServerLaunch::AddConsoleCommands();
  AddWinPopupCommands();
  Varrow::State_Game::AddConsoleCommands();
  Zyl::AdLogic::AddConsoleCommands();
  Zyl::Analytics::AddConsoleCommands();
  Zyl::BillingLogic::AddConsoleCommands();
  Zyl::LocalPushLogic::AddConsoleCommands();
  Quorvel::Console::AddConsoleCommands();
  Quorvel::MobileNotification::RegisterCommands();  // stays last: the game has its own "game notif"
}

}  // namespace

// Each module lists its own classes, and this is the one place that calls the lists. A module with
// a new list needs a line here, or the resource folder will not know its classes.
void RegisterTypes() {
  Application::RegisterEngineTypes();
  RegisterGeometryTypes();
  RegisterSplineTypes();
  RegisterStorageTypes();
  RegisterAudioTypes();
  RegisterLocalizationTypes();
  RegisterStatesTypes();
  // Covers the arena and the pickups too, which is why they have no line here. The battle's
  // effects, player, popups and loaders are not part of it and follow with calls of their own.
  RegisterBattleTypes();
  RegisterBattleEffectTypes();
  RegisterPlayerTypes();
  RegisterBattlePopupTypes();
  RegisterDataTypes();
  RegisterLoaderTypes();
  RegisterBattleLoaderTypes();
  RegisterEnemyTypes();
  RegisterPurchaseTypes();
  RegisterSuppliesTypes();
  RegisterMetaTypes();
  RegisterBootScreenTypes();
  RegisterNavigatorTypes();
  RegisterMainMenuTypes();
  RegisterTutorialTypes();
  RegisterDebugTypes();
  RegisterUiFrameworkTypes();
  RegisterUiTypes();
  RegisterChapterScreenTypes();
  RegisterChestScreenTypes();
  RegisterEnergyScreenTypes();
  RegisterMissionScreenTypes();
  RegisterEventScreenTypes();
  RegisterPatrolScreenTypes();
  RegisterSettingScreenTypes();
  RegisterShopScreenTypes();
  RegisterGoldPiggyScreenTypes();
  RegisterGrowthFundScreenTypes();
  RegisterTrialScreenTypes();
  RegisterUnlockScreenTypes();
  RegisterRewardScreenTypes();
  RegisterEquipmentScreenTypes();
  RegisterEvolveScreenTypes();
}

// Builds the table anew on each call, filters it by scene and passes the rest on; the engine gets
// the scene's name unchanged.
void Start(std::string_view scene) {
  using enum StartPhase;
  using namespace Quorvel;
  // Grouped by phase for the reader; what counts is the phase in each row. Of the 27 hooks, five
  // are `FirstOnly`: the ads, the loading screen, the storage notice, the local pushes and
  // billing. A start in any other scene therefore runs 22. The profile, the timers and the logic
  // of shop, patrol, missions and events are among those, so a test scene can rely on them.
  const Hook hooks[]{
      {CodeLoaded, AddConsoleCommands},
      {CodeLoaded, Localization::LocalKit::Load},

      {BeforeSplash, Loader::LogVersion},

      {BeforeFirstScene, Nimbra::NimbraReceiver::OnInitialize},
      {BeforeFirstScene, Zyl::AdLogic::OnInitilize, InScenes::FirstOnly},
      {BeforeFirstScene, Zyl::Analytics::OnInitilize},
      {BeforeFirstScene, Http::Initialize},
      {BeforeFirstScene, Timer::InitializeTimer},

      {AfterFirstScene, Varrow::Loading::OnRuntimeInitialize, InScenes::FirstOnly},
      {AfterFirstScene, Varrow::UiStorageNotice::Initialize, InScenes::FirstOnly},
      {AfterFirstScene, Profile::OnInitialize},
      {AfterFirstScene, Varrow::App::RuntimeInitialize},
      {AfterFirstScene, Varrow::EnergyManager::OnInitialize},
      {AfterFirstScene, Varrow::PatrolLogic::OnInitialized},
      {AfterFirstScene, Varrow::MissionCenterLogic::OnInitialized},
      {AfterFirstScene, Varrow::EventCenterLogic::OnInitialized},
      {AfterFirstScene, Varrow::ShopLogic::OnInitialize},
      {AfterFirstScene, Varrow::GrowthFundLogic::OnInitialized},
      {AfterFirstScene, Varrow::Popup_GoldPiggyPresenter::OnInitialize},
      {AfterFirstScene, Loader::Create},
      {AfterFirstScene, Varrow::PendingGrant::OnInitialize},
      {AfterFirstScene, Quorvel::Audio::AudioPlayer::OnInitialize},
      {AfterFirstScene, AudioManager::OnInitialize},
      {AfterFirstScene, MobileNotification::Initialize},
      {AfterFirstScene, Widgets::MeshOverdraw::CreateDriver},
      {AfterFirstScene, Zyl::LocalPushLogic::Initialize, InScenes::FirstOnly},
      {AfterFirstScene, Zyl::BillingLogic::OnInitialize, InScenes::FirstOnly},
  };

  std::vector<StartHook> chosen;
  // Keeps the order of the table, so hooks of the same phase are handed over in the order in which
  // they are written above.
  for (const Hook& hook : hooks) {
    // The name must match exactly, case included: "Boot" would count as another scene and lose the
    // five hooks.
    if (hook.scenes == InScenes::All || scene == kFirstScene) chosen.push_back({hook.phase, hook.run});
  }
  Application::Start(chosen, scene);
}

}  // namespace Boot
