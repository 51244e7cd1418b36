#pragma once

// The first battle stands still until the joystick is touched, and then shows a hint until the first level-up.
namespace Varrow::BattleTutorialLogic {

void Run();   // does nothing in a later battle
void Stop();  // for a battle that is left while it waits

}  // namespace Varrow::BattleTutorialLogic
