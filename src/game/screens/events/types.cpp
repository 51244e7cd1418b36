/*
 * Registers the event popups, their tabs, rows and chests, and the menu's event buttons with the
 * engine's type list; a new event component belongs here too.
 */
#include "game/screens/events/types.h"

#include "engine/assets/types.h"
#include "game/screens/events/popup_rookie_login.h"
#include "game/screens/events/popup_server_launch.h"
#include "game/screens/events/ui_event_center_button.h"

void RegisterEventScreenTypes() {
  using namespace Varrow;
  Types::Register<UiEventCenterButton, UiEventCenterEventButton, Popup_RookieLogin, UiRookieLogicItem,
                  Popup_ServerLaunch, UiSubPanelButton, UiServerLaunchMissionItem, UiServerLaunchChest,
                  UiServerLaunchItemChest>();
}
