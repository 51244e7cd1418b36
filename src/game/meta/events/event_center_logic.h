#pragma once

namespace Varrow {

class RookieLoginLogic;
class ServerLaunchLogic;

// Owns the two start-of-life events. They are made during loading and live for the run.
namespace EventCenterLogic {

void OnInitialized();  // the start-up hook

RookieLoginLogic* RookieLogin();  // none until loading has made them
ServerLaunchLogic* ServerLaunch();

bool IsAnyEventActive();  // an unlocked event has time left
bool CanClaimAnyReward();

}  // namespace EventCenterLogic
}  // namespace Varrow
