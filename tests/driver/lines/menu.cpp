/*
 * Brings the game back to its main menu from wherever it stands. Each round hands a battle under
 * way to the bot, or else makes one attempt to close what is on top, looking for the store's sheet
 * first, then a popup, then a tab screen. A second of play follows, so that the change can show
 * before the next look. It ends when the main screen is current with no popup over it, or fails
 * when the time for the menus is up.
 */
#include <fmt/format.h>

#include <algorithm>

#include "desktop/plugin/store_sheet.h"
#include "driver/driver.h"
#include "driver/finger.h"
#include "driver/lines/lines.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "game/data/info/game_info.h"
#include "game/framework/states/game_manager.h"
#include "game/screens/navigator/navigate_button.h"
#include "game/screens/navigator/navigator.h"

using Quorvel::GameManager;

namespace Lines {
namespace {

constexpr double kMenuSeconds = 60;
constexpr double kBattleSeconds = 1800;
constexpr std::string_view kMainMenu = "State_Main";
constexpr std::string_view kBattle = "State_Game";

bool OnScreen(std::string_view className) {
  const Ref<Quorvel::GameState> screen = GameManager::CurrentState();
  return screen && screen->ClassName() == className;
}

// A battle that has its result no longer counts, so what follows it is closed like any other
// screen.
bool InBattle() {
  return OnScreen(kBattle) && BattleRunning() && Varrow::GameInfo::finishState == Varrow::GameFinishState::None;
}

bool OnTabScreen() {
  const Ref<Quorvel::GameState> screen = GameManager::CurrentState();
  const auto* menu = screen ? screen->Cast<Varrow::INavigatorProperty>() : nullptr;
  return menu && menu->CanShowNavigator();
}

// The node must have a tap point, since value() throws where there is none.
void Tap(Driver& driver, const Node& node) { Finger::Tap(driver, Display::ToWindow(Reach::TapPoint(node).value())); }

// The popup's own close button where it has one, since some popups do not take the back key.
void CloseTop(Driver& driver) {
  const Ref<Quorvel::GameState> popup = GameManager::CurrentPopup();
  if (const Ref<Plugin::StoreSheet> sheet = Scene::FindFirst<Plugin::StoreSheet>()) {
    // The store's sheet lies over everything, the tabs too, and takes the back key for Cancel.
    if (!sheet->IsDeciding()) return;
  } else if (popup) {
    // The buttons come from the whole screen, so the name alone could pick one outside this popup.
    // Where none matches, the back key below is used.
    const std::vector<Ref<Button>> buttons = Reach::Buttons();
    const auto close = std::ranges::find_if(buttons, [&](const Ref<Button>& button) {
      return button->GetNode()->Name() == "closeButton" && button->GetNode()->IsWithin(*popup->GetNode());
    });
    if (close != buttons.end()) return Tap(driver, *(*close)->GetNode());
  } else if (OnTabScreen()) {
    // There the back key would warn, and then quit.
    if (Reach::TapPoint(*Varrow::Navigator::MainButton()->GetNode())) {
      return Tap(driver, *Varrow::Navigator::MainButton()->GetNode());
    }
    // The main button cannot be tapped just now, so this round does nothing and the next one looks
    // again.
    return;
  }
  Input::Back();
}

}  // namespace

Action Menu(Arguments& arguments) {
  return [limit = arguments.Seconds(kMenuSeconds)](Driver& driver) {
    driver.RequireForeground();
    int64_t end = driver.Elapsed() + Driver::FramesIn(limit);
    while (!OnScreen(kMainMenu) || !GameManager::Popups().empty()) {
      if (InBattle()) {
        PlayBattle(driver, kBattleSeconds, false);
        end = driver.Elapsed() + Driver::FramesIn(limit);  // the time is for the menus
      } else if (driver.Elapsed() < end) {
        CloseTop(driver);
      } else {
        throw LineError(fmt::format("the main menu was not reached within {} s", limit));
      }
      driver.RunSeconds(1);
    }
  };
}

}  // namespace Lines
