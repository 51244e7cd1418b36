#include "game/debug/types.h"

#include "engine/assets/types.h"
#include "engine/core/log.h"
#include "game/debug/console/console.h"
#include "game/framework/runtime/console_commands.h"
#include "game/profile/profile.h"

void RegisterDebugTypes() { Types::Register<Quorvel::Console>(); }

namespace {

// The two event popups are not in the game yet; the commands say so rather than open something else.
void OpenRookieLogin() { Log::Warning("[Console] The rookie-login popup is not in this build"); }
void OpenServerLaunch() { Log::Warning("[Console] The server-launch popup is not in this build"); }

void AddServerLaunchMedals(int value) { Profile::ServerLaunch().medal += value; }

}  // namespace

void AddEventCommands() {
  using Quorvel::ConsoleCommands::Add;
  Add({"open", "rookie"}, &OpenRookieLogin);
  Add({"serverl", "open"}, &OpenServerLaunch);
  Add({"serverl", "medal"}, &AddServerLaunchMedals, {"value"});
}
