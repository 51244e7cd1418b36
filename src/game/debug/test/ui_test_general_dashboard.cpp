/*
 * Drives the test buttons used outside battle. The resource buttons come in pairs that change the
 * profile by a fixed amount and then tell the counters on screen. Visibility is decided at start,
 * on a test mode change and whenever a state opens, each time through the static instance that
 * OnStart sets. The last of these also hides the dashboard while the battle screen is current.
 */
#include "game/debug/test/ui_test_general_dashboard.h"

#include "engine/canvas/button.h"
#include "game/battle/screen/state_game.h"
#include "game/data/config/config.h"
#include "game/debug/test/game_logic_test.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "game/profile/profile_resources.h"
#include "game/profile/profile_trial.h"
#include "game/screens/boot/app.h"
#include "game/screens/navigator/navigator.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/rewards/ui_bag.h"

namespace Varrow::Test {
namespace {

using Place = Zyl::Analytics::Place;
// The earn and spend calls for resources below all pass this same place and item.
constexpr Place kPlace = Place::none;
constexpr std::string_view kItem;

bool BattleScreenIsCurrent() {
  // Without a current state the cast gives null, which counts as outside battle.
  return dynamic_cast<State_Game*>(Quorvel::GameManager::CurrentState().Get()) != nullptr;
}

}  // namespace

bool UiTest_GeneralDashboard::IsActive() { return instance && instance->GetNode()->ActiveSelf(); }

void UiTest_GeneralDashboard::SetIsActive(bool active) {
  // Before OnStart there may be nothing to switch; the flag is read again there.
  if (!instance) return;
  instance->SetActive(active);
  instance->GetNode()->SetAsLastSibling();
}

void UiTest_GeneralDashboard::Describe(Fields& fields) {
  fields("openCloseButton", openCloseButton).Required();
  fields("buttonParent", buttonParent).Required();
  fields("testPlaygroundButton", testPlaygroundButton).Required();
  fields("testAllLevelButton", testAllLevelButton).Required();
  fields("earnCoin", earnCoin).Required();
  fields("spendCoin", spendCoin).Required();
  fields("earnGem", earnGem).Required();
  fields("spendGem", spendGem).Required();
  fields("earnEnergy", earnEnergy).Required();
  fields("spendEnegy", spendEnegy).Required();
  fields("earnSilverKey", earnSilverKey).Required();
  fields("spendSilverKey", spendSilverKey).Required();
  fields("earnGoldKey", earnGoldKey).Required();
  fields("spendGoldKey", spendGoldKey).Required();
  fields("earnEvolution", earnEvolution).Required();
  fields("spendEvolution", spendEvolution).Required();
  fields("playerLevelUp", playerLevelUp).Required();
  fields("addPlayerExp", addPlayerExp).Required();
  fields("testInventory", testInventory).Required();
  fields("testTransition", testTransition).Required();
}

// The test flag can change before this dashboard first starts, so it listens from its creation.
void UiTest_GeneralDashboard::OnCreate() {
  App::OnTestModeChanged.Subscribe(this, [](bool on) { SetIsActive(on); });
}

void UiTest_GeneralDashboard::OnStart() {
  // Set first, because SetIsActive works on the instance and would do nothing without it.
  instance = this;
  SetIsActive(Config::TestMode());
  Wire();
  // The handler ignores the state it is handed and asks GameManager for the current one. With test
  // mode on, the dashboard hides if that is the battle screen and otherwise shows, back on top of
  // its siblings.
  Quorvel::GameManager::OnOpenState().Subscribe(
      this, [](const Ref<Quorvel::GameState>&) { SetIsActive(!BattleScreenIsCurrent() && Config::TestMode()); });
}

void UiTest_GeneralDashboard::UnlockAllLevels() {
  // Read before the head moves: taken afterwards it would equal the last chapter, and the loop
  // would visit that one alone. With maxChapter 10 and the head at 2, last is 9 and chapters 2 to
  // 9 are visited.
  const int from = Profile::HeadChapterIndex().value;
  const int last = Config::MetaData().player.maxChapter - 1;
  Profile::SetHeadChapterIndex(ShortResult::Set(static_cast<int16_t>(last)));
  // A chapter with trial states has been played through: unlocking it again would wipe its won and claimed trials.
  for (int chapter = from; chapter <= last; ++chapter) {
    if (!Profile::Trial::HasTrials(chapter)) Profile::Trial::UnlockTrialMode(chapter);
  }
}

void UiTest_GeneralDashboard::Wire() {
  using namespace Profile::Resources;
  // The auto parameter accepts a lambda of any type, so actions with and without a capture share
  // one helper.
  const auto on = [this](const Ref<Button>& button, auto action) { button->onClick.Subscribe(this, action); };

  // Folds buttonParent only; IsActive looks at the dashboard's own node instead.
  on(openCloseButton, [this] { buttonParent->SetActive(!buttonParent->ActiveSelf()); });
  on(testPlaygroundButton, [] { GameLogic_Test::Start(); });
  on(testAllLevelButton, [] { UnlockAllLevels(); });
  // The pattern of the resource pairs: the profile changes first, then the display is told.
  // Earning hands over an amount to show, while spending asks for a refresh that carries none.
  on(earnCoin, [this] {
    EarnCoins(1000, kPlace, kItem);
    UiCoinsPresenter::Add(earnCoin->GetNode(), 1000);
  });
  on(spendCoin, [] {
    SpendCoins(1000, kPlace, kItem);
    UiCoinsPresenter::RefreshPresenter();
  });
  on(earnGem, [this] {
    EarnGems(100, kPlace, kItem);
    UiGemsPresenter::Add(earnGem->GetNode(), 100);
  });
  on(spendGem, [] {
    SpendGems(100, kPlace, kItem);
    UiGemsPresenter::RefreshPresenter();
  });
  on(earnEnergy, [this] {
    EarnEnergy(10, kPlace, kItem);
    UiEnergyPresenter::Add(earnEnergy->GetNode(), 1);  // one flight stands for all ten
  });
  on(spendEnegy, [] {
    SpendEnergy(10, kPlace, kItem);
    UiEnergyPresenter::RefreshPresenter();
  });
  // An earned key is shown through UiBag, a spent one through the key's own presenter. Gold keys
  // work the same way.
  on(earnSilverKey, [] {
    EarnSilverKey(1, kPlace, kItem);
    UiBag::AddSivlerKey(1);
  });
  on(spendSilverKey, [] {
    SpendSilverKey(1, kPlace, kItem);
    UiSilverKeyPresenter::RefreshPresenter();
  });
  on(earnGoldKey, [] {
    EarnGoldKey(1, kPlace, kItem);
    UiBag::AddGoldKey(1);
  });
  on(spendGoldKey, [] {
    SpendGoldKey(1, kPlace, kItem);
    UiGoldKeyPresenter::RefreshPresenter();
  });
  on(earnEvolution, [] {
    EarnEvolution(3, kPlace, kItem);
    UiEvolutionPresenter::Add(3);
  });
  on(spendEvolution, [] {
    SpendEvolution(3, kPlace, kItem);
    UiEvolutionPresenter::RefreshPresenter();
  });
  on(playerLevelUp, [] {
    Profile::Player::LevelUp();
    UiPlayerLevelPresenter::Add(1);
  });
  // The amount stands in both calls, so a change to one needs the same change in the other, or the
  // gain shown would differ from the gain booked.
  on(addPlayerExp, [] {
    Profile::Player::EarnExp(100);
    UiPlayerExpPresenter::Add(100);
  });
  on(testInventory, [] { Profile::Inventory().ApplyTestInventory(); });
  on(testTransition, [] { Navigator::PlayTransition(); });
}

}  // namespace Varrow::Test
