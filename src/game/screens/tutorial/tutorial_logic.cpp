/*
 * Queues a feature's panel when the feature unlocks, and shows the queued panels one after another
 * in a later check. StartChecking runs Checking, which waits a moment, lets the feature unlocks
 * finish, works through the queue, and ends with the battle step if the flag is still set.
 * Following a panel clears the flag through OnPassStep, which ends the round and leaves the other
 * panels queued. Queue and flag are shared by the whole process, not held by the component.
 */
#include "game/screens/tutorial/tutorial_logic.h"

#include <algorithm>

#include "engine/assets/problems.h"
#include "game/data/app_events.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"

namespace Varrow {
namespace {

constexpr float kPanelDelay = 1;

struct State {
  Ref<TutorialLogic> instance;
  std::vector<Ref<UiTutorialPanel>> queue;
  bool checkingFlag = false;
};

State& GetState() {
  // Allocated once and never deleted, so the Refs inside are not destroyed during static teardown
  // at exit.
  static State& state = *new State;
  return state;
}

}  // namespace

void TutorialLogic::UiTutorialItem::Describe(Fields& fields) {
  fields("feature", feature).Required();
  fields("tutorialPanel", tutorialPanel).Required();
}

void TutorialLogic::Describe(Fields& fields) {
  fields("panels", panels);
  fields("battleTutorial_Step1", battleTutorial_Step1).Required();
}

void TutorialLogic::Check(Problems& problems) const {
  for (size_t i = 0; i < panels.size(); ++i) {
    const UiTutorialItem& item = panels[i];
    if (!item.tutorialPanel) continue;
    Problems place = problems.At("panels").At(i);
    place.Require(item.tutorialPanel->Feature() == item.feature, "the panel belongs to another feature");
    // With two different panels listed for one feature, PanelOf returns the first, so the second
    // entry is the one reported.
    place.Require(PanelOf(item.feature) == item.tutorialPanel, "only a feature's first entry is ever queued");
  }
}

Ref<TutorialLogic> TutorialLogic::Instance() {
  Ref<TutorialLogic>& instance = GetState().instance;
  // Looked up again whenever the kept Ref tests empty, as it does on first use.
  if (!instance) instance = Quorvel::GameManager::FindOrAddToCanvas<TutorialLogic>();
  return instance;
}

void TutorialLogic::OnStart() {
  App::Events::Feature::OnFeatureUnlocked.Subscribe(this, [this](GameFeature feature) { FeatureUnlocked(feature); });
}

Ref<UiTutorialPanel> TutorialLogic::PanelOf(GameFeature feature) const {
  const auto item = std::ranges::find(panels, feature, &UiTutorialItem::feature);
  // Null means either that the feature is not listed or that its entry has no panel; callers treat
  // both alike.
  return item == panels.end() ? nullptr : item->tutorialPanel;
}

void TutorialLogic::FeatureUnlocked(GameFeature feature) const {
  if (const Ref<UiTutorialPanel> panel = PanelOf(feature)) AddToQueue(panel);
}

void TutorialLogic::AddToQueue(Ref<UiTutorialPanel> panel) {
  if (std::ranges::count(GetState().queue, panel) == 0) GetState().queue.push_back(panel);
}

void TutorialLogic::SetOnClickAction(GameFeature feature, std::function<void()> onClick) {
  Log::Info("[Tutorial]  SetLink Button");
  if (const Ref<UiTutorialPanel> panel = Instance()->PanelOf(feature)) panel->SetOnClick(std::move(onClick));
}

bool TutorialLogic::CheckingFlag() { return GetState().checkingFlag; }

void TutorialLogic::SetCheckingFlag(bool value) { GetState().checkingFlag = value; }

void TutorialLogic::StartChecking() {
  TutorialLogic& logic = *Instance();
  // The old routine stops before the new one starts, so two checks do not work on the same queue
  // at once.
  logic.checkingCoroutine.Stop();
  logic.checkingCoroutine = logic.Run(Checking());
}

Routine TutorialLogic::Checking() {
  co_await Seconds(0.3f);
  Routine unlocks = FeatureUnlockLogic::CheckFeatures(Navigator::CheckLockStatus);
  co_await unlocks;
  co_await CheckTutorials();
  // The flag is still set if the queue was empty or the player closed the panels without following
  // one.
  if (CheckingFlag()) co_await CheckBattleTutorials_Step1();
}

// A panel leaves the queue only when its check is over, so a routine that is stopped loses none.
Routine TutorialLogic::CheckTutorials() {
  std::vector<Ref<UiTutorialPanel>>& queue = GetState().queue;
  // A panel followed in an earlier round has left the flag false, and the loop would not start
  // without this.
  SetCheckingFlag(true);
  while (!queue.empty() && CheckingFlag()) {
    // A copy, not a reference: unlocks may add to the queue during the wait, and a growing vector
    // moves its elements.
    const Ref<UiTutorialPanel> panel = queue.front();
    if (panel) {
      panel->Setup(nullptr, OnPassStep);
      co_await panel->Check(kPanelDelay);
    }
    // Erased by value, since the queue may have changed during the wait. An empty Ref is dropped
    // here too; otherwise the loop would meet it again without end.
    std::erase(queue, panel);
  }
}

Routine TutorialLogic::CheckBattleTutorials_Step1() {
  const Ref<UiTutorialPanel> panel = Instance()->battleTutorial_Step1;
  if (!panel) co_return;
  panel->Setup();
  co_await panel->Check(kPanelDelay);
}

}  // namespace Varrow
