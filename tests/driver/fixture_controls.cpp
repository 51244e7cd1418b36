/*
 * Gives the driver's own tests a small game to work on. One component counts what happens to it in
 * the settings and shows the counts as text, where a script can check them; its exposed methods
 * bring about popups, errors, crashes and quits on request. A second one runs purchases, and two
 * popups differ in whether the back key does anything.
 */
#include "driver/fixture_controls.h"

#include "engine/assets/types.h"
#include "engine/canvas/input.h"
#include "engine/canvas/text.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/platform/settings.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/billing/billing_logic.h"
#include "game/profile/profile.h"

namespace {

// The counts are kept in the settings and not in a member, so they do not hang on the life of the
// component.
void Count(const std::string& what) { Settings::SetInt(what, Settings::GetInt(what) + 1); }

class Popup_Fixture final : public Quorvel::GameState {};

// Takes no back key and has nothing to tap: a popup that no player can leave.
class Popup_Trap final : public Quorvel::GameState {
 public:
  // Overridden with nothing, so that the back key has no effect here.
  void Back() override {}
};

// Shows what the game has been through, and does on request what a script must notice.
class FixtureControls final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("history", history).Required();
    fields("clock", clock).Required();
    fields("dice", dice).Required();
  }

  void Expose(Methods& methods) override {
    methods("Count", [](const std::string& what) { Count(what); });
    // Shows a random draw, which makes it visible whether the seed repeats or changes.
    methods("Roll", [this] { dice->SetText(fmt::format("Rolled {}", Random::Range(0, 1'000'000))); });
    methods("OpenPopup", [](const std::string& name) { Quorvel::GameManager::OpenPopup(name); });
    // An exception and an abort are different ends: the first can still be caught by a caller, the
    // second ends the process at once.
    methods("Throw", [] { throw std::runtime_error("thrown on request"); });
    methods("Crash", [] { std::abort(); });
    methods("Quit", [] { Application::RequestQuit(); });
  }

 private:
  void OnCreate() override {
    Count("starts");
    Quorvel::ConsoleCommands::Add({"fixture", "count"}, &Count, {"what"});
  }

  void OnUpdate() override {
    if (Input::BackPressed()) Count("backs");
    // Written anew each frame, so a count made between two updates shows at the next one.
    history->SetText(fmt::format("starts {}, quits {}, pauses {}, taps {}, backs {}", Settings::GetInt("starts"),
                                 Settings::GetInt("quits"), Settings::GetInt("pauses"), Settings::GetInt("taps"),
                                 Settings::GetInt("backs")));
    clock->SetText(Calendar::Now().ToIso());
  }

  void OnApplicationPause(bool paused) override {
    // Called for both pausing and resuming; only the pausing counts.
    if (paused) Count("pauses");
  }
  void OnApplicationQuit() override { Count("quits"); }

  Ref<Text> history;
  Ref<Text> clock;
  Ref<Text> dice;
};

// Runs billing in a scene of its own, where any product is worth a hundred gems.
class FixtureShop final : public Component {
 public:
  void Expose(Methods& methods) override {
    // The gems are added in the callback handed to the purchase, not by the call itself.
    methods("Buy",
            [](const std::string& sku) { Zyl::BillingLogic::Purchase(sku, [] { Profile::Data().gems += 100; }); });
    methods("Restore", [] { Zyl::BillingLogic::CheckPurchaseRestore(nullptr, true); });
  }

 private:
  void OnCreate() override { Zyl::BillingLogic::OnInitialize(); }
};

}  // namespace

void RegisterFixtureTypes() { Types::Register<FixtureControls, FixtureShop, Popup_Fixture, Popup_Trap>(); }
